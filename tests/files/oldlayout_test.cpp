// The loader of the older untagged layout, on files synthesised here: the counted body with
// either header form, the whole-list body, and damaged files.
#include "files/oldlayout.h"

#include "files/compaction.h"
#include "files/defaultimage.h"
#include "files/oldrecords.h"
#include "files/packedcontacts.h"

#include "filestesthelpers.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Appends the four bytes low byte first, so 9000 (0x2328) becomes 28 23 00 00. The cast to
// unsigned makes the shifts well defined for negative values too; -1 gives FF FF FF FF, which the
// negative block length case needs.
void AppendInt32(QByteArray& out, int32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
}

// Built on the first call and kept until the program ends, so the tests share one default codeplug
// instead of building it each time. It is handed out as const: a test that needs other values
// changes a copy.
const Codeplug& Defaults() {
    static const Codeplug* cp = [] {
        auto* d = new Codeplug;
        BuildDefaultCodeplug(*d);
        return d;
    }();
    return *cp;
}

// Default settings with a model and version for which CheckFileModelVer answers 0. With any pair
// it answers otherwise, the loader stops with OtherModel before a test sees its records.
CodeplugSettings OwnHeader() {
    CodeplugSettings s = Defaults().CodeplugSettings;
    s.Model.set(u"HRX-5N3"_s + QChar(0));
    s.Band = 2;
    s.Version.set(u"V101"_s);
    return s;
}

// A default channel marked as in use. In a counted file the ID decides the slot, counted from 1,
// so Channel(7, 433.25) loads into ChannelData[6].
ChannelData Channel(int16_t id, double rx) {
    ChannelData c = Defaults().ChannelData[0];
    c.ID = id;
    c.Valid = 1;
    c.RX_Fre = rx;
    c.Name.set(u"CH %1"_s.arg(id));
    return c;
}

// A counted file: the header, the count table and the parts in file order. Lists left empty
// are stored with count 0; the fixed parts come from `tail`.
struct CountedFile {
    // The option flags in here tell the loader which form the later parts have. bytes() writes
    // flags and parts as they stand without comparing them, so a test that changes a flag must
    // also supply the matching part.
    CodeplugSettings header = OwnHeader();
    // bytes() fills in the counts of channels, scan lists, 52-byte records and groups from the
    // vectors. The two contact counts are written as set here, because the contacts are already
    // bytes by then and their number can't be read off.
    CountTable counts{};
    std::vector<ChannelData> channels;
    std::vector<ScanList> scanLists;
    QByteArray contacts, rxContacts; // packed blocks with their length, or whole records
    std::vector<OldRecord52> legacy52;
    // These have no count of their own in bytes(), so a test adds one for each OldRecord52. A
    // record loads into the slot of its 52-byte partner: the one with Count 22 goes with ID 12,
    // slot 11.
    std::vector<OldRecord8> legacy8;
    std::vector<OldGCall_List> oldGroups; // with GroupCallS_Ext 0
    std::vector<GCall_List> groups;       // with GroupCallS_Ext 1
    // Parts without a count, written in full each time and therefore filled with defaults. The
    // hrx:: before the types is needed because the members carry the same names and would
    // otherwise hide them.
    struct Tail {
        FixedList<hrx::EMG_Codes, 32> EMG_Codes = Defaults().EMG_Codes;
        FixedList<double, 250> AutoRepFreqs = Defaults().AutoRepFreqs;
        FixedList<hrx::Tone2_Decode, 16> Tone2_Decode = Defaults().Tone2_Decode;
        hrx::ToneTip ToneTip = Defaults().ToneTip;
        FixedText<32> GpsExampleText = Defaults().GpsExampleText;
        hrx::Optional_Ex Optional_Ex = Defaults().Optional_Ex;
    } tail;

