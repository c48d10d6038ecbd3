#pragma once
// A default codeplug for the settings page tests (one per test program: it is large), with
// the shipped language files, a per-user folder of its own, the receive bands of the model
// and a message recorder.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace hrx::test {

class AprsCodeplugFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        userDir_ = std::make_unique<QTemporaryDir>();
        qputenv("HRX_USER_DIR", userDir_->path().toLocal8Bit());
        cp_ = std::make_unique<Codeplug>();
        InitCodeplugDefaults(*cp_);
        defaults_ = cp_->APRS_Information;
    }
    static void TearDownTestSuite() {
        cp_.reset();
        userDir_.reset();
    }
    void SetUp() override {
        cp_->APRS_Information = defaults_;
        cp_->Optional_Ex.SateLocalKind = 0;
        program.ModelBandText = QStringLiteral("UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
        ParseModelBandText(program);
        previous_ = SetReportSink([this](const QString& t) { messages << t; });
    }
    void TearDown() override { SetReportSink(previous_); }

    static APRS_Information& aprs() { return cp_->APRS_Information; }

    // The program state the page works with, at its start-up values.
    ProgramState program;
    static inline std::unique_ptr<Codeplug> cp_;
    static inline std::unique_ptr<QTemporaryDir> userDir_;
    static inline APRS_Information defaults_;
    ReportSink previous_;
    QStringList messages;
};

} // namespace hrx::test
