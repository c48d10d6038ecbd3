// Feeds arbitrary bytes to the sibling readers (see siblinginput.h): they must refuse or
// import them without faults.
#include "siblinginput.h"

#include "files/defaultimage.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

const hrx::Codeplug& openCodeplug() {
    static const hrx::Codeplug* cp = [] {
        auto* c = new hrx::Codeplug;
        hrx::BuildDefaultCodeplug(*c);
        return c;
    }();
    return *cp;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!qEnvironmentVariableIsSet("HRX_DATA_DIR")) qputenv("HRX_DATA_DIR", HRX_FUZZ_DATA_DIR);
    openCodeplug();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hrx::fuzz::ReadSiblingInput(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), openCodeplug(),
        hrx::BandLimits{});
    return 0;
}
