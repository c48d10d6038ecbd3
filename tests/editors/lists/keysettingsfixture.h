#pragma once
// A default codeplug for the tests of the hot-key, talker-alias, master-ID and key editors:
// one per test program, made anew before every test, with a message recorder and an editor
// context on any row.

#include "editors/frame/editorcontext.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace hrx::test {

class KeySettingsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        InitCodeplugDefaults(*cp_);
        messages_.clear();
        previousSink_ = SetReportSink([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    static Codeplug& cp() { return *cp_; }
    QStringList& messages() { return messages_; }
    static EditorContext Context(int view, int row) {
        EditorContext c;
        c.view = view;
        c.row = row;
        return c;
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
