// Feeds the lines of one JSON record file to the app-data import: the first byte chooses the
// file of the set (one of the 96 the import knows), the rest is the file, which a list file
// naming it alone brings in. The import must give a codeplug or say which line failed.
#include "fuzzsupport.h"

#include "exchange/appdata/import/appdataimport.h"
#include "exchange/appdata/import/bindings.h"

using namespace hrx;
using namespace hrx::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const auto& bindings = appdata::Bindings();
    const appdata::Binding& file = bindings[in.next() % bindings.size()];
    const Scratch& scratch = Scratch::get();
    scratch.clear();
    scratch.write(file.file, in.rest());
    const QString listPath = scratch.write(QStringLiteral("set.LSTJ"), file.file.toLatin1());
    appdata::ImportProgress progress;
    const appdata::ImportOutcome out =
        appdata::ImportAppData(DefaultCodeplug(), listPath, progress);
    if (out.ok() == out.error.has_value()) Broken("an import gave both or neither");
    if (out.error && out.error->message().isEmpty()) Broken("a refused file gave no message");
    return 0;
}
