// The voice-record list: decoding both list formats, the filters, the order by time, the
// interval choice, the text forms and the filter settings.

#include "linktestenv.h"
#include "simrecords.h"

#include "tools/voice/recordlist.h"

#include "link/portchoice.h"
#include "link/portlist.h"

#include "core/services/inifile.h"
#include "core/services/paths.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

RecordListEntry Entry(int number, const QByteArray& raw) {
    return RecordListEntry{number, raw};
}

// A format 0 entry at 2024-05-14 hh:mm (duration `seconds`).
RecordListEntry At(int number, int hour, int minute, int seconds = 30, int kind = 1,
                   int callType = 1, uint32_t callId = 0x00123456) {
    return Entry(number, VoiceEntryFormat0(uint32_t(100 + number), 21, seconds, 2024, 5, 14, hour,
                                           minute, kind, callType, callId));
}

TEST(RecordList, DecodesBothFormats) {
    const RecordFileInfo f0 = DecodeRecordEntry(At(3, 9, 3, 59, 3, 0), 0);
    EXPECT_EQ(f0.EntryNo, 3);
    EXPECT_EQ(f0.RecordId, 103);
    EXPECT_EQ(f0.SizeUnits, 21);
    EXPECT_EQ(f0.Duration, 59);
    EXPECT_EQ(GetRecordTimeText(f0), u"2024-05-14 09:03:00"_s);
    EXPECT_EQ(f0.Kind, 3);
    EXPECT_EQ(f0.CallType, 0);
    EXPECT_EQ(f0.CallId, 123456);

    // Format 1: the duration in the length's low half, seconds, and the call ID only for a
    // digital record.
    const QByteArray raw1 = VoiceEntryFormat1(7, 0x40, 2025, 1, 2, 3, 4, 5, 1, 1, 0x00001234);
    const RecordFileInfo f1 = DecodeRecordEntry(Entry(0, raw1), 1);
    EXPECT_EQ(f1.SizeUnits, 0x40 | (2025 << 16)); // the year is the length's top half
    EXPECT_EQ(f1.Duration, 0x0040);
    EXPECT_EQ(GetRecordTimeText(f1), u"2025-01-02 03:04:05"_s);
    EXPECT_EQ(f1.CallId, 1234);
    QByteArray analog = raw1;
    analog[17] = 0;
    EXPECT_EQ(DecodeRecordEntry(Entry(0, analog), 1).CallId, 0);

    // FF FF in the ID's or the format 0 length's top half means none.
    QByteArray blank = At(0, 1, 1).raw;
    blank[2] = blank[3] = blank[10] = blank[11] = char(0xFF);
    EXPECT_EQ(DecodeRecordEntry(Entry(0, blank), 0).RecordId, 0);
    EXPECT_EQ(DecodeRecordEntry(Entry(0, blank), 0).SizeUnits, 0);

    EXPECT_EQ(RecordCallIdFromBytes(QByteArray::fromHex("00123456")), 123456);
    EXPECT_EQ(RecordCallIdFromBytes(QByteArray::fromHex("00001a2b")), 0);
}

VoiceRecordListDownload Download(std::vector<RecordListEntry> entries) {
    return VoiceRecordListDownload{0, {}, std::move(entries)};
}

std::vector<int> Numbers(const std::vector<RecordFileInfo>& list) {
    std::vector<int> n;
    for (const auto& r : list)
        n.push_back(r.EntryNo);
    return n;
}

QDateTime T(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), u"yyyy-MM-dd hh:mm:ss"_s);
}

