#include "files/container.h"

#include "files/bodylayout.h"
#include "files/changes.h"
#include "files/packedcontacts.h"

#include "codeplugpair.h"
#include "filestesthelpers.h"
#include "support/addresslimit.h"
#include "support/filesizelimit.h"
#include "support/oddfiles.h"
#include "support/stubsibling.h"

#include "core/services/language.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <new>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::FromHex;
using test::Hex;

QString unknownFileText() {
    return GetLanguageText("OTHER", 99113);
}

QString saveFailedText() {
    return ProgramText(1030);
}

// The 14-byte body header: model, band code, layout version.
QByteArray Header(const char* model = "HRX-5N3", int band = 2, const char* version = "V100") {
    BodyWriter w("CP1252");
    w.File_Set_Byte_Data_Str(QString::fromLatin1(model), 8, 0);
    w.File_Set_Int(int16_t(band), 2);
    w.File_Set_Byte_Data_Str(QString::fromLatin1(version), 4, 0);
    return w.bytes();
}

TEST(FilesContainer, IsTagBodyTagWithTheLengthInBetween) {
    const QByteArray body = Header() + FromHex("AA BB");
    const QByteArray file = BuildContainer(OwnFileTag, body);
    EXPECT_EQ(file.size(), 14 + body.size());
    EXPECT_EQ(Hex(file), u"56 31 33 32 31 10 00 00 00 48 52 58 2D 35 4E 33 00 02 00 56 31 30 30 "
                         u"AA BB 56 31 33 32 31"_s);
}

TEST(FilesContainer, VersionTags) {
    struct Case {
        const char* tag;
        int old; // IsOldFileTag
        VersionGate gate;
    };
    const Case cases[] = {
        {"V1321", 0, VersionGate::Accepted},      {"V1231", 0, VersionGate::Accepted},
        {"V1290", 0, VersionGate::Accepted},      {"V1230", 0, VersionGate::Refused},
        {"V1220", 0, VersionGate::Refused},       {"V1322", 0, VersionGate::Refused},
        {"V0001", 0, VersionGate::Refused},       {"V12.5", 0, VersionGate::Refused},
        {"X1321", 1, VersionGate::NotVersionTag}, {"v1321", 1, VersionGate::NotVersionTag},
        {"V13a1", 1, VersionGate::NotVersionTag}, {"V132", 1, VersionGate::NotVersionTag},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOldFileTag(c.tag), c.old) << c.tag;
        QString message;
        EXPECT_EQ(IsFileData_Ver(c.tag, &message), c.gate) << c.tag;
        EXPECT_EQ(message.isEmpty(), c.gate != VersionGate::Refused) << c.tag;
    }
    EXPECT_EQ(AcceptedFileTagValue("V1290"), 1290);
    EXPECT_EQ(FileVersionErrorText("V1230"),
              u"IsFileData_Ver_Error!\r\nSoft FileVersion:V1321\r\nOpen FileVersion:V1230"_s);
}

TEST(FilesContainer, GateOfAnotherNewestTag) {
    // A family's gate may reach past this program's newest tag, or stop before it, and name
    // either in its refusal.
    struct Case {
        const char* tag;
        TagGate gate;
        VersionGate want;
        const char* named; // the refusal's "Soft FileVersion"
    };
    const Case cases[] = {
        {"V1323", {1323, 1323}, VersionGate::Accepted, nullptr},
        {"V1324", {1323, 1323}, VersionGate::Refused, "V1323"},
        {"V1261", {.newest = 1260}, VersionGate::Refused, "V1321"},
        {"V1230", {1323, 1323}, VersionGate::Refused, "V1323"},
        {"X1300", {1323, 1323}, VersionGate::NotVersionTag, nullptr},
    };
    for (const Case& c : cases) {
        QString message;
        EXPECT_EQ(IsFileData_Ver(c.tag, c.gate, &message), c.want) << c.tag;
        const QString want = c.named ? u"IsFileData_Ver_Error!\r\nSoft FileVersion:"_s +
                                           QLatin1StringView(c.named) + u"\r\nOpen FileVersion:"_s +
                                           QLatin1StringView(c.tag)
                                     : QString();
        EXPECT_EQ(message, want) << c.tag;
    }
    EXPECT_EQ(AcceptedFileTagValue("V1323", 1323), 1323);
    EXPECT_EQ(AcceptedFileTagValue("V1323"), -1);
}

