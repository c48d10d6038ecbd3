#pragma once
// A fresh codeplug with the DTMF, 2Tone, 5Tone and alarm settings of a new codeplug for
// every test, and a recorder of the messages the dialogs report.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace hrx::test {

class ToneSettingsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }

    void SetUp() override {
        cp_ = std::make_unique<Codeplug>();
        Init5ToneData(*cp_);
        InitDTMFData(*cp_);
        Init2ToneData(*cp_);
        InitAlarmData(*cp_);
        previousSink_ = SetReportSink([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    Codeplug& cp() { return *cp_; }
    DTMFData& dtmf() { return cp_->CodeplugSettings.DTMFData; }
    Tone2Data& tone2() { return cp_->CodeplugSettings.Tone2Data; }
    alert_Information& alarm() { return cp_->CodeplugSettings.alert_Information; }
    QStringList& messages() { return messages_; }

    // DTMF code box `box` (0-15 encode, 16 start, 17 end, 18 kill, 19 stun) as stored.
    void SetDtmfCode(int box, const QString& code) {
        DTMFData& d = dtmf();
        DTMFEncInfo& c = box < 16    ? d.DTMFEncInfo[size_t(box)]
                         : box == 16 ? d.DTMFEncStart
                         : box == 17 ? d.DTMFEncEnd
                         : box == 18 ? d.DTMFKill
                                     : d.DTMFStun;
        c.Code = code;
        c.Length = int16_t(code.size());
    }
    // A used channel at `row` of the given type (even analog, odd digital).
    void SetChannel(int row, int type, const QString& name) {
        ChannelData& ch = cp_->ChannelData[size_t(row)];
        ch.ID = int16_t(row + 1);
        ch.Valid = 1;
        ch.Type = int16_t(type);
        ch.Name = name;
    }

private:
    std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
