// Feeds an app-data file set to the import: the input is the ".LSTJ" list file, then the
// JSON files of its folder (fuzzsupport.h, SplitFiles and WriteFileSet; a name ending in "@" is a
// link to a file outside the folder). The import must give a codeplug or say what failed.
#include "fuzzsupport.h"

#include "exchange/appdata/import/appdataimport.h"

using namespace hrx;
using namespace hrx::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<InputFile> files = SplitFiles(QByteArrayView(data, qsizetype(size)));
    const QString listPath = WriteFileSet(files, QStringLiteral("set.LSTJ"));
    appdata::ImportProgress progress;
    const appdata::ImportOutcome out =
        appdata::ImportAppData(DefaultCodeplug(), listPath, progress);
    if (out.ok() == out.error.has_value()) Broken("an import gave both or neither");
    if (out.error && out.error->message().isEmpty()) Broken("a refused set gave no message");
    return 0;
}
