#pragma once
// One codeplug per test suite for the channel editor tests (each is ~110 MB). Before every
// test: the program state at its start values with the default band limits, the view state
// reset, the built-in template, the lists the tests write emptied, the texts from the
// shipped English file, the written files in a temporary per-user folder, and every
// reported message recorded.

#include "editors/channels/channeleditor.h"
#include "editors/channels/channelscanlist.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/records/defaultchannel.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "shell/viewstate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace hrx::test {

class ChannelEditorFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "editors_channels_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        cp_ = std::make_unique<Codeplug>();
        userDir_ = std::make_unique<QTemporaryDir>();
    }
    static void TearDownTestSuite() {
        cp_.reset();
        userDir_.reset();
    }
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        qputenv("HRX_USER_DIR", userDir_->path().toLocal8Bit());
        program = ProgramState{};
        ParseModelBandText(program);
        InitDefaultChannel(program);
        ResetLists(cp());
        reports.clear();
        previousSink_ = SetReportSink([this](const QString& text) { reports << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    static Codeplug& cp() { return *cp_; }
    static QString T(int key) { return GetLanguageText("OTHER", key); }
    static QString userDir() { return userDir_->path(); }

    template <class List> static void Clear(List& list) {
        for (auto& r : list)
            r = {};
    }
    static void ResetLists(Codeplug& c) {
        Clear(c.ChannelData);
        for (const int vfo : {4000, 4001})
            c.ChannelData[vfo].Valid = 1;
        Clear(c.Contacts);
        Clear(c.SelfCodeData);
        Clear(c.ScanList);
        Clear(c.GCall_List);
        Clear(c.zones);
        Clear(c.PrivateContacts);
        Clear(c.EMG_Code32s);
        Clear(c.ARC4s);
        c.Optional_Ex = {};
    }

    // A used channel at position p made like a new one, receive 145 MHz, no offset.
    static ChannelData& Channel(int p, const QString& name) {
        ChannelData& ch = cp().ChannelData[p];
        ch = {};
        InitChannelRecord(ch);
        ch.ID = int16_t(p + 1);
        ch.Valid = 1;
        ch.RX_Fre = 145.0;
        ch.Name.set(name + QChar(u'\0'));
        return ch;
    }
    static Contacts& Contact(int p, const QString& name, int16_t callType, int32_t code) {
        Contacts& c = cp().Contacts[p];
        c = {};
        c.ID = p + 1;
        c.Valid = 1;
        c.Call_Type = callType;
        c.Name.set(name);
        c.Code = code;
        return c;
    }

    // The scan-list work list and the edited channel the editor's dialog would hand the
    // editor, and the program state the editor's context is taken from.
    ChannelScanWork scanWork;
    ChannelData editChannel{};
    ProgramState program;

    // Opens the editor on grid row `row` of the channel view.
    void Open(ChannelEditor& ed, int row) {
        ed.open(ContextFromProgram(program, ViewNumber(View::Channels), row));
    }
    static int IndexOf(const EditorCombo& c, const QString& text) {
        return int(c.items.indexOf(text));
    }

    QStringList reports;

private:
    static inline std::unique_ptr<Codeplug> cp_;
    static inline std::unique_ptr<QTemporaryDir> userDir_;
    ReportSink previousSink_;
};

} // namespace hrx::test
