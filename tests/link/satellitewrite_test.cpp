// The satellite write (exchange kind 9) against the simulated radio: link, identify, the 800
// block writes of the satellite area, END; the radio's refusals, a Retry that starts again
// from the first block, and an END the radio never confirms.

#include "linktestenv.h"
#include "simradio.h"

#include "link/codeplugexchange.h"
#include "link/satellitesend.h"

#include "codec/codecstate.h"
#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

using Action = SimRadio::Action;

QByteArray SatellitePattern() {
    QByteArray image(int(SatelliteWriteEnd - SatelliteWriteBegin), '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + i / 512);
    return image;
}

class SatelliteWriteTest : public ::testing::Test {
protected:
    SatelliteWriteTest() { radio.erased = 0xFF; }

    // Starts kind 9 with the pattern in the satellite area and runs it to its end.
    std::optional<bool> Write(CodeplugExchange& ex) {
        if (!ex.Start(ExchangeKind::SatelliteWrite, radio.slavePath())) return std::nullopt;
        st.CommData.setBytes(SatelliteWriteBegin, SatellitePattern());
        return RunExchange(ex);
    }

    LinkEnv env;
    SimRadio radio;
    CodecState st;
    std::unique_ptr<Codeplug> working = std::make_unique<Codeplug>();
};

TEST_F(SatelliteWriteTest, WritesTheWholeAreaInOrder) {
    CodeplugExchange ex(*working, st, env.link);
    std::vector<int> progress;
    QObject::connect(&ex, &CodeplugExchange::progressChanged,
                     [&](int p) { progress.push_back(p); });
    radio.bandCode = 7; // not compared for this kind
    EXPECT_EQ(Write(ex), std::optional<bool>(true));
    EXPECT_EQ(radio.bytes(SatelliteWriteBegin, int(SatelliteWriteEnd - SatelliteWriteBegin)),
              SatellitePattern());
    const std::vector<uint32_t> written = WithoutResends(radio.written);
    ASSERT_EQ(written.size(), 800u);
    for (size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(written[i], SatelliteWriteBegin + 16 * uint32_t(i));
    // Link, identify, then straight to the blocks (no password read), then END.
    ASSERT_GE(radio.frames.size(), 803u);
    EXPECT_EQ(radio.frames[0], "PROGRAM");
    EXPECT_EQ(radio.frames[1], QByteArray(1, '\x02'));
    EXPECT_EQ(radio.frames[2].at(0), 'W');
    EXPECT_EQ(radio.frames.back(), "END");
    EXPECT_TRUE(radio.readAddresses.empty());
    EXPECT_EQ(env.reports, QStringList{u"T2005"_s});
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(env.link.CommKind, ExchangeKind::Idle);
    EXPECT_FALSE(CodeplugExchange::Busy());
}

TEST_F(SatelliteWriteTest, WrongModelOrVersionWritesNothing) {
    for (const auto& [model, version, message] :
         {std::tuple{"HRX-4N3", "V100", "T99107"}, std::tuple{"HRX-5N3", "V101", "T99110"}}) {
        env.reports.clear();
        radio.model = model;
        radio.version = version;
        CodeplugExchange ex(*working, st, env.link);
        EXPECT_EQ(Write(ex), std::optional<bool>(false));
        EXPECT_TRUE(radio.written.empty());
        // The refusal; a failed satellite write adds no message of its own.
        EXPECT_EQ(env.reports, QStringList{QString::fromLatin1(message)});
    }
}

TEST_F(SatelliteWriteTest, RetryStartsAgainFromTheFirstBlock) {
    int blocks = 0;
    bool dropping = false;
    radio.filter = [&](const QByteArray& frame) {
        if (frame.at(0) != 'W') return Action::Answer;
        if (++blocks == 300) dropping = true;
        return dropping ? Action::Drop : Action::Answer;
    };
    CodeplugExchange ex(*working, st, env.link);
    int asked = 0;
    QObject::connect(&ex, &CodeplugExchange::retryRequired, [&](const QString& text) {
        EXPECT_EQ(text, u"T2003"_s);
        ++asked;
        dropping = false;
        QTimer::singleShot(0, &ex, [&ex] { ex.ProvideRetry(true); });
    });
    EXPECT_EQ(Write(ex), std::optional<bool>(true));
    EXPECT_EQ(asked, 1);
    // The first 299 blocks, the dropped one three times, then all 800 again from the start.
    const std::vector<uint32_t> lines = WithoutResends(radio.written);
    ASSERT_EQ(lines.size(), 300u + 800u);
    EXPECT_EQ(lines[300], SatelliteWriteBegin);
    EXPECT_EQ(radio.bytes(SatelliteWriteBegin, int(SatelliteWriteEnd - SatelliteWriteBegin)),
              SatellitePattern());
}

TEST_F(SatelliteWriteTest, CancelOrAnUnconfirmedEndFails) {
    radio.filter = [](const QByteArray& frame) {
        return frame.at(0) == 'W' ? Action::Nak : Action::Answer;
    };
    CodeplugExchange cancelled(*working, st, env.link); // no Retry receiver: Cancel
    EXPECT_EQ(Write(cancelled), std::optional<bool>(false));
    EXPECT_TRUE(env.reports.isEmpty());

    radio.filter = [](const QByteArray& frame) {
        return frame == "END" ? Action::Drop : Action::Answer;
    };
    CodeplugExchange unconfirmed(*working, st, env.link);
    EXPECT_EQ(Write(unconfirmed), std::optional<bool>(false));
    EXPECT_FALSE(env.reports.contains(u"T2005"_s));
}

} // namespace