TEST(FilesContainer, RecognisesTheKindOfFile) {
    const QByteArray own = BuildContainer(OwnFileTag, Header() + FromHex("01"));
    struct Case {
        const char* what;
        QByteArray file;
        FileType type;
        QString message;
    };
    const Case cases[] = {
        {"own file", own, FileType::Own, {}},
        {"bytes after the trailing tag", own + "junk", FileType::Own, {}},
        {"oldest tag", BuildContainer("V1231", Header()), FileType::Own, {}},
        {"tag V1230", BuildContainer("V1230", Header()), FileType::Refused,
         FileVersionErrorText("V1230")},
        {"tag V1322", BuildContainer("V1322", Header()), FileType::Refused,
         FileVersionErrorText("V1322")},
        {"last byte cut off", own.chopped(1), FileType::Refused, unknownFileText()},
        {"trailing tag differs", own.chopped(1) + "2", FileType::Refused, unknownFileText()},
        {"no version tag", FromHex("00 01 02 03 04 05"), FileType::OlderLayout, {}},
        {"another model", BuildContainer(OwnFileTag, Header("K4N3TR")), FileType::OtherModel, {}},
        {"own model, other layout version",
         BuildContainer(OwnFileTag, Header("HRX-5N3", 2, "V102")),
         FileType::OtherModel,
         {}},
        {"layout version V101",
         BuildContainer(OwnFileTag, Header("HRX-5N3", 2, "V101")),
         FileType::Own,
         {}},
        {"body shorter than its header", BuildContainer(OwnFileTag, FromHex("01 02")),
         FileType::Refused, unknownFileText()},
        {"negative length", QByteArray("V1321") + FromHex("FF FF FF FF") + "V1321",
         FileType::Refused, unknownFileText()},
        {"length beyond the file",
         QByteArray("V1321") + FromHex("FF FF FF 7F") + Header() + "V1321", FileType::Refused,
         unknownFileText()},
        {"shorter than a tag", QByteArray("V13"), FileType::Refused, unknownFileText()},
    };
    for (const Case& c : cases) {
        const FileRecognition r = GetFileType(c.file, "CP1252");
        EXPECT_EQ(r.type, c.type) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
    const FileRecognition r = GetFileType(own, "CP1252");
    EXPECT_EQ(r.model, u"HRX-5N3"_s);
    EXPECT_EQ(r.band, 2);
    EXPECT_EQ(r.modelVersion, u"V100"_s);
    EXPECT_EQ(r.body.size(), 15);
}

TEST(FilesContainer, EveryCutOfAFileIsRefusedBeforeItsBodyIsRead) {
    const QByteArray own = BuildContainer(OwnFileTag, Header() + FromHex("01 02 03"));
    for (qsizetype len = 0; len < own.size(); ++len) {
        const OpenedFile opened = ReadCodeplugFile(own.left(len), "CP1252", BandLimits{});
        EXPECT_FALSE(opened.ok) << len;
        EXPECT_FALSE(opened.image) << len;
        EXPECT_EQ(opened.message, unknownFileText()) << len;
    }
    // Whole, the container hands its three body bytes to the body parser, which refuses them.
    const OpenedFile opened = ReadCodeplugFile(own, "CP1252", BandLimits{});
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.image);
    EXPECT_EQ(opened.bodyError.kind, BodyErrorKind::PastEnd);
    EXPECT_EQ(opened.message, u"Get_FileData_Ver_Error\r\nWhere: section 1, 5Tone settings\r\n"
                              u"Offset: 17\r\nField: UncodeToneCount"_s);
}

// ---- The open and save paths, with a small stand-in body ----

// Header, channel 10's name, the two ring options and the height unit.
BodyError FakeBody(Codeplug& image, const PackOptions& options, QByteArray& body) {
    if (image.ChannelData[10].Name.text() == u"TOO MANY"_s)
        return {BodyErrorKind::TooLarge, 0, "NXDN received contacts"};
    BodyWriter w("CP1252");
    const CodeplugSettings& s = image.CodeplugSettings;
    w.put(form::F(8), s.Model.text());
    w.File_Set_Int(s.Band, 2);
    w.put(form::F(4), s.Version.text());
    w.put(form::T(16), image.ChannelData[10].Name.text());
    w.setByteOf(s.option.MsgRing);
    w.setByteOf(s.option.CallRing);
    w.setByteOf(image.APRS_Information.highunit);
    w.setByteOf(options.nxdnEnabled ? 1 : 0);
    image.Optional_Ex.isNXDN = options.nxdnEnabled ? 1 : 0; // the save's repair of the image
    body = w.take();
    return w.error();
}

BodyError FakePack(Codeplug& image, const PackOptions& options, BodySink& sink) {
    QByteArray body;
    const BodyError e = FakeBody(image, options, body);
    if (e.ok()) sink.put(body);
    return e;
}

// Stand-ins for a packer and a parser that cannot handle the codeplug at all.
BodyError RefusingPack(Codeplug&, const PackOptions&, BodySink&) {
    return {BodyErrorKind::Unsupported, 0, "stand-in"};
}
BodyError RefusingParse(QByteArrayView, int, int, const QByteArray&, Codeplug&, BodyExtras&) {
    return {BodyErrorKind::Unsupported, 0, "stand-in"};
}

