#pragma once
// The environment of the CSV tests: fresh program folders whose English language file gives
// every key the text "K<key>" (section OTHER) or "O<key>" (OPTION), so that a file shows
// which key stands where; the default codeplug and a populated one, built once per program
// (each is ~110 MB); and the bytes an export writes.

#include "exchange/csv/listwriter.h"

#include "../../core/programdirs.h"
#include "core/records/codeplug.h"

#include "support/qstringprint.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace hrx::test {

// The default codeplug, then records in use in every list, with the cases the column rules
// single out (quotes in names, members not in use, a two-line message, stored blanks).
void PopulateCodeplug(Codeplug& cp);
// The populated codeplug without its references to records not in use and its fields that
// contradict each other: the import mends those (a test of its own), so they would not come
// back as written. Adds the last entries of the lists whose lines choose their records.
Codeplug RoundTripSource(const Codeplug& populated);

// The bytes of a language file the program ships ("German.ini").
QByteArray ShippedLanguageFile(const QString& name);

class CsvFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static const Codeplug& defaults() { return *defaults_; }
    static const Codeplug& populated() { return *populated_; }

    // The file ExportToFile writes for the kind; fails the test when the export fails.
    QByteArray exportBytes(const Codeplug& cp, int kind);
    QString tempPath(const QString& name) const { return temp_.filePath(name); }
    ProgramDirs& dirs() { return *dirs_; }
    // The program's own messages ([PROGRAM]) of the shipped English file beside the keys.
    void useProgramTexts();
    // SameName on and the first five extended-function switches set: every optional column.
    void allColumns() {
        settings.sameName = true;
        for (int flag = 0; flag < 5; ++flag)
            settings.extendedFlags[size_t(flag)] = 1;
    }

    // The shell's settings the exports and imports of a test run with.
    CsvSettings settings;

private:
    static std::unique_ptr<Codeplug> defaults_;
    static std::unique_ptr<Codeplug> populated_;
    std::unique_ptr<ProgramDirs> dirs_;
    QTemporaryDir temp_;
};

} // namespace hrx::test
