// The export as a K506TR whole-record file: the settings block and its converted settings,
// the counted body, the friends and band limits, the file written whole or not at all, and
// a populated codeplug read back through the open path.
#include "siblingfixture.h"

#include "../files/filestesthelpers.h"

#include "files/compaction.h"
#include "files/packedcontacts.h"
#include "files/recordform.h"
#include "sibling/k506tr/k506trexport.h"
#include "sibling/k506tr/k506trrecordwalk.h"
#include "sibling/k506tr/k506trrecordwrite.h"
#include "sibling/k506tr/k506trwholerecord.h"

#include "core/services/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

namespace rec = k506tr::records;

// The offset is in bytes from the start of the file, and M sets both the width and the kind of
// number read: int16_t takes two bytes, double eight. The caller keeps offset plus that width
// inside the file.
template <class M> M At(const QByteArray& file, qsizetype offset) {
    return recordbytes::getNumber<M>(file.constData() + offset);
}

// Where the settings block holds its 5Tone entries and its option part.
constexpr int Tone5InfoOffset = 14 + 957;
// These offsets count from the start of the file. The leading 14 is the model name (8 bytes), the
// band code (2) and the version (4), which the header test reads at 0, 8 and 10. The option part
// thus starts at 14 + 8189 + 399 + 1096 = 9698, and the alarm texts at 9698 + 240 + 40 + 172 =
// 10150.
constexpr int OptionOffset = 14 + 8189 + 399 + 1096;
constexpr int AlertTextsOffset = OptionOffset + 240 + 40 + 172;

// Sets up a codeplug whose values differ from what the export must write, so that a conversion
// left out shows as a wrong number. The tests build on exactly these records: received contacts 3,
// 10 and 20, the radio ID with the long name and one legacy record. A change here moves the counts
// and places they expect.
class K506TRExport : public test::SiblingFixture {
protected:
    // The base fixture is set up first, since the values below are laid over the codeplug it
    // leaves.
    void SetUp() override {
        SiblingFixture::SetUp();
        Codeplug& cp = cur();
        // The header's band and the working band code differ on purpose, 2 against 5. The header
        // test reads 5 at byte 8, which it could not tell apart if both were equal.
        cp.CodeplugSettings.Band = 2;
        program.CodeplugBandCode = 5; // the working band code, not the header's
        cp.SelfCodeData[0].Valid = 1;
        // Twenty characters, four more than the 16 the layout keeps, so that the body test sees
        // the name cut after P.
        cp.SelfCodeData[0].Name.set(u"ABCDEFGHIJKLMNOPQRST"_s);
        cp.CodeplugSettings.option.AprsTxFreq = 146.0;
        // Every key holds the same 33, while the file is expected to hold 0 to 9 in its first ten
        // key slots. The numbers there can therefore come only from the slot, not from the stored
        // key.
        for (auto& key : cp.CodeplugSettings.option.option_key)
            key.pf = 33;
        Tone5Info& t5 = cp.CodeplugSettings.Tone5Data.Tone5Info[0];
        // ID, Valid, ToneSet and ToneLong are all non-zero here, so the zeros the header test
        // finds for them must be put there by the export. Only the code type 4 and the tones 12345
        // are expected to go through.
        t5.ID = 1;
        t5.Valid = 1;
        t5.ToneSet = 2;
        t5.ToneLong = 3;
        t5.CodeType = 4;
        t5.Tones.set(u"12345"_s);
        cp.ToneTip.ToneTip_O[4].Time = 777;
        cp.CodeplugSettings.alert_Information.SMS_Str.set(u"Help"_s);
        cp.CodeplugSettings.alert_Information.D_Awake_Str.set(u"Awake"_s);
        cp.ToneTip.ToneTip_A[0].Freq = 999; // never exported
        // The gaps between the slots make a slot number differ from a place among the written
        // records: slots 3, 10 and 20 are written as places 0, 1 and 2. Each ID is its slot plus
        // one.
        for (int i : {3, 10, 20}) {
            Contacts& c = cp.RxContacts[i];
            c.ID = i + 1;
            c.Valid = 1;
            c.MyFriend = 1;
            c.Call_Type = i == 20 ? 1 : 0; // a group is no friend
        }
        cp.ChannelData[4].Valid = 1;
        // Gives the legacy lists a record. The body test asserts that the own count 15 is 1 while
        // the file's count there is 0, so the zero is not just an empty list.
        cp.OldList52[7].Valid = 1;
        cp.OldList8[7] = {5, {1, 2, 3, 4, 5, 6}};
    }