BodyError FakeParse(QByteArrayView body, int tagValue, int, const QByteArray& codePage,
                    Codeplug& image, BodyExtras& extras) {
    BodyReader r(body, codePage);
    CodeplugSettings& s = image.CodeplugSettings;
    s.Model.set(r.takeText(form::F(8)));
    s.Band = r.File_Get_Int(2);
    s.Version.set(r.takeText(form::F(4)));
    image.ChannelData[10].Valid = 1;
    image.ChannelData[10].Name.set(r.takeText(form::T(16)));
    s.option.MsgRing = r.File_Get_Byte();
    s.option.CallRing = r.File_Get_Byte();
    image.APRS_Information.highunit = r.File_Get_Byte();
    image.Optional_Ex.isNXDN = r.File_Get_Byte();
    image.ARC4s[0].isshowdata = 1;
    // A zone with a repeated member, which the open path cleans in both copies.
    image.zones[5].Valid = 1;
    image.zones[5].CH_Count = 2;
    image.zones[5].CH_Index[0] = 3;
    image.zones[5].CH_Index[1] = 3;
    if (tagValue >= 1318) extras.nxdnEnabled = image.Optional_Ex.isNXDN == 1;
    extras.heightUnit = image.APRS_Information.highunit;
    if (r.ok() && image.ChannelData[10].Name.text() == u"BAD"_s) r.fail(BodyErrorKind::BadIndex);
    if (r.ok() && !r.atEnd()) r.fail(BodyErrorKind::TrailingBytes);
    return r.error();
}

class FilesOpenSavePaths : public test::CodeplugPair {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file of the stand-in body whose channel 10 is called `name`.
    static QByteArray FakeFile(const QString& name, const char* tag = OwnFileTag) {
        auto image = std::make_unique<Codeplug>();
        image->CodeplugSettings.Model.set(u"HRX-5N3"_s);
        image->CodeplugSettings.Band = 2;
        image->CodeplugSettings.Version.set(u"V100"_s);
        image->ChannelData[10].Name.set(name);
        image->CodeplugSettings.option.MsgRing = 3;
        image->CodeplugSettings.option.CallRing = 2;
        image->APRS_Information.highunit = 1;
        QByteArray body;
        FakeBody(*image, {false, true}, body);
        return BuildContainer(tag, body);
    }

    // Marks both copies so that a refused open is seen to leave them as they were.
    void markCodeplugs() {
        cur().ChannelData[30].Valid = 1;
        cur().ChannelData[30].Name.set(u"Working"_s);
        pre().ChannelData[30].Valid = 1;
        pre().ChannelData[30].Name.set(u"Image"_s);
    }
    void expectMarksKept(const char* what) {
        EXPECT_EQ(cur().ChannelData[30].Name.text(), u"Working"_s) << what;
        EXPECT_EQ(pre().ChannelData[30].Name.text(), u"Image"_s) << what;
        EXPECT_TRUE(IsDataChanged(cur(), pre())) << what;
    }

    QTemporaryDir dir_;
};

TEST_F(FilesOpenSavePaths, SaveWritesTheWholeContainerAndThenTakesItAsTheFileImage) {
    test::ReportRecorder rec;
    // The default codeplug leaves the NXDN switch copy as it finds it: a test before this one
    // may have packed the working copy with the switch on.
    cur().Optional_Ex.isNXDN = 0;
    cur().ChannelData[10].Valid = 1;
    cur().ChannelData[10].Name.set(u"Saved"_s);
    // No file keeps the NXDN group contacts: the file image keeps its own.
    cur().GroupContact[0].Code = 7;
    pre().GroupContact[0].Code = 5;
    ASSERT_TRUE(IsDataChanged(cur(), pre()));
    const QString file = path(u"a.rdt"_s);

    ASSERT_TRUE(SaveFileData(file, cur(), pre(), PackOptions{false, true}, FakePack));

    const QByteArray bytes = read(file);
    const qsizetype n = bytes.size() - 14;
    EXPECT_EQ(bytes.left(5), "V1321");
    EXPECT_EQ(bytes.mid(5, 4), QByteArray(1, char(n)) + QByteArray(3, '\0'));
    EXPECT_EQ(bytes.mid(9 + n), "V1321");
    EXPECT_EQ(bytes.mid(9, 8), QByteArray("HRX-5N3") + '\0');
    EXPECT_EQ(rec.messages, QStringList{u"File saved."_s});
    EXPECT_FALSE(IsDataChanged(cur(), pre()));
    EXPECT_EQ(pre().Optional_Ex.isNXDN, 1); // the packer's repair reached the file image
    EXPECT_EQ(cur().Optional_Ex.isNXDN, 0); // and not the working copy
    EXPECT_EQ(pre().ChannelData[10].Name.text(), u"Saved"_s);
    EXPECT_EQ(pre().GroupContact[0].Code, 5);
    EXPECT_EQ(cur().GroupContact[0].Code, 7);

    // A shorter save leaves nothing of the longer file behind.
    cur().ChannelData[10].Name.set(u"S"_s);
    ASSERT_TRUE(SaveFileData(file, cur(), pre(), PackOptions{}, FakePack));
    EXPECT_EQ(read(file).size(), bytes.size() - 4);
}