    // Sets the flags for a counted body with packed contacts, older group records and priority
    // channels taken as stored. Even without contacts both packed blocks must be there with their
    // length, or the parts after them would be read from the wrong offset.
    CountedFile() {
        option& o = header.option;
        o.File_Optimization = 1;
        o.Contact_Compression = 1;
        o.RX_Contact_Compression = 1;
        o.GroupCallS_Ext = 0;
        o.Scan_Pri_Current = 1;
        contacts = block({});
        rxContacts = block({});
    }

    // A packed block with its length (or another stated length).
    static QByteArray block(const std::vector<Contacts>& list,
                            std::optional<int32_t> length = std::nullopt) {
        // The stated length covers the packed bytes without its own four. Passing another length
        // leaves the bytes alone and falsifies just the statement, as the damaged files need.
        const QByteArray b = CompressContacts(std::span<const Contacts>(list.data(), list.size()));
        QByteArray out;
        AppendInt32(out, length.value_or(int32_t(b.size())));
        return out + b;
    }

    // Writes the parts one after the other with nothing between them. Since a part begins where
    // the one before it ends, the order here has to match the loader's, and one wrong size shifts
    // everything that follows.
    QByteArray bytes(bool exHeader = false) const {
        QByteArray out =
            RecordBytes(exHeader ? OldHeaderExForm() : OldHeaderForm(), header, "CP1252");
        CountTable c = counts;
        // A channel count set by the test is kept, so a file can claim 4003 channels and hold
        // none; a count of 0 is replaced by the real number.
        c[counts::Channels] = c[counts::Channels] ? c[counts::Channels] : int32_t(channels.size());
        c[counts::ScanLists] = int32_t(scanLists.size());
        c[counts::OldList52] = int32_t(legacy52.size());
        // Both kinds of group share this count, and GroupCallS_Ext picks one form for all of them,
        // so a test fills just one of the two vectors.
        c[counts::GroupLists] = int32_t(oldGroups.size() + groups.size());
        for (int32_t v : c)
            AppendInt32(out, v);
        for (const ChannelData& r : channels)
            AppendRecord(out, ChannelDataFileForm(), r, "CP1252");
        for (const ScanList& r : scanLists)
            AppendRecord(out, ScanListFileForm(), r, "CP1252");
        out += contacts;
        out += rxContacts;
        for (const OldRecord52& r : legacy52)
            AppendRecord(out, OldRecord52FileForm(), r, "CP1252");
        for (const OldRecord8& r : legacy8)
            AppendRecord(out, OldRecord8FileForm(), r, "CP1252");
        for (const OldGCall_List& r : oldGroups)
            AppendRecord(out, OldGroupListFileForm(), r, "CP1252");
        for (const GCall_List& r : groups)
            AppendRecord(out, GroupListFileForm(), r, "CP1252");
        for (const EMG_Codes& r : tail.EMG_Codes)
            AppendRecord(out, EmgCodeFileForm(), r, "CP1252");
        for (double f : tail.AutoRepFreqs) {
            char b[8];
            recordbytes::putNumber(b, f);
            out.append(b, 8);
        }
        for (const Tone2_Decode& r : tail.Tone2_Decode)
            AppendRecord(out, Tone2DecodeFileForm(), r, "CP1252");
        AppendRecord(out, ToneTipFileForm(), tail.ToneTip, "CP1252");
        // putText writes into memory that must already exist, so the 32 bytes are appended first.
        // The address is taken after that, because growing the array may move its data.
        const qsizetype gps = out.size();
        out.append(32, '\0');
        recordbytes::putText(tail.GpsExampleText.ch.data(), 32, out.data() + gps, 32, "CP1252");
        AppendRecord(out, OptionalExFileForm(), tail.Optional_Ex, "CP1252");
        return out;
    }
};

class FilesOldLayout : public ::testing::Test {
protected:
    void SetUp() override {
        Defaults();
        ParseModelBandText(program);
    }

    // Calls the loader of the older layout directly, without the file type check of
    // ReadCodeplugFile. The recorder lives as long as the call and takes what is reported
    // meanwhile.
    static OpenedFile Open(const QByteArray& file) {
        test::ReportRecorder quiet;
        return ReadOldLayoutFile(file, "CP1252");
    }

