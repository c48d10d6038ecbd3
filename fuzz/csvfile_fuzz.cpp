// Feeds one list file to the CSV import. The first byte chooses the list kind (0-37); the
// second the file's form (a CSV file, or with bit 7 a contact list downloaded from the web
// service), the settings and the answers to the import's questions; the rest is the file.
// The run must read the file or refuse it with a message; a file read is applied to the
// working codeplug.
#include "csvinput.h"

#include "exchange/csv/listkind.h"

using namespace hrx;
using namespace hrx::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const int kind = in.next() % ListKindCount;
    const uint8_t form = in.next();
    // The reader opens only the path it is given: the file of the input before is simply
    // written over (or, of the other name, left beside it), not removed first.
    const QString path = Scratch::get().write(
        form & 0x80 ? QStringLiteral("list.cgi") : QStringLiteral("list.CSV"), in.rest());

    Codeplug& cur = FreshWorkingCodeplug();
    InputQuestions questions(form);
    SilentProgress progress;
    ListImport run(cur, questions, progress, CsvSettingsOf(form >> 1));
    run.begin();
    const ImportFileResult result = run.importFile(kind, path);
    CheckFileResult(result);
    if (result.outcome == ImportFileOutcome::Read) ApplyRun(cur, run);
    return 0;
}