// The received contacts are packed from the working copy's own list, lent for the packing.
TEST_F(FilesOpenSavePaths, TheSavePacksTheReceivedContactsAndGivesTheFileImageTheirSavedState) {
    test::ReportRecorder rec;
    cur().RxContacts[4].Valid = 1;
    cur().RxContacts[4].Name.set(u"Rx"_s);
    const QString file = path(u"rx.rdt"_s);
    const BodyPacker rxName = [](Codeplug& image, const PackOptions&, BodySink& body) {
        body.put(image.RxContacts[4].Name.text().toLatin1());
        return BodyError{};
    };
    ASSERT_TRUE(SaveFileData(file, cur(), pre(), PackOptions{}, rxName));
    EXPECT_EQ(read(file).mid(9, 2), "Rx");
    EXPECT_EQ(cur().RxContacts[4].Name.text(), u"Rx"_s);
    EXPECT_FALSE(IsDataChanged(cur(), pre()));

    cur().RxContacts[4].Name.set(u"Later"_s);
    const BodyPacker throwing = [](Codeplug&, const PackOptions&, BodySink&) -> BodyError {
        throw std::bad_alloc();
    };
    EXPECT_THROW(SaveFileData(file, cur(), pre(), PackOptions{}, throwing), std::bad_alloc);
    EXPECT_EQ(cur().RxContacts[4].Name.text(), u"Later"_s) << "the lent list came back";
    EXPECT_EQ(pre().RxContacts[4].Name.text(), u"Rx"_s);

    ASSERT_TRUE(SaveFileData(file, cur(), pre(), PackOptions{}, rxName));
    EXPECT_EQ(pre().RxContacts[4].Name.text(), u"Later"_s);
    EXPECT_FALSE(IsDataChanged(cur(), pre()));

    // The lists are compared in parts side by side: a change in any part, at either end of
    // it, reaches the file image.
    constexpr int Quarter = RxContactCount / 4;
    for (const int p :
         {0, Quarter - 1, Quarter, 2 * Quarter, 3 * Quarter - 1, RxContactCount - 1}) {
        cur().RxContacts[p].Valid = 1;
        cur().RxContacts[p].Code = 1000 + p;
        ASSERT_TRUE(SaveFileData(file, cur(), pre(), PackOptions{}, rxName)) << p;
        EXPECT_EQ(pre().RxContacts[p].Code, 1000 + p) << p;
        EXPECT_FALSE(IsDataChanged(cur(), pre())) << p;
    }
}

// The blocks of the lists the stand-in packer below was given.
struct PackedBlocks {
    const void* channels = nullptr;
    const void* contacts = nullptr;
    const void* groupLists = nullptr;
};
PackedBlocks Packed;

BodyError BlockNotingPack(Codeplug& image, const PackOptions& options, BodySink& sink) {
    Packed = {image.ChannelData.first(1), image.RxContacts.first(1), image.GCall_List.first(1)};
    return FakePack(image, options, sink);
}

// No second copy of the codeplug: the image packed holds the working copy's own lists, lent
// to it, and copies of only the lists a packer repairs.
TEST_F(FilesOpenSavePaths, TheSavePacksTheWorkingListsThemselves) {
    test::ReportRecorder rec;
    const void* channels = cur().ChannelData.first(1);
    const void* contacts = cur().RxContacts.first(1);
    const void* groupLists = cur().GCall_List.first(1);
    ASSERT_TRUE(SaveFileData(path(u"lent.rdt"_s), cur(), pre(), PackOptions{}, BlockNotingPack));
    EXPECT_EQ(Packed.channels, channels);
    EXPECT_EQ(Packed.contacts, contacts);
    EXPECT_NE(Packed.groupLists, groupLists);
    EXPECT_EQ(cur().ChannelData.first(1), channels) << "the lists came back";
    EXPECT_EQ(cur().RxContacts.first(1), contacts);
    EXPECT_EQ(cur().GCall_List.first(1), groupLists);
    EXPECT_EQ(rec.messages, QStringList{u"File saved."_s});
}

// A save that finds no memory for the copies the file image is to take fails before the file
// is written: the earlier file, the working copy and the file image are as they were.
TEST_F(FilesOpenSavePaths, ASaveWithoutTheMemoryForTheFileImageChangesNothing) {
    const QString file = path(u"memory.rdt"_s);
    write(file, "earlier content");
    auto working = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*working);
    auto image = std::make_unique<Codeplug>(*working);
    // The file image has no block for the received contacts, of about 100 MB.
    working->RxContacts[4].Valid = 1;
    working->RxContacts[4].Code = 44;
    working->ChannelData[10].Valid = 1;
    working->ChannelData[10].Name.set(u"Not saved"_s);
    const std::string found = test::InChildWithAddressBudget(48 << 20, [&]() -> std::string {
        test::ReportRecorder rec;
        try {
            SaveFileData(file, *working, *image, PackOptions{}, FakePack);
            return "the save found the memory";
        } catch (const std::bad_alloc&) {
        }
        if (!rec.messages.isEmpty()) return "the save reported something";
        if (read(file) != "earlier content") return "the file changed";
        if (QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size() != 1)
            return "a temporary file was left";
        if (working->RxContacts[4].Code != 44 ||
            working->ChannelData[10].Name.text() != u"Not saved"_s)
            return "the working copy changed";
        if (image->RxContacts.touchedRecords() != 0 ||
            image->ChannelData.read(10, [](const ChannelData& c) { return c.Valid; }) != 0)
            return "the file image changed";
        return {};
    });
    EXPECT_EQ(found, "");
}

