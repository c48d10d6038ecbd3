// The export as a K506TR whole-record file: the settings block and its converted settings,
// the counted body, the friends and band limits, the file written whole or not at all, and
// a populated codeplug read back through the open road.
#include "siblingfixture.h"

#include "../files/filestesthelpers.h"

#include "files/compaction.h"
#include "files/packedcontacts.h"
#include "files/recordform.h"
#include "sibling/k506tr/k506trexport.h"
#include "sibling/k506tr/k506trrecordwalk.h"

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

template <class M> M At(const QByteArray& file, qsizetype offset) {
    return recordbytes::getNumber<M>(file.constData() + offset);
}

// Where the settings block holds its 5Tone entries and its option part.
constexpr int Tone5InfoOffset = 14 + 957;
constexpr int OptionOffset = 14 + 8189 + 399 + 1096;

class K506TRExport : public test::SiblingFixture {
protected:
    void SetUp() override {
        SiblingFixture::SetUp();
        Codeplug& cp = cur();
        band_ = cp.CodeplugSettings.Band;
        cp.CodeplugSettings.Band = 2;
        Program().CodeplugBandCode = 5; // the working band code, not the header's
        cp.SelfCodeData[0].Valid = 1;
        cp.SelfCodeData[0].Name.set(u"ABCDEFGHIJKLMNOPQRST"_s);
        cp.CodeplugSettings.option.AprsTxFreq = 146.0;
        for (auto& key : cp.CodeplugSettings.option.option_key)
            key.pf = 33;
        Tone5Info& t5 = cp.CodeplugSettings.Tone5Data.Tone5Info[0];
        t5.ID = 1;
        t5.Valid = 1;
        t5.ToneSet = 2;
        t5.ToneLong = 3;
        t5.CodeType = 4;
        t5.Tones.set(u"12345"_s);
        cp.ToneTip.ToneTip_O[4].Time = 777;
        cp.ToneTip.ToneTip_A[0].Freq = 999; // never exported
        for (int i : {3, 10, 20}) {
            Contacts& c = cp.RxContacts[i];
            c.ID = i + 1;
            c.Valid = 1;
            c.MyFriend = 1;
            c.Call_Type = i == 20 ? 1 : 0; // a group is no friend
        }
        cp.ChannelData[4].Valid = 1;
        cp.OldList52[7].Valid = 1;
        cp.OldList8[7] = {5, {1, 2, 3, 4, 5, 6}};
    }

    // The default codeplug keeps the band it finds: the next test gets it back.
    void TearDown() override {
        cur().CodeplugSettings.Band = band_;
        SiblingFixture::TearDown();
    }

    static SiblingExportOptions Options(bool pack = false) {
        SiblingExportOptions o = SiblingExportOptionsOf(Program(), false, "CP1252");
        o.packContacts = pack;
        o.band1RxLow = 136.0;
        o.band1RxHigh = 174.0;
        o.band0RxLow = 400.0;
        o.band0RxHigh = 480.0;
        return o;
    }

    int16_t band_ = 0;
};

TEST_F(K506TRExport, HeaderHoldsTheConvertedSettings) {
    const QByteArray file = BuildSiblingFile(cur(), Options());
    EXPECT_EQ(file.left(8), QByteArray("K506TRE\0", 8));
    EXPECT_EQ(At<int16_t>(file, 8), 5);
    EXPECT_EQ(file.mid(10, 4), "V102");
    const int opt = OptionOffset;
    EXPECT_EQ(test::Hex(file.mid(opt + 235, 5)), u"01 01 00 00 01"_s) << "the five layout flags";
    EXPECT_EQ(At<double>(file, opt + 178), 445.0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At<int16_t>(file, opt + 32 + 2 * i), i) << "key slot " << i;
    EXPECT_EQ(uint8_t(file[opt + 156]), 1) << "ContactOutSetEn";
    EXPECT_EQ(file.mid(opt + 126, 2), QByteArray(2, '\0')) << "bytes the layout passes over";
    // The encode list: the tones and the code type, with ID, Valid, set and length 0.
    const int t5 = Tone5InfoOffset;
    EXPECT_EQ(At<int16_t>(file, t5), 0);
    EXPECT_EQ(At<int16_t>(file, t5 + 2), 0);
    EXPECT_EQ(uint8_t(file[t5 + 4]), 4);
    EXPECT_EQ(uint8_t(file[t5 + 5]), 0);
    EXPECT_EQ(uint8_t(file[t5 + 7]), 0);
    EXPECT_EQ(file.mid(t5 + 8, 5), "12345");
    // The working header is not changed by the export.
    EXPECT_EQ(cur().CodeplugSettings.option.AprsTxFreq, 146.0);

    const QByteArray english = BuildSiblingFile(cur(), Options(true));
    EXPECT_EQ(test::Hex(english.mid(opt + 235, 5)), u"01 01 01 01 01"_s);
}

