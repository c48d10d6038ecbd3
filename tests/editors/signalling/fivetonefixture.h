#pragma once
// A codeplug with the 5Tone settings of a new codeplug, put back before every test, and a
// recorder of the messages the dialogs report.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace hrx::test {

class FiveToneFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        Init5ToneData(*cp_);
        messages_.clear();
        previousSink_ = SetReportSink([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    static Codeplug& cp() { return *cp_; }
    static Tone5Data& tone5() { return cp_->CodeplugSettings.Tone5Data; }
    QStringList& messages() { return messages_; }

    // Encode entry `n` (1-100) in use with the stored code.
    static void SetEntry(int n, const QString& tones, int count) {
        Tone5Info& e = tone5().Tone5Info[size_t(n - 1)];
        e.Valid = 1;
        e.Tones = tones;
        e.ToneCount = uint8_t(count);
    }
    // Information code `n` (1-16).
    static void SetInfo(int n, int type, const QString& tones) {
        Tone5Infomation2& info = tone5().Tone5Infomation2[size_t(n - 1)];
        info.CodeType = uint8_t(type);
        info.Tones = tones;
        info.ToneCount = uint8_t(tones.size());
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
