// Feeds a list set to the CSV import: the input is the ".LST" file, then the files of its
// folder (fuzzsupport.h, SplitFiles and WriteFileSet; a name ending in "@" is a link to a file
// outside the folder). The last byte of the list file's part chooses the settings and the answers.
// The run must read the set or say why not, and must read no file that lies outside the folder; a
// set read whole is applied to the working codeplug.
#include "csvinput.h"

#include <QFileInfo>

using namespace hrx;
using namespace hrx::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<InputFile> files = SplitFiles(QByteArrayView(data, qsizetype(size)));
    const QByteArray& list = files.front().bytes;
    const uint8_t choice = list.isEmpty() ? 0 : uint8_t(list.back());
    const QString listPath = WriteFileSet(files, QStringLiteral("set.LST"));
    const Scratch& scratch = Scratch::get();

    Codeplug& cur = FreshWorkingCodeplug();
    InputQuestions questions(choice);
    SilentProgress progress;
    ListImport run(cur, questions, progress, CsvSettingsOf(choice >> 1));
    run.begin();
    const ListSetResult result = run.importList(listPath);
    if (!result.ok && result.message.isEmpty()) Broken("a refused list set gave no message");
    const QString inside = QFileInfo(scratch.folder()).canonicalFilePath() + u'/';
    for (const ImportedFile& f : result.files) {
        CheckFileResult(f.result);
        if (f.result.outcome == ImportFileOutcome::Skipped) continue; // not opened
        const QFileInfo read(f.path);
        if (read.exists() && !read.canonicalFilePath().startsWith(inside))
            Broken("a list set read a file outside its folder");
    }
    if (result.ok) ApplyRun(cur, run);
    return 0;
}