// An open whose working copy finds no memory for the lists of the file read changes neither
// copy.
TEST_F(FilesOpenSavePaths, AnOpenWithoutTheMemoryForTheWorkingCopyChangesNothing) {
    const QString file = path(u"large.rdt"_s);
    write(file, FakeFile(u"Large"_s));
    // The file's codeplug holds received contacts: a block of about 100 MB, which the working
    // copy has none of.
    const BodyParser withContacts = [](QByteArrayView body, int tagValue, int level,
                                       const QByteArray& codePage, Codeplug& read,
                                       BodyExtras& extras) {
        read.RxContacts[0].Valid = 1;
        return FakeParse(body, tagValue, level, codePage, read, extras);
    };
    auto working = std::make_unique<Codeplug>();
    auto image = std::make_unique<Codeplug>();
    working->ChannelData[30].Name.set(u"Working"_s);
    image->ChannelData[30].Name.set(u"Image"_s);
    const std::string found = test::InChildWithAddressBudget(150 << 20, [&]() -> std::string {
        test::ReportRecorder rec;
        try {
            OpenCodeplugFile(file, *working, *image, false, "CP1252", program, withContacts);
            return "the open found the memory";
        } catch (const std::bad_alloc&) {
        }
        if (!rec.messages.isEmpty()) return "the open reported something";
        if (working->ChannelData[30].Name.text() != u"Working"_s ||
            working->RxContacts.touchedRecords() != 0)
            return "the working copy changed";
        if (image->ChannelData[30].Name.text() != u"Image"_s ||
            image->RxContacts.touchedRecords() != 0)
            return "the file image changed";
        return {};
    });
    EXPECT_EQ(found, "");
}

TEST_F(FilesOpenSavePaths, AFailedSaveKeepsTheEarlierFileAndTheUnsavedState) {
    test::ReportRecorder rec;
    const QString file = path(u"keep.rdt"_s);
    write(file, "earlier content");

    cur().ChannelData[10].Valid = 1;
    cur().ChannelData[10].Name.set(u"TOO MANY"_s);
    EXPECT_FALSE(SaveFileData(file, cur(), pre(), PackOptions{}, FakePack));
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0], saveFailedText() + u"\r\n"_s + file +
                                   u": More records than a codeplug file can hold: NXDN "
                                   u"received contacts."_s);

    cur().ChannelData[10].Name.set(u"Fine"_s);
    EXPECT_FALSE(
        SaveFileData(path(u"no/such/folder/x.rdt"_s), cur(), pre(), PackOptions{}, FakePack));
    EXPECT_EQ(rec.messages.size(), 2);

    EXPECT_FALSE(SaveFileData(file, cur(), pre(), PackOptions{}, RefusingPack));
    EXPECT_EQ(rec.messages.size(), 3);

    EXPECT_EQ(read(file), "earlier content");
    EXPECT_TRUE(IsDataChanged(cur(), pre()));
    EXPECT_FALSE(rec.messages.contains(u"File saved."_s));
}

// A file that cannot be written is named with the system's reason, in a warning; the earlier
// file and the unsaved state stay.
TEST_F(FilesOpenSavePaths, ASaveThatCannotBeWrittenNamesTheFileAndWhy) {
    const BodyPacker large = [](Codeplug&, const PackOptions&, BodySink& body) {
        body.put(QByteArray(64 * 1024, 'x'));
        return BodyError{};
    };
    const QString kept = path(u"kept.rdt"_s);
    write(kept, "earlier content");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder.rdt"_s));
    cur().ChannelData[10].Valid = 1;
    cur().ChannelData[10].Name.set(u"Not written"_s);
    struct Failure {
        const char* what;
        QString file;
        bool diskFull;
        QString reason;
    };
    const Failure failures[] = {
        {"a directory in the way", path(u"folder.rdt"_s), false, u"Is a directory"_s},
        {"a missing folder", path(u"no/such/x.rdt"_s), false, u"No such file or directory"_s},
        {"a full disk", kept, true, u"File too large"_s},
    };
    for (const Failure& c : failures) {
        SCOPED_TRACE(c.what);
        test::ReportRecorder rec;
        bool saved = true;
        {
            std::optional<test::FileSizeLimit> limit;
            if (c.diskFull) limit.emplace(4096);
            saved = SaveFileData(c.file, cur(), pre(), PackOptions{}, large);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(rec.messages,
                  QStringList{saveFailedText() + u"\r\n"_s + c.file + u": "_s + c.reason});
        EXPECT_EQ(rec.icons, QList<ReportIcon>{ReportIcon::Warning});
        EXPECT_TRUE(IsDataChanged(cur(), pre()));
    }
    EXPECT_EQ(read(kept), "earlier content");
    EXPECT_TRUE(QFileInfo(path(u"folder.rdt"_s)).isDir());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"kept.rdt"_s});
}

