#pragma once
// For the file and radio command tests: scripted answers to the commands' questions, a record
// of what was asked and reported, the shipped English texts, a per-user folder and a temp
// folder of the test's own, and one working codeplug and file image for the whole suite.

#include "codec/codecstate.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/questions.h"
#include "core/services/reporter.h"
#include "shell/filecommands.h"
#include "shell/programinstance.h"
#include "shell/radiocommands.h"
#include "shell/shellsettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace hrx::test {

// Answers from queues; a question the script did not expect fails the test and is cancelled.
class ScriptedQuestions : public Questions {
public:
    std::deque<Answer> yesNoCancel;
    std::deque<bool> okCancel;
    std::deque<Answer> choices;
    std::deque<QString> files;    // chosen paths, "" = dialog cancelled
    TransferObjects transfer;     // the codeplug alone
    bool transferAccepted = true; // false: the choice is cancelled

    // Every question in order: "YNC:<text>", "OK:<text>", "CHOICE:<text>|<first>|<second>",
    // "OPEN:<start>", "SAVE:<start>", "TRANSFER".
    QStringList asked;
    QStringList lastFilters;

    Answer AskYesNoCancel(const QString& text) override {
        asked << QStringLiteral("YNC:") + text;
        if (yesNoCancel.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer a = yesNoCancel.front();
        yesNoCancel.pop_front();
        return a;
    }
    bool AskOkCancel(const QString& text, QuestionIcon) override {
        asked << QStringLiteral("OK:") + text;
        if (okCancel.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool a = okCancel.front();
        okCancel.pop_front();
        return a;
    }
    Answer AskChoice(const QString& text, const QString& first, const QString& second) override {
        asked << QStringLiteral("CHOICE:") + text + u'|' + first + u'|' + second;
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer a = choices.front();
        choices.pop_front();
        return a;
    }
    QString ChooseOpenFile(const QString& start, const QStringList& filters) override {
        asked << QStringLiteral("OPEN:") + start;
        return choose(filters);
    }
    QString ChooseSaveFile(const QString& start, const QStringList& filters) override {
        asked << QStringLiteral("SAVE:") + start;
        return choose(filters);
    }
    bool ChooseTransfer() override {
        asked << QStringLiteral("TRANSFER");
        if (!transferAccepted) return false;
        Comm().CommObj = transfer;
        return true;
    }

    bool allAnswered() const {
        return yesNoCancel.empty() && okCancel.empty() && choices.empty() && files.empty();
    }

private:
    QString choose(const QStringList& filters) {
        lastFilters = filters;
        if (files.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return {};
        }
        const QString path = files.front();
        files.pop_front();
        return path;
    }
};

class CommandsFixture : public ::testing::Test {
protected:
    // The hooks are ready before a derived fixture's commands copy them.
    CommandsFixture() {
        hooks.showListByData = [this] { ++reloads; };
        hooks.setCaption = [this](const QString& caption) { captions << caption; };
    }

    static void SetUpTestSuite() {
        // The folders the file dialogs remember go to the test folders of the settings.
        QStandardPaths::setTestModeEnabled(true);
        cur_ = std::make_unique<Codeplug>();
        pre_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() {
        cur_.reset();
        pre_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(user_.isValid() && files_.isValid());
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        qputenv("HRX_USER_DIR", user_.path().toUtf8());
        Program() = ProgramState{};
        Shell() = ShellState{};
        ParseModelBandText(Program());
        Comm().CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        previous_ = SetReportSink([this](const QString& text) { reports << text; });
        InitAllData(cur(), pre());
        forgetFolders();
    }
    void TearDown() override {
        forgetFolders();
        SetReportSink(previous_);
        qunsetenv("HRX_USER_DIR");
        Program() = ProgramState{};
        Shell() = ShellState{};
    }

    static Codeplug& cur() { return *cur_; }
    static Codeplug& pre() { return *pre_; }
    static QString T(int key) { return GetLanguageText("OTHER", key); }
    static void forgetFolders() {
        QSettings(ProgramName.toString(), ProgramName.toString())
            .remove(QStringLiteral("FileFolders"));
    }
    QString path(const QString& name) const { return files_.filePath(name); }

    // A change that a save keeps.
    static void Change(const QString& name = QStringLiteral("Changed")) {
        ChannelData& ch = cur().ChannelData[0];
        ch.Valid = 1;
        ch.RX_Fre = 438.5;
        ch.Name.set(name);
    }

    ScriptedQuestions ask;
    CommandHooks hooks;
    QStringList reports;
    QStringList captions;
    int reloads = 0;

private:
    static inline std::unique_ptr<Codeplug> cur_;
    static inline std::unique_ptr<Codeplug> pre_;
    QTemporaryDir user_;
    QTemporaryDir files_;
    ReportSink previous_;
};

} // namespace hrx::test