    // Needed by ReadCodeplugFile alone; files loaded through Open do without it.
    ProgramState program;
};

// Received contacts enough for a packed block well above 200,000 bytes.
std::vector<Contacts> ManyContacts(int n) {
    // The IDs run from 1 to n, so in a counted file contact i of the list belongs in slot i. Code
    // and name differ from one contact to the next, which lets a test tell which one arrived.
    std::vector<Contacts> list(std::size_t(n), Defaults().RxContacts[0]);
    for (int i = 0; i < n; ++i) {
        Contacts& c = list[std::size_t(i)];
        c.ID = i + 1;
        c.Valid = 1;
        c.Code = 3000000 + i;
        c.Name.set(u"Received %1"_s.arg(i + 1));
        c.City.set(u"Somewhere"_s);
    }
    return list;
}

// Fills nearly every part of a counted file and looks for each value in its slot. The parts near
// the end matter most: they come out right only if everything before them was read with its exact
// length.
TEST_F(FilesOldLayout, CountedFileLoadsIntoItsSlots) {
    CountedFile f;
    f.header.option.Beep = 3;
    f.header.option.Scan_Pri_Current = 0;
    // The text sits in UncodeTones_Reserved while UncodeTones2 is empty. After loading,
    // UncodeTones2 must hold the "123".
    f.header.Tone5Data.UncodeTones2.setNulEmpty();
    f.header.Tone5Data.UncodeTones_Reserved.set(u"123"_s);
    // IDs with gaps, stored side by side: they must load into slots 2 and 6 and leave slots 0 and
    // 1 unused. Filling the slots in file order would fail here.
    f.channels = {Channel(3, 145.5), Channel(7, 433.25)};
    ScanList scan = Defaults().ScanList[0];
    scan.ID = 2;
    scan.Valid = 1;
    // One priority channel of 0 and one of 5, since the raising by one spares 0: they load as 0
    // and 6.
    scan.Scn_PriorityCH1 = 0;
    scan.Scn_PriorityCH2 = 5;
    f.scanLists = {scan};
    Contacts friendA = ManyContacts(1)[0];
    friendA.ID = 42; // unpacked into slot 0, then moved to slot 41
    f.contacts = CountedFile::block({friendA});
    f.counts[counts::Contacts] = 1;
    const std::vector<Contacts> rx = ManyContacts(9000);
    f.rxContacts = CountedFile::block(rx);
    // The 4 is the length in front of the packed bytes, so the block itself exceeds 200,000 bytes.
    ASSERT_GT(f.rxContacts.size(), 200000 + 4);
    f.counts[counts::RxContacts] = 9000;
    for (int i = 0; i < 3; ++i) {
        OldRecord52 r{};
        r.ID = 10 + i;
        r.Valid = 1;
        r.DataLength = 6;
        f.legacy52.push_back(r);
        f.legacy8.push_back({int16_t(20 + i), {uint8_t(i), 1, 2, 3, 4, 5}});
    }
    OldGCall_List g{};
    g.ID = 1;
    g.Valid = 1;
    g.G_Name.set(u"Old group"_s);
    g.G_Count = 2;
    g.G_Call = {4, 9};
    f.oldGroups = {g};
    f.tail.EMG_Codes[0] = {11, 22};
    f.tail.AutoRepFreqs[0] = 5.5;
    f.tail.GpsExampleText.set(u"GPS text"_s);
    f.tail.Optional_Ex.StartZone1 = 9;

    const QByteArray file = f.bytes();
    // A file that happened to have this very length would be read with the other header form, and
    // the checks below would fail for no visible reason.
    ASSERT_EQ(file.size() == OldExHeaderFileLength, false);
    const OpenedFile opened = Open(file);
    ASSERT_TRUE(opened.ok) << DescribeBodyError(opened.bodyError).toStdString();
    const Codeplug& cp = *opened.image;

    EXPECT_EQ(opened.band, 2);
    EXPECT_EQ(cp.CodeplugSettings.option.Beep, 3);
    EXPECT_EQ(cp.CodeplugSettings.Tone5Data.UncodeTones2.text(), u"123"_s);
    EXPECT_EQ(cp.ChannelData[2].RX_Fre, 145.5);
    EXPECT_EQ(cp.ChannelData[6].Name.text(), u"CH 7"_s);
    EXPECT_EQ(cp.ChannelData[0].Valid, 0);
    EXPECT_EQ(cp.ChannelData[1].Valid, 0);
    EXPECT_EQ(cp.ChannelData[6].ID, 7);
    // Priority channels of files before the second fixed choice move up by one.
    EXPECT_EQ(cp.ScanList[1].Scn_PriorityCH1, 0);
    EXPECT_EQ(cp.ScanList[1].Scn_PriorityCH2, 6);
    EXPECT_EQ(cp.Contacts[41].Valid, 1);
    EXPECT_EQ(cp.Contacts[41].Code, friendA.Code);
    // Moving the contact must also clear the slot it was unpacked into, or it would appear twice.
    EXPECT_EQ(cp.Contacts[0].Valid, 0);
    // The whole received-contact block is read, also past its first 200,000 bytes, and
    // everything after it is read from its own offset.
    EXPECT_EQ(cp.RxContacts[8999].Valid, 1);
    EXPECT_EQ(cp.RxContacts[8999].Name.text(), u"Received 9000"_s);
    EXPECT_EQ(cp.RxContacts[9000].Valid, 0);
    EXPECT_EQ(cp.OldList52[11].Valid, 1); // ID 12, the third of three 52-byte records
    EXPECT_EQ(cp.OldList8[11].Count, 22); // and the third of the 8-byte records after them
    EXPECT_EQ(cp.OldList8[11].Data[0], 2);
    EXPECT_EQ(cp.GCall_List[0].G_Name.text(), u"Old group"_s);
    EXPECT_EQ(cp.GCall_List[0].G_Count, 2);
    EXPECT_EQ(cp.GCall_List[0].G_Call[1], 9);
    // Members past the count of 2 load as -1.
    EXPECT_EQ(cp.GCall_List[0].G_Call[2], -1);
    EXPECT_EQ(cp.EMG_Codes[0].Code_E, 22);
    EXPECT_EQ(cp.AutoRepFreqs[0], 5.5);
    EXPECT_EQ(cp.GpsExampleText.text(), u"GPS text"_s);
    EXPECT_EQ(cp.Optional_Ex.StartZone1, 9);
}