    // Starts from the options the program would give and then fixes the packing and the band
    // limits, so that the tests do not depend on the limits the fixture's program holds. Band 1 is
    // the lower range here and band 0 the upper; the body test finds 136.0 first and 480.0 last.
    SiblingExportOptions Options(bool pack = false) const {
        SiblingExportOptions o = SiblingExportOptionsOf(program, false, "CP1252");
        o.packContacts = pack;
        o.band1RxLow = 136.0;
        o.band1RxHigh = 174.0;
        o.band0RxLow = 400.0;
        o.band0RxHigh = 480.0;
        return o;
    }
};

TEST_F(K506TRExport, HeaderHoldsTheConvertedSettings) {
    const QByteArray file = BuildSiblingFile(cur(), Options());
    // The explicit length 8 keeps the closing zero byte in the comparison, so the name must fill
    // its whole field.
    EXPECT_EQ(file.left(8), QByteArray("K506TRE\0", 8));
    EXPECT_EQ(At<int16_t>(file, 8), 5);
    EXPECT_EQ(file.mid(10, 4), "V102");
    const int opt = OptionOffset;
    // The flags are the last five of the option part's 240 bytes, at 235 to 239. The third and
    // fourth stand for the two packed contact lists: they are 0 here and turn to 1 in the packed
    // export at the end of this test.
    EXPECT_EQ(test::Hex(file.mid(opt + 235, 5)), u"01 01 00 00 01"_s) << "the five layout flags";
    EXPECT_EQ(At<double>(file, opt + 178), 445.0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At<int16_t>(file, opt + 32 + 2 * i), i) << "key slot " << i;
    EXPECT_EQ(uint8_t(file[opt + 156]), 1) << "ContactOutSetEn";
    EXPECT_EQ(file.mid(opt + 126, 2), QByteArray(2, '\0')) << "bytes the layout passes over";
    // The encode list: the tones and the code type, with ID, Valid, set and length 0.
    const int t5 = Tone5InfoOffset;
    // An entry's tones start at its byte 8, after the numbers checked here. The fixture stored 1,
    // 1, 2 and 3 in the fields expected to be 0.
    EXPECT_EQ(At<int16_t>(file, t5), 0);
    EXPECT_EQ(At<int16_t>(file, t5 + 2), 0);
    EXPECT_EQ(uint8_t(file[t5 + 4]), 4);
    EXPECT_EQ(uint8_t(file[t5 + 5]), 0);
    EXPECT_EQ(uint8_t(file[t5 + 7]), 0);
    EXPECT_EQ(file.mid(t5 + 8, 5), "12345");
    // The alarm texts, each in its 250 bytes.
    EXPECT_EQ(file.mid(AlertTextsOffset, 4), "Help");
    // The texts lie in fixed fields of 250 bytes, so the fourth starts 750 bytes after the first,
    // however short the ones before it are.
    EXPECT_EQ(file.mid(AlertTextsOffset + 3 * 250, 5), "Awake");
    // The working header is not changed by the export.
    EXPECT_EQ(cur().CodeplugSettings.option.AprsTxFreq, 146.0);

    // Only the packing option differs from the first export, and only the two packing flags may
    // change with it.
    const QByteArray english = BuildSiblingFile(cur(), Options(true));
    EXPECT_EQ(test::Hex(english.mid(opt + 235, 5)), u"01 01 01 01 01"_s);
}

