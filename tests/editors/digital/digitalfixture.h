#pragma once
// A codeplug for the tests of the NXDN and MDC1200 editors: one per test program, emptied
// before every test, with a message recorder and an editor context on any row.

#include "editors/frame/editorcontext.h"

#include "core/records/codeplug.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace hrx::test {

class DigitalFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        *cp_ = Codeplug();
        messages_.clear();
        previousSink_ = SetReportSink([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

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
    // A used NXDN contact at `index` of the contact list.
    static PrivateContacts& NxdnContact(int index, int callType, int32_t code, const QString& name,
                                        const QString& remarks = {}) {
        PrivateContacts& c = cp().PrivateContacts[index];
        c.Valid = 1;
        c.Attr = uint8_t(callType);
        c.Code = code;
        c.name.set(name);
        c.Remarks.set(remarks);
        return c;
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