TEST_F(FilesOldLayout, FlagsChooseTheStoredForms) {
    // Whole contact records, current group records, priority channels as stored.
    CountedFile f;
    option& o = f.header.option;
    o.Contact_Compression = 0;
    o.RX_Contact_Compression = 0;
    o.Scan_Pri_Current = 1;
    Contacts c = ManyContacts(1)[0];
    c.ID = 5;
    f.contacts = RecordBytes(ContactFileForm(), c, "CP1252");
    f.counts[counts::Contacts] = 1;
    // With the flag at 0 and a count of 0 this part takes no bytes at all. The empty packed block
    // from the constructor would be left over and shift the parts after it.
    f.rxContacts.clear();
    ScanList scan = Defaults().ScanList[0];
    scan.ID = 1;
    scan.Valid = 1;
    scan.Scn_PriorityCH2 = 5;
    f.scanLists = {scan};
    QByteArray file = f.bytes();
    OpenedFile opened = Open(file);
    ASSERT_TRUE(opened.ok) << DescribeBodyError(opened.bodyError).toStdString();
    EXPECT_EQ(opened.image->Contacts[4].Name.text(), u"Received 1"_s);
    EXPECT_EQ(opened.image->ScanList[0].Scn_PriorityCH2, 5);

    // Current group records (300 bytes) in place of the older ones.
    o.GroupCallS_Ext = 1;
    // `o` refers to the header inside f, so the changed flag is written by the next call of
    // bytes(). The scan list and the contact stay in the file and now stand before a group of the
    // other form.
    GCall_List g = Defaults().GCall_List[0];
    g.ID = 2;
    g.Valid = 1;
    // More members than an older group record takes, where 15 are already refused.
    g.G_Count = 20;
    g.G_Call[19] = 77;
    f.groups = {g};
    opened = Open(f.bytes());
    ASSERT_TRUE(opened.ok) << DescribeBodyError(opened.bodyError).toStdString();
    EXPECT_EQ(opened.image->GCall_List[1].G_Count, 20);
    EXPECT_EQ(opened.image->GCall_List[1].G_Call[19], 77);
}

