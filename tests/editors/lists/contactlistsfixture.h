#pragma once
// A codeplug for the tests of the contact editors, the picker, the black lists and the
// friends: one per test program, its contact lists put back to their defaults before every
// test, with a message recorder and an editor context on any view, row and page.

#include "editors/frame/editorcontext.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace hrx::test {

class ContactListsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        ResetData();
        previousSink_ = SetReportSink([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    void ResetData() {
        *cp_ = Codeplug{};
        InitContacts(*cp_);
        InitGCallList(*cp_);
        InitChannels(*cp_);
        messages_.clear();
    }

    static Codeplug& cp() { return *cp_; }
    QStringList& messages() { return messages_; }
    static QString Text(int key) { return GetLanguageText("OTHER", key); }

    static EditorContext Context(int view, int row, int page = 0) {
        EditorContext c;
        c.view = view;
        c.row = row;
        c.page = page;
        return c;
    }
    // A used contact at `index` of `list`.
    template <class List>
    static Contacts& Put(List& list, int index, const QString& name, int32_t code, int type) {
        Contacts& c = list[index];
        c.Valid = 1;
        c.Call_Type = int16_t(type);
        c.Name.set(name);
        c.Code = code;
        return c;
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