TEST(RecordList, FiltersKeepTheirEnds) {
    const auto d = Download({At(0, 8, 59), At(1, 9, 0), At(2, 9, 30, 5, 0, 0), At(3, 10, 0, 600),
                             At(4, 10, 1, 30, 2, 1, 0x00000077)});
    RecordFilter all;
    EXPECT_EQ(Numbers(MakeRecordFileList(d, all)), (std::vector<int>{0, 1, 2, 3, 4}));

    RecordFilter time;
    time.ByTime = 1;
    time.StartTime = T("2024-05-14 09:00:00");
    time.EndTime = T("2024-05-14 10:00:00");
    EXPECT_EQ(Numbers(MakeRecordFileList(d, time)), (std::vector<int>{1, 2, 3}));

    struct Case {
        int kind, attr;
        QString callId;
        std::vector<int> kept;
    };
    // The call ID bytes 00 00 00 77 read as the digits "00000077": 77, not 119.
    const Case cases[] = {
        {0, 2, {}, {2}},      {5, 0, {}, {2}}, {5, 2, u"77"_s, {4}},
        {5, 2, u"119"_s, {}}, {2, 1, {}, {4}}, {5, 2, u"x"_s, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        RecordFilter f;
        f.RecKind = int16_t(c.kind);
        f.RecAttr = int16_t(c.attr);
        f.CallID = c.callId;
        EXPECT_EQ(Numbers(MakeRecordFileList(d, f)), c.kept) << c.kind << c.attr;
    }
}

TEST(RecordList, OrderedByTimeThenChosenByInterval) {
    // Newest first from the radio, one without a valid date.
    QByteArray undated = At(9, 0, 0).raw;
    undated[16] = 13; // month 13
    const auto d = Download({At(0, 10, 5), Entry(9, undated), At(1, 10, 0), At(2, 9, 0)});
    EXPECT_EQ(Numbers(MakeRecordFileList(d, RecordFilter{})), (std::vector<int>{9, 2, 1, 0}));

    // 10:00:00, 10:00:20, 10:05:00 (format 1 has seconds).
    const auto at = [](int n, int minute, int second) {
        return Entry(n,
                     VoiceEntryFormat1(uint32_t(n), 30, 2024, 5, 14, 10, minute, second, 0, 0, 0));
    };
    const VoiceRecordListDownload d2{1, {}, {at(0, 0, 0), at(1, 0, 20), at(2, 5, 0)}};
    RecordFilter close;
    close.ByTime2 = 1;
    close.StartDuration = 0;
    close.EndDuration = 999999;
    close.StartInterval = 0;
    close.EndInterval = 30;
    EXPECT_EQ(Numbers(MakeRecordFileList(d2, close)), (std::vector<int>{0, 1}));
    close.EndInterval = 300;
    EXPECT_EQ(Numbers(MakeRecordFileList(d2, close)), (std::vector<int>{0, 1, 2}));
    // The interval choice also filters by duration.
    close.StartDuration = 31;
    EXPECT_TRUE(MakeRecordFileList(d2, close).empty());
}

TEST(RecordList, TextForms) {
    RecordFileInfo r;
    r.Year = 2024;
    r.Month = 5;
    r.Day = 14;
    r.Hour = 9;
    r.Minute = 3;
    r.Second = 7;
    EXPECT_EQ(GetRecordTimeText(r), u"2024-05-14 09:03:07"_s);
    EXPECT_EQ(GetRecordTimeText2(r), u"2024-05-14 09 03 07"_s);
    EXPECT_EQ(GetDurationText(3725), u"1:02:05"_s);
    EXPECT_EQ(GetDurationText(59), u"0:00:59"_s);
    EXPECT_EQ(GetRecordKindText(3), u"Digi TX"_s);
    EXPECT_EQ(GetRecordKindText(7), u"Unknown"_s);
    EXPECT_EQ(GetRecordCallTypeText(2), u"Unknown"_s);
    {
        const ScopedLanguage chinese(2);
        EXPECT_EQ(GetRecordKindText(4), u"本机"_s);
        EXPECT_EQ(GetRecordCallTypeText(1), u"组呼"_s);
        EXPECT_EQ(GetRecordKindText(-1), u"未知"_s);
    }
    EXPECT_EQ(GetRecordCallIdText(5, 1), u"5"_s);
    EXPECT_EQ(GetRecordCallIdText(5, 2), QString());
}

TEST(RecordList, FilterSettingsRoundTripAndDefaultWhenMissing) {
    LinkEnv env;
    const RecordFilter fresh = LoadRecordFilter();
    EXPECT_EQ(fresh.RecKind, 5);
    EXPECT_EQ(fresh.RecAttr, 2);
    EXPECT_EQ(fresh.EndDuration, 999999);

    RecordFilter f;
    f.ByTime = 1;
    f.StartTime = T("2024-05-14 09:00:00");
    f.EndTime = T("2024-05-14 10:00:00");
    f.ByTime2 = 1;
    f.StartDuration = 20;
    f.EndDuration = 300;
    f.StartInterval = 2;
    f.EndInterval = 40;
    f.RecKind = 1;
    f.RecAttr = 0;
    f.CallID = u"1234"_s;
    ASSERT_TRUE(WriteComPortSetting(u"/dev/ttyUSB0"_s));
    ASSERT_TRUE(SaveRecordFilter(f));
    const RecordFilter back = LoadRecordFilter();
    EXPECT_EQ(back.StartTime, f.StartTime);
    EXPECT_EQ(back.EndTime, f.EndTime);
    EXPECT_EQ(back.ByTime2, 1);
    EXPECT_EQ(back.StartDuration, 20);
    EXPECT_EQ(back.EndInterval, 40);
    EXPECT_EQ(back.RecKind, 1);
    EXPECT_EQ(back.RecAttr, 0);
    EXPECT_EQ(back.CallID, u"1234"_s);
    // The port is no filter: the one chosen stays.
    EXPECT_EQ(ReadComPortSetting(), u"/dev/ttyUSB0"_s);
}

// The filter's times are kept in one fixed form with their seconds, whatever the system's
// date form: a file written under one locale reads under another, and the system's short
// form (which a file may hold from elsewhere) is still read.
TEST(RecordList, FilterTimesAreKeptInAFixedForm) {
    LinkEnv env;
    RecordFilter f;
    f.StartTime = T("2024-05-14 09:00:05");
    f.EndTime = T("2024-12-31 23:59:59");
    ASSERT_TRUE(SaveRecordFilter(f));
    const auto ini = IniFile::load(ProgramFile(u"language/mysetup.ini"_s));
    ASSERT_TRUE(ini.has_value());
    EXPECT_EQ(ini->value(u"language"_s, u"StartTime"_s).trimmed(), u"2024-05-14 09:00:05"_s);
    EXPECT_EQ(LoadRecordFilter().StartTime, f.StartTime);

    std::optional<IniFile> shortForm = ini;
    const QDateTime minute = T("2023-03-04 05:06:00");
    ASSERT_TRUE(shortForm->setValue(u"language"_s, u"StartTime"_s,
                                    QLocale::system().toString(minute, QLocale::ShortFormat)));
    ASSERT_TRUE(shortForm->save(ProgramFile(u"language/mysetup.ini"_s)));
    // The short form may drop the seconds and the century; it is read as it stands.
    const QDateTime read = LoadRecordFilter().StartTime;
    EXPECT_NE(read, f.StartTime);
    EXPECT_EQ(read.time().minute(), 6);
}

} // namespace