// Stores the same settings at the exact length, one byte above it and one byte below it. Of these
// three, the exact length alone gets the ex header form.
TEST_F(FilesOldLayout, TheFileLengthChoosesTheHeaderForm) {
    CountedFile f;
    f.header.option.Beep = 3;
    f.channels = {Channel(1, 146.0)};
    QByteArray file = f.bytes(true);
    file.append(OldExHeaderFileLength - file.size(), '\0'); // nothing after the body is read
    ASSERT_EQ(file.size(), OldExHeaderFileLength);
    OpenedFile opened = Open(file);
    ASSERT_TRUE(opened.ok) << DescribeBodyError(opened.bodyError).toStdString();
    EXPECT_EQ(opened.image->CodeplugSettings.option.Beep, 3);
    EXPECT_EQ(opened.image->ChannelData[0].RX_Fre, 146.0);
    // Releases the loaded codeplug before the next file is opened. Assigning directly would keep
    // both large images in memory until the new one is complete.
    opened = {};

    // One byte more: the plain header is read from the same bytes, which do not hold it.
    file.append('\0');
    opened = Open(file);
    // A header read in the wrong form may be refused or may yield other settings, and either is
    // accepted. What must not happen is a successful load with the stored Beep value. The image is
    // looked at only when the load went well.
    EXPECT_FALSE(opened.ok && opened.image->CodeplugSettings.option.Beep == 3);
    opened = {};

    // The plain form of the same file, one byte short of the length.
    QByteArray plain = f.bytes(false);
    plain.append(OldExHeaderFileLength - 1 - plain.size(), '\0');
    opened = Open(plain);
    ASSERT_TRUE(opened.ok) << DescribeBodyError(opened.bodyError).toStdString();
    EXPECT_EQ(opened.image->CodeplugSettings.option.Beep, 3);
}