// Walks the file with one offset, `at`, which moves on by count times record size in the order of
// the layout. A list written with a wrong size or in a wrong place shifts everything after it, so
// the checks further on also guard the lists that are merely stepped over.
TEST_F(K506TRExport, BodyHoldsTheRecordsInUseAtTheirSizes) {
    const Codeplug& cp = cur();
    const CountTable own = File_Optimization_Count(cp);
    const QByteArray file = BuildSiblingFile(cp, Options());
    std::array<int32_t, CountTableSize> counts{};
    // The counts follow directly on the settings block, four bytes each; the 400 bytes stepped
    // over below are room for 100 of them.
    for (int i = 0; i < CountTableSize; ++i)
        counts[std::size_t(i)] = At<int32_t>(file, rec::SmallSettingsBytes + 4 * i);
    for (int i = 0; i < CountTableSize; ++i) {
        // The own legacy lists have no place in the layout: no records, count 0.
        const bool legacy = (i >= 7 && i <= 12) || i == 15;
        EXPECT_EQ(counts[std::size_t(i)], legacy ? 0 : own[std::size_t(i)]) << i;
    }
    ASSERT_EQ(own[15], 1);

    qsizetype at = rec::SmallSettingsBytes + 400;
    // Looks for the first channel in use instead of taking slot 4, because a channel in use in an
    // earlier slot would be written before it.
    const int firstChannel = [&] {
        for (int i = 0; i < cp.ChannelData.size(); ++i)
            if (cp.ChannelData[i].Valid > 0) return i;
        return -1;
    }();
    ASSERT_GE(firstChannel, 0);
    EXPECT_EQ(At<int16_t>(file, at), cp.ChannelData[firstChannel].ID);
    at += counts[0] * rec::ChannelBytes;
    // The radio ID with its name cut to 16 characters.
    EXPECT_EQ(file.mid(at + 10, 17), QByteArray("ABCDEFGHIJKLMNOP") + char(0));
    at += counts[1] * rec::RadioIdBytes + counts[2] * rec::ZoneBytes + counts[3] * rec::ScanBytes +
          counts[4] * rec::CbBytes;
    // Both contact lists are written unpacked here, so they share one record size and their counts
    // can be added.
    at += (counts[5] + counts[6]) * rec::ContactBytes;
    // Counts 7 to 12 and 15 are left out of the sum, as the legacy lists put no bytes into the
    // file.
    at += counts[13] * rec::SmsBytes + counts[14] * rec::FmBytes + counts[16] * rec::GroupBytes;
    // These parts have a fixed length and no count: 32 emergency codes of 8 bytes, 250 frequencies
    // of 8 bytes and the 16 2Tone decode records.
    at += 32 * 8 + 250 * 8 + 16 * rec::Tone2DecodeBytes;
    // The O rows start after 80 bytes and take 8 bytes each, with the time in the second half. Row
    // index 4 therefore has it at 80 + 32 + 4 = 116, the last four of the 120 bytes of tone tips.
    EXPECT_EQ(At<int32_t>(file, at + 80 + 4 * 8 + 4), 777) << "tone tips O, row 5";
    // Steps over the 120 bytes of tone tips and the 32 bytes of the GPS example text.
    at += 120 + 32;
    // Friends by their places among the received contacts written (slots 3, 10 and 20).
    EXPECT_EQ(At<int32_t>(file, at), 2) << "friends";
    // The friend in slot 3 was written first and the one in slot 10 second, hence 0 and 1. Slot 20
    // carries the mark as well but is a group, so the count stays at 2.
    EXPECT_EQ(At<int32_t>(file, at + 4), 0);
    EXPECT_EQ(At<int32_t>(file, at + 8), 1);
    at += 4 + 2 * 4;
    // Four doubles hold the limits; the first and the last, at byte 24, are enough to show their
    // order.
    EXPECT_EQ(At<double>(file, at), 136.0);
    EXPECT_EQ(At<double>(file, at + 24), 480.0);
    at += 4 * 8;
    EXPECT_EQ(uint8_t(file[at + 44]), 17) << "the APRS record's fixed byte";
    at += 145 + 106;
    // The last two records end the file, so the offset must now equal its size: nothing was left
    // out and nothing is appended.
    EXPECT_EQ(file.size(), at);
}

TEST_F(K506TRExport, PackedContactsTravelAsOneBlock) {
    const Codeplug& cp = cur();
    const CountTable counts = File_Optimization_Count(cp);
    const QByteArray file = BuildSiblingFile(cp, Options(true));
    // The packed block starts where the first contact record would otherwise be, after the five
    // lists that come before the contacts.
    const qsizetype at = rec::SmallSettingsBytes + 400 + counts[0] * rec::ChannelBytes +
                         counts[1] * rec::RadioIdBytes + counts[2] * rec::ZoneBytes +
                         counts[3] * rec::ScanBytes + counts[4] * rec::CbBytes;
    const QByteArray contacts =
        CompressContacts(std::span<const Contacts>(cp.Contacts.data(), cp.Contacts.size()));
    // The number in front of the block is its length in bytes, not a number of contacts. A reader
    // needs it to find the next block, which is why the second offset is built from it.
    EXPECT_EQ(At<int32_t>(file, at), contacts.size());
    const qsizetype rx = at + 4 + contacts.size();
    // Only the first K506TR_RxContactCount slots are compressed, as the own list is longer than
    // the family's.
    const QByteArray rxBlock =
        CompressContacts(std::span<const Contacts>(cp.RxContacts.data(), K506TR_RxContactCount));
    EXPECT_EQ(At<int32_t>(file, rx), rxBlock.size());
    EXPECT_EQ(file.mid(rx + 4, rxBlock.size()), rxBlock);
}

