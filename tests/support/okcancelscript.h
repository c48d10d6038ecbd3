/*
 * Stands in for the user in controller tests: AskOkCancel takes the next bool from the front of
 * `answers`, so a test fills that queue in the order the questions will come, then compares
 * `asked`. ADD_FAILURE marks the test failed without stopping it, so every override still hands
 * back a refusal (false, Cancel or an empty string) for the controller to go on with.
 */
#pragma once
// The OK / Cancel questions of a controller answered from a script, each question kept; any
// other question fails the test.

#include "core/services/questions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

namespace hrx::test {

class OkCancelScript final : public Questions {
public:
    std::deque<bool> answers;
    QStringList asked;

    bool AskOkCancel(const QString& text, QuestionIcon) override {
        // Kept before the script is checked, so a question beyond the script shows up in `asked`
        // too.
        asked << text;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    Answer AskYesNoCancel(const QString& text) override {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Answer::Cancel;
    }
    Answer AskChoice(const QString& text, const QString&, const QString&) override {
        return AskYesNoCancel(text);
    }
    QString ChooseOpenFile(const QString&, const QStringList&) override { return unexpected(); }
    QString ChooseSaveFile(const QString&, const QStringList&) override { return unexpected(); }
    bool ChooseTransfer() override {
        ADD_FAILURE() << "unexpected transfer choice";
        return false;
    }

private:
    static QString unexpected() {
        ADD_FAILURE() << "unexpected file dialog";
        return {};
    }
};

} // namespace hrx::test