// A failed save says so in the user's language, and so does the system's reason after the
// file's name: not the open's text of a damaged file, and not English.
TEST_F(FilesOpenSavePaths, AFailedSaveIsToldInTheUsersLanguage) {
    const LanguageChoice saved = CurrentLanguage();
    const QString folder = path(u"folder.rdt"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    cur().ChannelData[10].Valid = 1;
    cur().ChannelData[10].Name.set(u"Not written"_s);
    struct Case {
        int language;
        const char16_t* message;
    };
    const Case cases[] = {
        {4, u"Der Codeplug konnte nicht gespeichert werden.\r\n%1: Ist ein Verzeichnis"},
        {5, u"Не удалось сохранить кодплаг.\r\n%1: Это каталог"},
        {3, u"無法儲存寫頻資料。\r\n%1: 是一個目錄"},
        {1, u"The codeplug could not be saved.\r\n%1: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        test::ReportRecorder rec;
        EXPECT_FALSE(SaveFileData(folder, cur(), pre(), PackOptions{}, FakePack));
        EXPECT_EQ(rec.messages, QStringList{QString::fromUtf16(c.message).arg(folder)});
    }
    SetLanguageChoice(saved);
}

// The body goes into the file as it is packed: a section that fails late in the body, after
// the sections before it were written, still leaves the earlier file, and no other file, and
// the file image as they were.
TEST_F(FilesOpenSavePaths, ASaveThatFailsLateInTheBodyKeepsTheEarlierFile) {
    test::ReportRecorder rec;
    const QString file = path(u"late.rdt"_s);
    write(file, "earlier content");
    cur().ChannelData[10].Valid = 1;
    cur().ChannelData[10].Name.set(u"Unsaved"_s);
    // Of the body's last section but one; the field cannot hold a negative value.
    cur().Relay_Black_contact[0].Valid = 1;
    cur().Relay_Black_contact[0].Code = -1;

    EXPECT_FALSE(SaveFileData(file, cur(), pre(), PackOptions{}));
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].startsWith(saveFailedText() + u"\r\n"_s + file + u"\r\nWhere: "_s))
        << rec.messages[0].toStdString();
    EXPECT_EQ(read(file), "earlier content");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"late.rdt"_s});
    EXPECT_TRUE(IsDataChanged(cur(), pre()));
    EXPECT_NE(pre().ChannelData[10].Name.text(), u"Unsaved"_s);

    cur().Relay_Black_contact[0].Valid = 0;
    ASSERT_TRUE(SaveFileData(file, cur(), pre(), PackOptions{}));
    EXPECT_EQ(read(file).left(5), "V1321");
    EXPECT_FALSE(IsDataChanged(cur(), pre()));
}

// The received-contact block goes into the file part by part as it is packed: a block too
// long for its length field fails only once all of it was packed and most of it written. The
// save is refused then, or the user is asked; a refused save, or the user's no, leaves the
// earlier file, no other file and the file image as they were, and a yes saves what fits.
TEST_F(FilesOpenSavePaths, ASaveThatFailsInsideTheReceivedContactBlockKeepsTheEarlierFile) {
    test::ReportRecorder rec;
    const QString file = path(u"block.rdt"_s);
    write(file, "earlier content");
    // 40 packed bytes a record: 20 MB for the database, more than 3 bytes state.
    Contacts full;
    full.Valid = 1;
    full.Name.set(u"ABCDEFGHIJKLMNOP"_s);
    full.Country.set(u"QRSTUVWXYZABCDEF"_s);
    auto& db = cur().RxContacts;
    for (int p = 0; p < db.size(); ++p) {
        db[p] = full;
        db[p].ID = p + 1;
    }
    const auto expectEarlierFile = [&](const char* what) {
        EXPECT_EQ(read(file), "earlier content") << what;
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{u"block.rdt"_s})
            << what;
        EXPECT_EQ(pre().RxContacts[0].Valid, 0) << what;
        EXPECT_TRUE(IsDataChanged(cur(), pre())) << what;
    };

    EXPECT_FALSE(SaveFileData(file, cur(), pre(), PackOptions{}));
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].startsWith(saveFailedText() + u"\r\n"_s + file + u": "_s));
    EXPECT_TRUE(rec.messages[0].contains(u"section 21"_s)) << rec.messages[0].toStdString();
    expectEarlierFile("refused");

    int asked = 0;
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString&) {
            ++asked;
            return yes;
        };
    };
    EXPECT_FALSE(SaveFileData(file, cur(), pre(), PackOptions{}, PackFileData, answer(false)));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rec.messages.size(), 1);
    expectEarlierFile("the user's no");

    ASSERT_TRUE(SaveFileData(file, cur(), pre(), PackOptions{}, PackFileData, answer(true)));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(read(file).left(5), "V1321");
    const std::size_t fit = PackedBlockFit(std::span<const Contacts>(db.data(), db.size()));
    ASSERT_LT(fit, std::size_t(db.size()));
    EXPECT_EQ(pre().RxContacts[int(fit) - 1].Valid, 1);
    EXPECT_EQ(pre().RxContacts[int(fit)].Valid, 0);
    EXPECT_EQ(cur().RxContacts[int(fit)].Valid, 1) << "the working copy keeps them";
}