// The family holds 200,000 received contacts: one beyond them would name a slot the loader
// cannot seat it in and so refuse the whole file.
TEST_F(K506TRExport, ReceivedContactsBeyondTheFamilysListStayOut) {
    // The index equals the family's count, so this is the first slot past its list, and its ID of
    // 200,001 is the lowest that no longer fits.
    Contacts& late = cur().RxContacts[K506TR_RxContactCount];
    late.ID = K506TR_RxContactCount + 1;
    late.Valid = 1;
    for (bool pack : {false, true}) {
        SCOPED_TRACE(pack);
        const QByteArray file = BuildSiblingFile(cur(), Options(pack));
        // Count 6 belongs to the received contacts. It must leave out the late record in both
        // forms, or the loader would expect a record that is not to be there.
        EXPECT_EQ(At<int32_t>(file, rec::SmallSettingsBytes + 4 * 6), 3) << "slots 3, 10, 20";
        // The data holds the family's full lists, 200,000 received contacts among them, and is too
        // large for the stack.
        auto read = std::make_unique<K506TR_Data>();
        const WholeRecordResult r = K506TR_LoadLegacyRecordFile(file, *read, "CP1252");
        ASSERT_EQ(r.outcome, WholeRecordOutcome::Loaded)
            << DescribeBodyError(r.error).toStdString();
        // The contact was written as the second of three, yet has to come back in slot 10, the
        // place its ID 11 names.
        EXPECT_EQ(read->RxContacts[10].Valid, 1);
    }
}

TEST_F(K506TRExport, WritesTheWholeFileOrNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"export.dat"_s);
    // Index 0 is the upper band and index 1 the lower, the same order as in Options().
    program.BandRxMin = {400.0, 136.0, 0};
    // Declared before the first export, so that it is in place when the message is reported.
    test::ReportRecorder messages;
    const Codeplug preBefore = pre();
    ASSERT_TRUE(ExportFile(path, cur(), SiblingExportOptionsOf(program, false, "CP1252")).ok());
    EXPECT_EQ(messages.messages.value(0), u"Export File OK"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    // The file must hold exactly the bytes the builder returns for the same codeplug and options,
    // so the other tests may check the builder alone.
    EXPECT_EQ(first, BuildSiblingFile(cur(), SiblingExportOptionsOf(program, false, "CP1252")));
    EXPECT_TRUE(pre() == preBefore) << "the own file image keeps its state";

    // Fewer records: the second export leaves exactly its own length.
    cur().SelfCodeData[0].Valid = 0;
    // The target already holds the longer first export. If the old bytes were not cut off, the
    // size would stay the same instead of falling by one radio ID record.
    ASSERT_TRUE(ExportFile(path, cur(), SiblingExportOptionsOf(program, false, "CP1252")).ok());
    EXPECT_EQ(QFileInfo(path).size(), first.size() - rec::RadioIdBytes);

    // The folder does not exist, and opening a file for writing does not create one, so the export
    // fails before any byte is written.
    const QString nowhere = dir.filePath(u"missing/export.dat"_s);
    const SiblingExportResult failed =
        ExportFile(nowhere, cur(), SiblingExportOptionsOf(program, false, "CP1252"));
    EXPECT_FALSE(failed.ok());
    // The message joins the program's own text, a line break, the path and the system's reason.
    // The same text must be both returned and reported, the latter as a warning.
    EXPECT_EQ(failed.message, GetLanguageText("OTHER", 99113) + u"\r\n"_s + nowhere +
                                  u": No such file or directory"_s);
    EXPECT_EQ(messages.messages.last(), failed.message);
    EXPECT_EQ(messages.icons.last(), ReportIcon::Warning);
    EXPECT_FALSE(QFile::exists(nowhere));
}

