#pragma once
// The environment of the app-data tests: fresh program folders, the default codeplug and a
// populated one (built once per program), and an export into a temporary folder whose files
// can be read back.

#include "db/recordfile.h"
#include "export/appdataexport.h"

#include "../../core/programdirs.h"
#include "core/records/codeplug.h"

#include "support/qstringprint.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace hrx::test {

// The default codeplug, then records in use in the lists the golden files cover: channels
// (a VFO among them), zones, contacts, options and APRS, with quotes, backslashes, blanks
// before a NUL and a two-line text among the values.
void PopulateAppData(Codeplug& cp);

class AppDataFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    // The program folders hold the shipped English language file: the messages are its own.
    void SetUp() override;

    static const Codeplug& defaults() { return *defaults_; }
    static const Codeplug& populated() { return *populated_; }

    // Exports into the temporary folder as "set.LSTJ"; the outcome.
    appdata::ExportOutcome exportTo(const Codeplug& cp, const appdata::KeyBoxes& boxes,
                                    int bandCode = 0);
    QString path(const QString& name) const { return temp_.filePath(name); }
    QByteArray file(const QString& name) const { return ReadTestFile(path(name)); }

private:
    static std::unique_ptr<Codeplug> defaults_;
    static std::unique_ptr<Codeplug> populated_;
    std::unique_ptr<ProgramDirs> dirs_;
    QTemporaryDir temp_;
};

inline appdata::KeyBoxes AllBoxes() {
    return {true, true, true, true};
}

// A record file's bytes gathered in memory.
inline appdata::RecordFileOut BytesInto(QByteArray& out) {
    return [&out](QByteArrayView bytes) {
        out.append(bytes);
        return true;
    };
}

} // namespace hrx::test