TEST_F(FilesOpenSavePaths, OpenReplacesBothCopiesWithTheFileAndAsksNothingAfterwards) {
    test::ReportRecorder rec;
    const QString file = path(u"b.rdt"_s);
    write(file, FakeFile(u"From file"_s));
    cur().ChannelData[30].Valid = 1; // of the previous codeplug: must not survive
    pre().ChannelData[30].Valid = 1;
    // The program holds another band, with a limit left over from an earlier band text.
    program.CodeplugBandCode = 14;
    program.ModelBandText = GetBandModeText(14);
    program.BandRxMin[2] = 220.0;

    const auto opened = OpenCodeplugFile(file, cur(), pre(), false, "CP1252", program, FakeParse);
    ASSERT_TRUE(opened);

    EXPECT_EQ(cur().ChannelData[10].Name.text(), u"From file"_s);
    EXPECT_EQ(cur().ChannelData[30].Valid, 0);
    EXPECT_EQ(pre().ChannelData[30].Valid, 0);
    for (const Codeplug* cp : {&cur(), &pre()}) {
        EXPECT_EQ(cp->CodeplugSettings.option.MsgRing, 1);
        EXPECT_EQ(cp->CodeplugSettings.option.CallRing, 0);
        EXPECT_EQ(cp->zones[5].CH_Count, 1);
    }
    EXPECT_EQ(cur().ARC4s[0].isshowdata, 0);
    EXPECT_EQ(pre().ARC4s[0].isshowdata, 1);
    EXPECT_FALSE(IsDataChanged(cur(), pre()));

    // The file's own band and its limits alone, whatever the program held; the program state
    // is the shell's to set.
    const BandLimits band2 = BandLimitsOf(2);
    EXPECT_EQ(opened->band.CodeplugBandCode, 2);
    EXPECT_EQ(opened->band.ModelBandText, GetBandModeText(2));
    EXPECT_EQ(opened->band.BandRxMin, band2.BandRxMin);
    EXPECT_EQ(opened->band.BandTxMax, band2.BandTxMax);
    EXPECT_EQ(opened->band.BandRxMin[0], 430.0);
    EXPECT_NE(opened->band.BandRxMin[2], 220.0);
    EXPECT_EQ(opened->nxdnEnabled, std::optional<bool>(true));
    EXPECT_EQ(opened->heightUnit, 1);
    EXPECT_EQ(opened->currentFile, file);
    EXPECT_FALSE(opened->untitled);
    EXPECT_EQ(rec.messages, QStringList{u"Load File OK"_s});

    rec.messages.clear();
    ASSERT_TRUE(OpenCodeplugFile(file, cur(), pre(), true, "CP1252", program, FakeParse));
    EXPECT_TRUE(rec.messages.isEmpty());
}

// An import, another model's file named ".rdt" or an own file of another name, has no file of
// its own: it is named as a codeplug read from the radio.
TEST_F(FilesOpenSavePaths, AnImportStaysUntitledWhateverItsFileIsCalled) {
    const test::StubSiblingFamily family;
    struct Import {
        const char* what;
        QString file;
        QByteArray bytes;
    };
    const Import imports[] = {
        {"another model's file", path(u"sibling.rdt"_s), test::StubSiblingFile()},
        {"an own file of another name", path(u"own.dcf"_s), FakeFile(u"Imported"_s)},
    };
    for (const Import& c : imports) {
        SCOPED_TRACE(c.what);
        write(c.file, c.bytes);
        test::ReportRecorder rec;
        const auto opened =
            OpenCodeplugFile(c.file, cur(), pre(), true, "CP1252", program, FakeParse);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->currentFile, u"new.rdt"_s);
        EXPECT_TRUE(opened->untitled);
    }
}