// Gives every field a walk carries a value of its own.
class FillIO {
public:
    // The methods have the names the record walks call, so a walk that writes a record can also
    // fill it, and a field added to the walk is filled without a change here. Bytes run from 1 to
    // 90 and then start again, so they fit a byte and are never 0, which could pass for a field
    // left out.
    template <class T> void b(T& f) { f = T(1 + next() % 90); }
    void i(int16_t& f) { f = int16_t(1 + next() % 900); }
    void l(int32_t& f) { f = 1000 + next(); }
    // Halves here and quarters below have an exact binary form, so they come back without a
    // rounding difference.
    void s(float& f) { f = float(next()) + 0.5f; }
    void d(double& f) { f = next() + 0.25; }
    // Fills the text to the smaller of the length in the layout and the field's capacity, with
    // letters that start at a place taken from the counter. With the counter at 1 a text of four
    // is BCDE.
    template <int N> void t(FixedText<N>& f, int n) {
        const int k = next();
        QString text;
        for (int c = 0; c < std::min(n, N); ++c)
            text += QChar(u'A' + (k + c) % 26);
        f.set(text);
    }
    // Bytes the layout passes over belong to no field, so there is nothing to fill, and the
    // counter stays as it is.
    void skip(qsizetype) {}

private:
    int next() { return ++n_; }
    int n_ = 0;
};

using WriteIO = k506tr::RecordWriteIO;

// What the layout holds of a record: its bytes through the walk.
template <class R, class Walk> QByteArray LayoutBytes(R r, Walk walk) {
    // The record is taken by value because a walk wants a reference it can change, while the
    // callers hold constant records.
    QByteArray out;
    WriteIO io(out, "CP1252");
    walk(io, r);
    return out;
}

// Fills a codeplug through the same record walks the export uses, writes it, opens it again and
// compares the two. Slots 0, 2, 3 and 7 are in use, so a list closed up on the way would show as
// records in wrong slots.
class K506TRExportRoundTrip : public test::SiblingFixture {
protected:
    // Records in use in these slots of every list, with gaps, each field its own value.
    static constexpr std::array<int, 4> Slots{0, 2, 3, 7};

    template <class L, class Walk> void fill(L& list, Walk walk) {
        for (int s : Slots) {
            auto& r = list[std::size_t(s)];
            // The walk runs first because it may also give ID and Valid a counter value. Both are
            // then set to what the slot needs: slot 7 gets ID 8.
            walk(io_, r);
            r.ID = decltype(r.ID)(s + 1);
            r.Valid = 1;
        }
    }

