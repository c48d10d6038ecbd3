#pragma once
// A codeplug for the zone editor tests: one per test program (each is ~110 MB), put back
// before every test to no channel in use and the default zones, with a message recorder
// and the zone grid's current row.

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/services/reporter.h"
#include "shell/viewstate.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace hrx::test {

class ZoneFixture : public ::testing::Test {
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

    // Back to the start state, for tests that loop over cases.
    void ResetData() {
        for (int i = 0; i < cp_->ChannelData.size(); ++i)
            cp_->ChannelData[i] = ChannelData{};
        InitZones(*cp_);
        for (int i = 0; i < cp_->zones.size(); ++i)
            cp_->zones[i].hide = 0;
        program = ProgramState{};
        messages_.clear();
    }

    static Codeplug& cp() { return *cp_; }
    const QStringList& messages() const { return messages_; }

    // The program state the editors' context is taken from.
    ProgramState program;

    // Channel position p in use, named "CH-<p + 1>" unless named.
    static ChannelData& Channel(int p, int16_t type = 0, int16_t dup = 0,
                                const QString& name = {}) {
        ChannelData& ch = cp().ChannelData[p];
        ch.Valid = 1;
        ch.Type = type;
        ch.Dup = dup;
        ch.Name.set(name.isEmpty() ? QStringLiteral("CH-%1").arg(p + 1) : name);
        return ch;
    }
    // Zone z in use with these member entries (channel positions, -1 empty) as stored.
    static zones& Zone(int z, const QString& name, std::initializer_list<int> stored) {
        zones& r = cp().zones[z];
        r.Valid = 1;
        r.ZoneName.set(name + QChar(u'\0'));
        r.CH_Index.fill(-1);
        int k = 0;
        for (int p : stored)
            r.CH_Index[k++] = int16_t(p);
        r.CH_Count = int16_t(stored.size());
        return r;
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