TEST_F(K506TRExport, BodyHoldsTheRecordsInUseAtTheirSizes) {
    const Codeplug& cp = cur();
    const CountTable own = File_Optimization_Count(cp);
    const QByteArray file = BuildSiblingFile(cp, Options());
    std::array<int32_t, CountTableSize> counts{};
    for (int i = 0; i < CountTableSize; ++i)
        counts[std::size_t(i)] = At<int32_t>(file, rec::SmallSettingsBytes + 4 * i);
    for (int i = 0; i < CountTableSize; ++i) {
        // The own legacy lists have no place in the layout: no records, count 0.
        const bool legacy = (i >= 7 && i <= 12) || i == 15;
        EXPECT_EQ(counts[std::size_t(i)], legacy ? 0 : own[std::size_t(i)]) << i;
    }
    ASSERT_EQ(own[15], 1);

    qsizetype at = rec::SmallSettingsBytes + 400;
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
    at += (counts[5] + counts[6]) * rec::ContactBytes;
    at += counts[13] * rec::SmsBytes + counts[14] * rec::FmBytes + counts[16] * rec::GroupBytes;
    at += 32 * 8 + 250 * 8 + 16 * rec::Tone2DecodeBytes;
    EXPECT_EQ(At<int32_t>(file, at + 80 + 4 * 8 + 4), 777) << "tone tips O, row 5";
    at += 120 + 32;
    // Friends by their places among the received contacts written (slots 3, 10 and 20).
    EXPECT_EQ(At<int32_t>(file, at), 2) << "friends";
    EXPECT_EQ(At<int32_t>(file, at + 4), 0);
    EXPECT_EQ(At<int32_t>(file, at + 8), 1);
    at += 4 + 2 * 4;
    EXPECT_EQ(At<double>(file, at), 136.0);
    EXPECT_EQ(At<double>(file, at + 24), 480.0);
    at += 4 * 8;
    EXPECT_EQ(uint8_t(file[at + 44]), 17) << "the APRS record's fixed byte";
    at += 145 + 106;
    EXPECT_EQ(file.size(), at);
}

TEST_F(K506TRExport, PackedContactsTravelAsOneBlock) {
    const Codeplug& cp = cur();
    const CountTable counts = File_Optimization_Count(cp);
    const QByteArray file = BuildSiblingFile(cp, Options(true));
    const qsizetype at = rec::SmallSettingsBytes + 400 + counts[0] * rec::ChannelBytes +
                         counts[1] * rec::RadioIdBytes + counts[2] * rec::ZoneBytes +
                         counts[3] * rec::ScanBytes + counts[4] * rec::CbBytes;
    const QByteArray contacts =
        CompressContacts(std::span<const Contacts>(cp.Contacts.data(), cp.Contacts.size()));
    EXPECT_EQ(At<int32_t>(file, at), contacts.size());
    const qsizetype rx = at + 4 + contacts.size();
    const QByteArray rxBlock =
        CompressContacts(std::span<const Contacts>(cp.RxContacts.data(), K506TR_RxContactCount));
    EXPECT_EQ(At<int32_t>(file, rx), rxBlock.size());
    EXPECT_EQ(file.mid(rx + 4, rxBlock.size()), rxBlock);
}

TEST_F(K506TRExport, WritesTheWholeFileOrNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"export.dat"_s);
    Program().BandRxMin = {400.0, 136.0, 0};
    test::ReportRecorder messages;
    const Codeplug preBefore = pre();
    ASSERT_TRUE(ExportFile(path, cur(), SiblingExportOptionsOf(Program(), false, "CP1252")).ok());
    EXPECT_EQ(messages.messages.value(0), u"Export File OK"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    EXPECT_EQ(first, BuildSiblingFile(cur(), SiblingExportOptionsOf(Program(), false, "CP1252")));
    EXPECT_TRUE(pre() == preBefore) << "the own file image keeps its state";

    // Fewer records: the second export leaves exactly its own length.
    cur().SelfCodeData[0].Valid = 0;
    ASSERT_TRUE(ExportFile(path, cur(), SiblingExportOptionsOf(Program(), false, "CP1252")).ok());
    EXPECT_EQ(QFileInfo(path).size(), first.size() - rec::RadioIdBytes);

    const QString nowhere = dir.filePath(u"missing/export.dat"_s);
    const SiblingExportResult failed =
        ExportFile(nowhere, cur(), SiblingExportOptionsOf(Program(), false, "CP1252"));
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.message, GetLanguageText("OTHER", 99113));
    EXPECT_EQ(messages.messages.last(), failed.message);
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
} // namespace hrx