    // The walks fill everything first, and the assignments after them put back values that must
    // mean something, such as members and call types. Moving those in front of the walks would
    // lose them.
    void populate(Codeplug& cp) {
        fill(cp.ChannelData, rec::channel<FillIO>);
        fill(cp.SelfCodeData, rec::radioId<FillIO>);
        fill(cp.zones, rec::zone<FillIO>);
        fill(cp.ScanList, rec::scan<FillIO>);
        fill(cp.CommunicationUnit, rec::cb<FillIO>);
        fill(cp.Contacts, rec::contact<FillIO>);
        fill(cp.RxContacts, rec::contact<FillIO>);
        fill(cp.SMSData, rec::sms<FillIO>);
        fill(cp.Fmdata, rec::fm<FillIO>);
        fill(cp.GCall_List, rec::group<FillIO>);
        for (EMG_Codes& c : cp.EMG_Codes)
            rec::emgCode(io_, c);
        for (double& f : cp.AutoRepFreqs)
            io_.d(f);
        // This list is filled without gaps. Valid is set after the walk so that every entry counts
        // as in use when the lists are compared.
        for (Tone2_Decode& e : cp.Tone2_Decode) {
            rec::tone2Decode(io_, e);
            e.Valid = 1;
        }
        rec::toneTips(io_, cp.ToneTip);
        io_.t(cp.GpsExampleText, 32);
        CodeplugSettings& settings = cp.CodeplugSettings;
        rec::tone5(io_, settings.Tone5Data);
        rec::dtmf(io_, settings.DTMFData);
        rec::tone2(io_, settings.Tone2Data);
        // The option walk also wants the family's additional settings. The codeplug has no place
        // for them, so they are filled and dropped.
        K506TR_OptionExtra extra;
        rec::option(io_, settings.option, extra);
        rec::alert(io_, settings.alert_Information);
        rec::oneKey(io_, settings.OneKeyData);
        APRS_Information& a = cp.APRS_Information;
        a.AprsTxSpace = 30;
        a.LatiDegree = 23;
        a.LongtiDegree = 113;
        a.AprsTxPower = 1;
        a.DigiUpChan.fill(4002);
        a.DigiUpId = 99;
        a.DigiUpAttr = 1;
        cp.Optional_Ex.StartChUse = 1;
        cp.Optional_Ex.StartZone1 = 2;
        cp.Optional_Ex.LastHeardChanSet = 1;

        // Members name records in use, so that the open's member clean-up keeps them.
        for (int s : Slots) {
            zones& z = cp.zones[std::size_t(s)];
            z.CH_Count = 2;
            z.CH_Index = pre().zones[0].CH_Index; // members beyond the count as the default
            // Channel members are slot numbers counted from 0, and slots 2 and 7 are both in use.
            // The count of 2 above matches the two members set.
            z.CH_Index[0] = 2;
            z.CH_Index[1] = 7;
            ScanList& l = cp.ScanList[std::size_t(s)];
            l.CH_Count = 2;
            l.CH_Index = pre().ScanList[0].CH_Index;
            l.Zone_Index = pre().ScanList[0].Zone_Index;
            l.CH_Index[0] = 3;
            l.CH_Index[1] = 7;
            // Both zone entries name zone slot 2, which is in use as well.
            l.Zone_Index[0] = l.Zone_Index[1] = 2;
            GCall_List& g = cp.GCall_List[std::size_t(s)];
            g.G_Count = 2;
            g.G_Call = pre().GCall_List[0].G_Call;
            g.G_Call[0] = 1;
            g.G_Call[1] = 3;
        }
        // Call types and rings the packed form holds; a friend after a gap, a private contact
        // that is none and groups.
        for (int s : Slots)
            for (Contacts* c : {&cp.Contacts[std::size_t(s)], &cp.RxContacts[std::size_t(s)]}) {
                c->Call_Type = 1;
                c->Ring = 2;
            }
        // The walk has left a non-zero value in every friend field, so the marks are cleared
        // before a single one is set.
        for (int s : Slots)
            cp.RxContacts[std::size_t(s)].MyFriend = 0;
        cp.RxContacts[2].Call_Type = 0;
        // The only friend is in slot 2 but is the second record written, so the file names place
        // 1. A loader that took this for a slot would mark slot 1, and one that was off by a
        // record would mark slot 3, a private contact that must stay unmarked.
        cp.RxContacts[2].MyFriend = 1;
        cp.RxContacts[3].Call_Type = 0;
        cp.RxContacts[7].Call_Type = 1;
    }

    // One filler serves all lists, so its counter runs on and neighbouring records get different
    // values.
    FillIO io_;
};

// A record comes back with every field the layout carries, but for the fields `uncarried`
// copies from the record read back.
template <class R, class Walk, class Uncarried>
bool ExpectRecord(const std::string& what, R expected, const R& read, Walk walk,
                  Uncarried uncarried) {
    // `expected` is a copy, so taking over values from the record read back leaves the source
    // untouched. Fields copied here can no longer differ and drop out of the comparison.
    uncarried(expected, read);
    const QByteArray a = LayoutBytes(expected, walk), b = LayoutBytes(read, walk);
    if (a == b) return true;
    qsizetype at = 0;
    // Finds the first differing byte. It is an offset in the record's layout, which leads to the
    // field when followed through the walk.
    while (at < a.size() && a[at] == b[at])
        ++at;
    ADD_FAILURE() << what << ": differs at byte " << at;
    return false;
}

// Each record in use of a list in its slot.
template <class L, class Walk, class Uncarried>
void ExpectList(const char* name, const L& source, const L& loaded, std::size_t size, Walk walk,
                Uncarried uncarried) {
    int differing = 0;
    // Stops after five differing records, so that a shifted list does not bury the log under
    // thousands of failures.
    for (std::size_t i = 0; i < size && differing < 5; ++i) {
        // A slot unused on both sides is passed over whatever it holds, as records not in use are
        // not carried.
        if (source[i].Valid <= 0 && loaded[i].Valid <= 0) continue;
        const std::string what = name + (" slot " + std::to_string(i));
        if (source[i].Valid != loaded[i].Valid) {
            ADD_FAILURE() << what << ": in use " << loaded[i].Valid;
            ++differing;
        } else if (!ExpectRecord(what, source[i], loaded[i], walk, uncarried)) {
            ++differing;
        }
    }
}