// With File_Optimization 0 the header is followed by the complete lists, without a count table,
// and a record's position alone gives its slot. The last slots are checked as well, since they
// show that no list was read too short or too long.
TEST_F(FilesOldLayout, WholeListFileReadsEverySlot) {
    auto cp = std::make_unique<Codeplug>(Defaults());
    CodeplugSettings header = OwnHeader();
    header.option.File_Optimization = 0;
    // Stored as 0 but expected as 1 below: the loader switches this option on for such a file.
    header.option.ContactOutSetEn = 0;
    header.option.Scan_Pri_Current = 0;       // the counted path alone raises priority channels
    cp->ChannelData[10] = Channel(99, 439.5); // stored slot wins over the stored ID
    cp->ScanList[3].Scn_PriorityCH1 = 5;
    cp->RxContacts[499999] = ManyContacts(1)[0];
    cp->OldList8[49999] = {3, {9, 8, 7, 6, 5, 4}};
    QByteArray file = RecordBytes(OldHeaderForm(), header, "CP1252");
    // Appends a whole list, unused slots included. The order of the calls below is the layout of
    // the file and can't be changed freely.
    auto all = [&file](const auto& form, const auto& list) {
        for (const auto& r : list)
            AppendRecord(file, form, r, "CP1252");
    };
    all(ChannelDataFileForm(), cp->ChannelData);
    all(SelfCodeDataFileForm(), cp->SelfCodeData);
    all(ZoneFileForm(), cp->zones);
    all(ScanListFileForm(), cp->ScanList);
    all(CommunicationUnitFileForm(), cp->CommunicationUnit);
    all(ContactFileForm(), cp->Contacts);
    all(ContactFileForm(), cp->RxContacts);
    all(OldRecord28FileForm(), cp->OldList28_1);
    all(OldRecord28FileForm(), cp->OldList28_2);
    all(OldRecord28FileForm(), cp->OldList28_3);
    for (const auto* sms : {&cp->OldSMS_1, &cp->OldSMS_2, &cp->OldSMS_3, &cp->SMSData})
        all(SmsFileForm(), *sms);
    all(FmFileForm(), cp->Fmdata);
    all(OldRecord52FileForm(), cp->OldList52);
    all(OldRecord8FileForm(), cp->OldList8);
    OldGCall_List g{};
    // The codeplug has only the current kind of group list, so the 250 older records of this
    // layout are written separately, all alike.
    g.ID = 1;
    g.Valid = 1;
    g.G_Count = 1;
    g.G_Call[0] = 6;
    for (int i = 0; i < 250; ++i)
        AppendRecord(file, OldGroupListFileForm(), g, "CP1252");
    for (int i = 0; i < 250; ++i) {
        char b[8];
        // A different value for each slot, from 1.5 up to 250.5 in slot 249, so a shifted read is
        // noticed.
        recordbytes::putNumber(b, 1.5 + i);
        file.append(b, 8);
    }
    all(Tone2DecodeFileForm(), cp->Tone2_Decode);
    cp.reset();

    OpenedFile opened = Open(file);
    ASSERT_TRUE(opened.ok) << DescribeBodyError(opened.bodyError).toStdString();
    const Codeplug& got = *opened.image;
    EXPECT_EQ(got.ChannelData[10].RX_Fre, 439.5);
    EXPECT_EQ(got.ChannelData[10].ID, 99);
    EXPECT_EQ(got.ScanList[3].Scn_PriorityCH1, 5);
    EXPECT_EQ(got.RxContacts[499999].Name.text(), u"Received 1"_s);
    EXPECT_EQ(got.OldList8[49999].Data[5], 4);
    EXPECT_EQ(got.GCall_List[249].G_Call[0], 6);
    EXPECT_EQ(got.AutoRepFreqs[249], 250.5);
    EXPECT_EQ(got.CodeplugSettings.option.ContactOutSetEn, 1);
    EXPECT_EQ(got.EMG_Codes[3], Defaults().EMG_Codes[3]) << "not in this layout: defaults";
    EXPECT_EQ(got.ToneTip, Defaults().ToneTip);
    opened = {};

    // One missing byte leaves the last record incomplete and must refuse the file. It also proves
    // that the file above held exactly what the loader reads, with nothing to spare.
    file.chop(1);
    opened = Open(file);
    EXPECT_FALSE(opened.ok);
    EXPECT_EQ(opened.bodyError.kind, BodyErrorKind::PastEnd);
}