TEST_F(FilesOpenSavePaths, ARefusedOpenLeavesEverythingAsItWas) {
    struct Case {
        const char* what;
        QByteArray file; // empty: no file at all
        QString message;
        BodyParser parse = FakeParse;
    };
    const QByteArray good = FakeFile(u"Good"_s);
    const Case cases[] = {
        {"no file", {}, unknownFileText()},
        {"last byte cut off", good.chopped(1), unknownFileText()},
        {"tag V1230", FakeFile(u"Good"_s, "V1230"), FileVersionErrorText("V1230")},
        {"older layout", FromHex("00 11 22 33 44 55 66"), unknownFileText()},
        {"another model", BuildContainer(OwnFileTag, Header("K4N3TR") + "x"), unknownFileText()},
        {"the body fails to parse", FakeFile(u"BAD"_s), u"Get_FileData_Ver_Error\r\nOffset: 22"_s},
        {"a body longer than its sections",
         BuildContainer(OwnFileTag, good.mid(9, good.size() - 14) + "x"),
         u"Get_FileData_Ver_Error\r\nOffset: 23"_s},
        {"the body parser cannot read it", good, unknownFileText(), RefusingParse},
    };
    for (const Case& c : cases) {
        markCodeplugs();
        const QString file = path(u"refused.rdt"_s);
        QFile::remove(file);
        if (!c.file.isEmpty()) write(file, c.file);
        test::ReportRecorder rec;
        EXPECT_FALSE(OpenCodeplugFile(file, cur(), pre(), false, "CP1252", program, c.parse))
            << c.what;
        EXPECT_EQ(rec.messages, QStringList{c.message}) << c.what;
        expectMarksKept(c.what);
    }
}

// A pipe would hold the open up for good and /dev/zero would fill the memory: each is refused
// by name, and a link to a codeplug file is followed. Each open runs in a child that a hang or
// a read without end stops.
TEST_F(FilesOpenSavePaths, WhatIsNoRegularFileIsRefusedByNameAndALinkIsFollowed) {
    test::OddFiles odd;
    ASSERT_TRUE(odd.ok());
    const QString good = odd.file(u"good.rdt"_s, FakeFile(u"Good"_s));
    const QString large = odd.path(u"large.rdt"_s);
    {
        QFile sparse(large);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(LargestCodeplugFileBytes + 1)); // takes no room on the disk
    }
    const QString notRegular = u" is not a regular file."_s;
    const struct Case {
        const char* what;
        QString file;
        QString outcome;
    } cases[] = {
        {"a pipe", odd.fifo(u"pipe.rdt"_s),
         unknownFileText() + u"\r\n"_s + odd.path(u"pipe.rdt"_s) + notRegular + u"|kept"_s},
        {"/dev/zero", u"/dev/zero"_s,
         unknownFileText() + u"\r\n/dev/zero"_s + notRegular + u"|kept"_s},
        {"a link to /dev/zero", odd.zeroLink(u"zero.rdt"_s),
         unknownFileText() + u"\r\n"_s + odd.path(u"zero.rdt"_s) + notRegular + u"|kept"_s},
        {"a file larger than any codeplug file", large,
         unknownFileText() + u"\r\n"_s + large +
             u" is larger than any file of its kind (at most "_s +
             QString::number(LargestCodeplugFileBytes) + u" bytes).|kept"_s},
        {"a link to a codeplug file", odd.link(u"link.rdt"_s, good), u"opened Good"_s},
    };
    for (const Case& c : cases) {
        const auto got = test::BoundedRun([&] {
            markCodeplugs();
            test::ReportRecorder rec;
            if (OpenCodeplugFile(c.file, cur(), pre(), true, "CP1252", program, FakeParse))
                return u"opened "_s.append(cur().ChannelData[10].Name.text()).toStdString();
            const bool kept = cur().ChannelData[30].Name.text() == u"Working"_s &&
                              pre().ChannelData[30].Name.text() == u"Image"_s;
            return (rec.messages.join(u'|') + (kept ? u"|kept"_s : u"|changed"_s)).toStdString();
        });
        ASSERT_TRUE(got) << c.what << ": the open did not end";
        EXPECT_EQ(*got, c.outcome.toStdString()) << c.what;
    }
}

TEST_F(FilesOpenSavePaths, ARefusedBodyShowsWhereItStopped) {
    // A real body cut one byte short of its channel section's end: the failure is inside the
    // last field of the last channel, which the message names with the section and offset.
    auto image = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*image);
    QByteArray body;
    BodySectionStarts starts{};
    ASSERT_TRUE(WriteBody(*image, 1321, true, "CP1252", body, &starts).ok());
    const qsizetype cut = starts[14] - 1;
    const QString file = path(u"damaged.rdt"_s);
    write(file, BuildContainer(OwnFileTag, body.first(cut)));

    test::ReportRecorder rec;
    EXPECT_FALSE(OpenCodeplugFile(file, cur(), pre(), false, "CP1252", program));
    EXPECT_EQ(rec.messages, QStringList{u"Get_FileData_Ver_Error\r\nWhere: section 13, channels"
                                        u"\r\nOffset: "_s +
                                        QString::number(cut) + u"\r\nField: ScanList2[k]"_s});
}

} // namespace
} // namespace hrx