TEST_F(K506TRExportRoundTrip, APopulatedCodeplugComesBackThroughTheOpenPath) {
    program.CodeplugBandCode = 6;
    program.BandRxMin = {400.0, 136.0, 0};
    program.BandRxMax = {480.0, 174.0, 0};
    populate(cur());
    // Opening the file overwrites cur(), so the source has to be kept apart; it goes on the heap
    // because of its size.
    const auto source = std::make_unique<Codeplug>(cur());
    const QByteArray file =
        BuildSiblingFile(*source, SiblingExportOptionsOf(program, false, "CP1252"));
    const auto opened = OpenCodeplugFile(writeFile(file), cur(), pre(), true, "CP1252", program);
    ASSERT_TRUE(opened.has_value());
    // This is a reference, not a copy: after the second open further down, it shows the codeplug
    // read from the packed file.
    const Codeplug& back = cur();
    const auto none = [](auto&, const auto&) {};

    ExpectList("channel", source->ChannelData, back.ChannelData, 4002, rec::channel<WriteIO>,
               [](ChannelData& e, const ChannelData& r) {
                   e.DigiAprsUpDate = r.DigiAprsUpDate;
                   e.DigiAprsUpNum = r.DigiAprsUpNum;
                   e.rec_only = r.rec_only;
               });
    ExpectList("radio ID", source->SelfCodeData, back.SelfCodeData, 250, rec::radioId<WriteIO>,
               none);
    ExpectList("zone", source->zones, back.zones, 250, rec::zone<WriteIO>, none);
    ExpectList("scan list", source->ScanList, back.ScanList, 250, rec::scan<WriteIO>, none);
    ExpectList("unit", source->CommunicationUnit, back.CommunicationUnit, 128, rec::cb<WriteIO>,
               none);
    ExpectList("contact", source->Contacts, back.Contacts, K506TR_ContactCount,
               rec::contact<WriteIO>, none);
    ExpectList("received contact", source->RxContacts, back.RxContacts, K506TR_RxContactCount,
               rec::contact<WriteIO>, none);
    EXPECT_EQ(back.RxContacts[2].MyFriend, 1);
    EXPECT_EQ(back.RxContacts[3].MyFriend, 0) << "a friend mark on the record it was meant for";
    ExpectList("message", source->SMSData, back.SMSData, 100, rec::sms<WriteIO>, none);
    ExpectList("FM channel", source->Fmdata, back.Fmdata, 101, rec::fm<WriteIO>, none);
    ExpectList("group list", source->GCall_List, back.GCall_List, 250, rec::group<WriteIO>, none);
    ExpectList("2Tone decode", source->Tone2_Decode, back.Tone2_Decode, 16,
               rec::tone2Decode<WriteIO>, none);
    EXPECT_EQ(back.EMG_Codes, source->EMG_Codes);
    EXPECT_EQ(back.AutoRepFreqs, source->AutoRepFreqs);
    // Compared through the walk, so that only what the layout holds counts.
    EXPECT_EQ(LayoutBytes(back.ToneTip, rec::toneTips<WriteIO>),
              LayoutBytes(source->ToneTip, rec::toneTips<WriteIO>));
    EXPECT_EQ(back.GpsExampleText, source->GpsExampleText);

    // The settings parts; the values the family's form fixes do not come back.
    const CodeplugSettings& was = source->CodeplugSettings;
    const CodeplugSettings& is = back.CodeplugSettings;
    ExpectRecord("5Tone", was.Tone5Data, is.Tone5Data, rec::tone5<WriteIO>,
                 [](Tone5Data& e, const Tone5Data& r) {
                     e.UncodeTones_Reserved = r.UncodeTones_Reserved;
                     e.UncodeToneLong = r.UncodeToneLong;
                     e.UncodeTones2 = r.UncodeTones2;
                     // The export writes these four as 0, so they are taken from the record read
                     // back. The code type and the tones stay in the comparison.
                     const auto entry = [](Tone5Info& x, const Tone5Info& y) {
                         x.ID = y.ID;
                         x.Valid = y.Valid;
                         x.ToneSet = y.ToneSet;
                         x.ToneLong = y.ToneLong;
                     };
                     entry(e.Tone5InfoStart, r.Tone5InfoStart);
                     entry(e.Tone5InfoEnd, r.Tone5InfoEnd);
                     for (std::size_t i = 0; i < e.Tone5Info.size(); ++i)
                         entry(e.Tone5Info[i], r.Tone5Info[i]);
                 });
    ExpectRecord("DTMF", was.DTMFData, is.DTMFData, rec::dtmf<WriteIO>, none);
    ExpectRecord("2Tone", was.Tone2Data, is.Tone2Data, rec::tone2<WriteIO>, none);
    // The option walk takes a third argument that LayoutBytes does not pass. A fresh default on
    // each call gives both sides the same bytes for it.
    const auto optionWalk = [](WriteIO& io, option& o) {
        K506TR_OptionExtra x;
        rec::option(io, o, x);
    };
    ExpectRecord("option", was.option, is.option, optionWalk, [](option& e, const option& r) {
        e.PowerSave = r.PowerSave;
        e.VOX = r.VOX;
        e.VOX_Delay = r.VOX_Delay;
        // The keys in the file are slot numbers rather than the stored keys, so the filled values
        // cannot return.
        e.option_key = r.option_key;
        e.FailAlarm = r.FailAlarm;
        e.VoxHeadset = r.VoxHeadset;
        e.Voice_Note = r.Voice_Note;
        e.ContactOutSetEn = r.ContactOutSetEn;
        e.AprsUpDate = r.AprsUpDate;
        e.AprsTxFreq = r.AprsTxFreq;
        e.ManDownWait = r.ManDownWait;
        e.AnaHoldTime = r.AnaHoldTime;
        e.VhfAutoRep = r.VhfAutoRep;
        e.MsgOacsuSet = r.MsgOacsuSet;
        e.EarMaxVol = r.EarMaxVol;
        e.MsgRing = r.MsgRing; // the open keeps these two to 0 and 1
        e.CallRing = r.CallRing;
    });
    ExpectRecord("alarm", was.alert_Information, is.alert_Information, rec::alert<WriteIO>,
                 [](alert_Information& e, const alert_Information& r) {
                     // The open takes neither the texts nor, of the call target, more than
                     // its code and call type.
                     e.SMS_Str = r.SMS_Str;
                     e.D_Stun_Str = r.D_Stun_Str;
                     e.D_Kill_Str = r.D_Kill_Str;
                     e.D_Awake_Str = r.D_Awake_Str;
                     // Starts from the contact read back and puts the expected code and call type
                     // into it, which leaves just those two to be compared.
                     Contacts target = r.alert_Information_contact;
                     target.Code = e.alert_Information_contact.Code;
                     target.Call_Type = e.alert_Information_contact.Call_Type;
                     e.alert_Information_contact = target;
                 });
    ExpectRecord("one-key", was.OneKeyData, is.OneKeyData, rec::oneKey<WriteIO>, none);
    const APRS_Information& aprs = back.APRS_Information;
    EXPECT_EQ(aprs.AprsTxSpace, 30);
    EXPECT_EQ(aprs.LatiDegree, 23);
    EXPECT_EQ(aprs.LongtiDegree, 113);
    EXPECT_EQ(aprs.AprsTxPower, 1);
    // The digital report channels, ID and attribute reach the file but not the open codeplug.
    EXPECT_EQ(back.Optional_Ex.StartChUse, 1);
    EXPECT_EQ(back.Optional_Ex.StartZone1, 2);
    EXPECT_EQ(back.Optional_Ex.LastHeardChanSet, 1);
    EXPECT_EQ(opened->band.CodeplugBandCode, 6);

    // The English edition packs both contact lists; the packed form has no friend flag, so
    // only the received contacts' friend marks bring it back.
    const QByteArray packed =
        BuildSiblingFile(*source, SiblingExportOptionsOf(program, true, "CP1252"));
    // Opens over the codeplug from the first pass. The source has not changed, so it can serve for
    // the comparison again.
    ASSERT_TRUE(OpenCodeplugFile(writeFile(packed, u"packed.rdt"_s), cur(), pre(), true, "CP1252",
                                 program));
    // The friend field is left out for this list only; for the received contacts below it is still
    // compared, since their marks are stored apart from the packed block.
    ExpectList("packed contact", source->Contacts, back.Contacts, K506TR_ContactCount,
               rec::contact<WriteIO>,
               [](Contacts& e, const Contacts& r) { e.MyFriend = r.MyFriend; });
    ExpectList("packed received contact", source->RxContacts, back.RxContacts,
               K506TR_RxContactCount, rec::contact<WriteIO>, none);
}

} // namespace
} // namespace hrx