TEST_F(FilesOldLayout, DamagedFilesAreRefused) {
    // `change` works on the parts before they are written and `cut` on the finished bytes, so a
    // case can give false contents or a short file. `kind` is the failure expected.
    struct Case {
        const char* what;
        std::function<void(CountedFile&)> change;
        std::function<void(QByteArray&)> cut;
        BodyErrorKind kind;
    };
    auto noChange = [](CountedFile&) {};
    auto noCut = [](QByteArray&) {};
    const Case cases[] = {
        {"cut inside the header", noChange, [](QByteArray& b) { b.truncate(5000); },
         BodyErrorKind::PastEnd},
        {"cut inside the fixed parts", noChange, [](QByteArray& b) { b.chop(1); },
         BodyErrorKind::PastEnd},
        {"count beyond the list", [](CountedFile& f) { f.counts[counts::Channels] = 4003; }, noCut,
         BodyErrorKind::BadCount},
        {"stored ID naming no slot", [](CountedFile& f) { f.channels = {Channel(4003, 1)}; }, noCut,
         BodyErrorKind::BadIndex},
        {"older group list of 15 members",
         [](CountedFile& f) {
             // The record is valid except for its member count, so the refusal can only come from
             // the 15.
             OldGCall_List g{};
             g.ID = 1;
             g.Valid = 1;
             g.G_Count = 15;
             f.oldGroups = {g};
         },
         noCut, BodyErrorKind::BadCount},
        {"negative block length", [](CountedFile& f) { f.contacts = CountedFile::block({}, -1); },
         noCut, BodyErrorKind::BadLength},
        {"block longer than the file",
         [](CountedFile& f) { f.rxContacts = CountedFile::block({}, 40000000); }, noCut,
         BodyErrorKind::BadLength},
    };
    for (const Case& c : cases) {
        // A new file for each case keeps the damage of one from reaching the next.
        CountedFile f;
        c.change(f);
        QByteArray file = f.bytes();
        c.cut(file);
        const OpenedFile opened = Open(file);
        EXPECT_FALSE(opened.ok) << c.what;
        EXPECT_FALSE(opened.image) << c.what;
        EXPECT_EQ(opened.bodyError.kind, c.kind) << c.what;
        // The message is the same for every kind of damage; the exact cause is found in bodyError
        // alone.
        EXPECT_EQ(opened.message, GetLanguageText("OTHER", 99113)) << c.what;
    }
}

TEST_F(FilesOldLayout, HeadersOfOtherModelsOrVersionsGoToTheSiblingPath) {
    struct Case {
        const char* model;
        const char* version;
        // The answer of CheckFileModelVer: 0 for an accepted pair, 1 for another model, 2 for the
        // right model with another version. The model is judged first, so K506TRE with V102 gives
        // 1, and case counts, so hrx-5n3 gives 1 too.
        int check;
    };
    const Case cases[] = {
        {"HRX-5N3", "V100", 0}, {"HRX-5N3", "V101", 0}, {"HRX-5N3", "V102", 2},
        {"K506TRE", "V102", 1}, {"hrx-5n3", "V100", 1},
    };
    for (const Case& c : cases) {
        // The model is passed with a NUL and two blanks behind it, which must not affect the
        // comparison.
        EXPECT_EQ(CheckFileModelVer(QString::fromLatin1(c.model) + QChar(0) + u"  "_s,
                                    QString::fromLatin1(c.version)),
                  c.check)
            << c.model << " " << c.version;
        CountedFile f;
        f.header.Model.set(QString::fromLatin1(c.model));
        f.header.Version.set(QString::fromLatin1(c.version));
        auto image = std::make_unique<Codeplug>(Defaults());
        const OldLayoutResult r = LoadOldLayoutFile(f.bytes(), "CP1252", *image);
        // The loader doesn't distinguish a wrong model from a wrong version: the answers 1 and 2
        // both become OtherModel.
        EXPECT_EQ(r.outcome, c.check == 0 ? OldLayoutOutcome::Loaded : OldLayoutOutcome::OtherModel)
            << c.model << " " << c.version;
    }
}

// Goes through ReadCodeplugFile, as opening a file does, to show that a file without a tag is
// recognised and passed to this loader. Channel 5 in slot 4 proves that its records were read.
TEST_F(FilesOldLayout, TheOpenPathSendsUntaggedFilesHere) {
    CountedFile f;
    f.channels = {Channel(5, 147.0)};
    const QByteArray file = f.bytes();
    ASSERT_EQ(GetFileType(file, "CP1252").type, FileType::OlderLayout);
    const OpenedFile opened = ReadCodeplugFile(file, "CP1252", program);
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    EXPECT_EQ(opened.image->ChannelData[4].RX_Fre, 147.0);

    // The version stays V101, so the model alone causes the refusal. The caller gets the same
    // message as for a damaged file.
    f.header.Model.set(u"K506TRE"_s);
    const OpenedFile sibling = ReadCodeplugFile(f.bytes(), "CP1252", program);
    EXPECT_FALSE(sibling.ok);
    EXPECT_EQ(sibling.message, GetLanguageText("OTHER", 99113));
}

} // namespace
} // namespace hrx
