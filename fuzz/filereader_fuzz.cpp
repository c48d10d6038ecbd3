// Feeds arbitrary bytes to the codeplug file reader: it must refuse or open them without
// faults, and an opened file must come with its codeplug. Bytes that do not start with a
// version tag go to the loader of the older untagged layout.
#include "files/container.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The working band limits of the program after start-up (of band mode 2).
hrx::BandLimits& Limits() {
    static hrx::BandLimits limits;
    return limits;
}

} // namespace

// The program state after start-up: refusal messages from the language files of the source
// tree, and the working band limits a sibling model's file is read with.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!qEnvironmentVariableIsSet("HRX_DATA_DIR")) qputenv("HRX_DATA_DIR", HRX_FUZZ_DATA_DIR);
    Limits().ModelBandText = hrx::GetBandModeText(2);
    hrx::ParseModelBandText(Limits());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const hrx::OpenedFile opened = hrx::ReadCodeplugFile(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), "CP1252", Limits());
    if (opened.ok != bool(opened.image)) std::abort();
    if (!opened.ok && opened.message.isEmpty()) std::abort();
    return 0;
}
