#pragma once
// A codeplug for the tests of the small list editors (FM and AM channels, AM zones,
// auto-repeater offsets): one per test program, put back before every test to the lists'
// start contents, with a message recorder and an editor context on any row.

#include "editors/frame/editorcontext.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace hrx::test {

class ListEditorFixture : public ::testing::Test {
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
        InitFMChannels(*cp_);
        InitAMChannels(*cp_);
        InitZones(*cp_);
        for (int i = 0; i < cp_->AutoRepFreqs.size(); ++i)
            cp_->AutoRepFreqs[i] = 0.0;
        cp_->CodeplugSettings.option = option{};
        cp_->Optional_Ex = Optional_Ex{};
        messages_.clear();
    }

    static Codeplug& cp() { return *cp_; }
    QStringList& messages() { return messages_; }
    // The context of an editor opened on `row` of `view`.
    static EditorContext Context(int view, int row) {
        EditorContext c;
        c.view = view;
        c.row = row;
        c.bands = BandLimits{};
        return c;
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
