#include "oldlayout.h"

#include "compaction.h"
#include "defaultimage.h"
#include "oldrecords.h"
#include "packedcontacts.h"

#include "core/records/codeplug.h"
#include "core/records/tables.h"
#include "core/services/language.h"

#include <span>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int AutoRepFreqWidth = 8;
constexpr int GpsTextWidth = 32;

template <class T> bool readRecord(BodyReader& r, const RecordForm<T>& form, T& rec) {
    const QByteArrayView bytes = r.File_Get_Bytes(form.size());
    if (!r.ok()) return false;
    form.read(bytes.data(), rec, r.codePage());
    return true;
}

// The first `count` slots of a list from as many records.
// Once the file failed nothing more is read, nor a list touched.
template <class List, class T>
void readRecords(BodyReader& r, const RecordForm<T>& form, List& list, int32_t count) {
    if (!r.ok()) return;
    if (count < 0 || count > list.size()) return r.fail(BodyErrorKind::BadCount);
    for (int i = 0; i < count; ++i)
        if (!readRecord(r, form, list[i])) return;
}

// Every slot of a fixed part.
template <class List, class T>
void readWholeList(BodyReader& r, const RecordForm<T>& form, List& list) {
    for (auto& rec : list)
        if (!readRecord(r, form, rec)) return;
}

void readAutoRepFreqs(BodyReader& r, Codeplug& cp) {
    for (double& f : cp.AutoRepFreqs) {
        const QByteArrayView bytes = r.File_Get_Bytes(AutoRepFreqWidth);
        if (!r.ok()) return;
        f = recordbytes::getNumber<double>(bytes.data());
    }
}

// A packed contact block: a 32-bit byte length and the records, unpacked into slots 0 ...
// count - 1. The whole block is taken, however long it is, so what follows it is read from
// its own offset.
template <std::size_t N>
void readPackedContacts(BodyReader& r, FixedList<Contacts, N>& list, int32_t count) {
    if (!r.ok()) return;
    if (count < 0 || count > list.size()) return r.fail(BodyErrorKind::BadCount);
    const int32_t length = r.File_Get_Hex_Long(4);
    if (!r.ok()) return;
    if (length < 0 || length > r.remaining()) return r.fail(BodyErrorKind::BadLength);
    const QByteArrayView block = r.File_Get_Bytes(length);
    // A block that ends before `count` records marks the rest not in use and says so; the
    // file is read on. Only the slots it fills are made.
    UnpackContactsIntoSlots(block, count, std::span(list.first(std::size_t(count)), count));
}

void readGroupLists(BodyReader& r, Codeplug& cp, int32_t count, bool currentForm) {
    if (currentForm) return readRecords(r, GroupListFileForm(), cp.GCall_List, count);
    if (count < 0 || count > cp.GCall_List.size()) return r.fail(BodyErrorKind::BadCount);
    OldGCall_List old;
    for (int i = 0; i < count; ++i) {
        if (!readRecord(r, OldGroupListFileForm(), old)) return;
        if (!ConvertOldGroupList(cp.GCall_List[i], old)) return r.fail(BodyErrorKind::BadCount);
    }
}

// The five flags of the header's option record that tell how the body is stored.
struct FormatFlags {
    bool counted, packedContacts, packedRxContacts, currentGroupForm, priorityChannelsCurrent;
};

// A body without a count table holds every slot of every list in the plain forms, as stored.
constexpr FormatFlags WholeListFlags{.counted = false,
                                     .packedContacts = false,
                                     .packedRxContacts = false,
                                     .currentGroupForm = false,
                                     .priorityChannelsCurrent = true};

// The lists of either body, in their order: a counted body holds the first `counts` records
// of each list, in the forms its flags name; a whole-list body every slot.
void readLists(BodyReader& r, Codeplug& cp, const FormatFlags& flags, const CountTable& counts) {
    const auto count = [&](int key, const auto& list) {
        return flags.counted ? counts[key] : int32_t(list.size());
    };
    r.at("channels");
    readRecords(r, ChannelDataFileForm(), cp.ChannelData, count(counts::Channels, cp.ChannelData));
    r.at("radio IDs");
    readRecords(r, SelfCodeDataFileForm(), cp.SelfCodeData,
                count(counts::RadioIds, cp.SelfCodeData));
    r.at("zones");
    readRecords(r, ZoneFileForm(), cp.zones, count(counts::Zones, cp.zones));
    r.at("scan lists");
    const int32_t scanLists = count(counts::ScanLists, cp.ScanList);
    readRecords(r, ScanListFileForm(), cp.ScanList, scanLists);
    if (r.ok() && !flags.priorityChannelsCurrent) {
        // Files from before the priority channels gained their second fixed choice.
        for (int i = 0; i < scanLists; ++i) {
            ScanList& s = cp.ScanList[i];
            if (s.Scn_PriorityCH1 > 0) ++s.Scn_PriorityCH1;
            if (s.Scn_PriorityCH2 > 0) ++s.Scn_PriorityCH2;
        }
    }
    r.at("communication units");
    readRecords(r, CommunicationUnitFileForm(), cp.CommunicationUnit,
                count(counts::CommunicationUnits, cp.CommunicationUnit));

    r.at("contacts");
    if (flags.packedContacts)
        readPackedContacts(r, cp.Contacts, counts[counts::Contacts]);
    else
        readRecords(r, ContactFileForm(), cp.Contacts, count(counts::Contacts, cp.Contacts));
    r.at("received contacts");
    if (flags.packedRxContacts)
        readPackedContacts(r, cp.RxContacts, counts[counts::RxContacts]);
    else
        readRecords(r, ContactFileForm(), cp.RxContacts, count(counts::RxContacts, cp.RxContacts));

    r.at("legacy lists");
    const int first28 = counts::OldList28First;
    readRecords(r, OldRecord28FileForm(), cp.OldList28_1, count(first28, cp.OldList28_1));
    readRecords(r, OldRecord28FileForm(), cp.OldList28_2, count(first28 + 1, cp.OldList28_2));
    readRecords(r, OldRecord28FileForm(), cp.OldList28_3, count(first28 + 2, cp.OldList28_3));
    r.at("messages");
    const int firstSms = counts::OldSmsFirst;
    readRecords(r, SmsFileForm(), cp.OldSMS_1, count(firstSms, cp.OldSMS_1));
    readRecords(r, SmsFileForm(), cp.OldSMS_2, count(firstSms + 1, cp.OldSMS_2));
    readRecords(r, SmsFileForm(), cp.OldSMS_3, count(firstSms + 2, cp.OldSMS_3));
    readRecords(r, SmsFileForm(), cp.SMSData, count(counts::Messages, cp.SMSData));
    r.at("FM channels");
    readRecords(r, FmFileForm(), cp.Fmdata, count(counts::Fm, cp.Fmdata));
    r.at("legacy lists");
    readRecords(r, OldRecord52FileForm(), cp.OldList52, count(counts::OldList52, cp.OldList52));
    // The 8-byte legacy list goes by the count of the 52-byte one.
    readRecords(r, OldRecord8FileForm(), cp.OldList8, count(counts::OldList52, cp.OldList8));
    r.at("group lists");
    readGroupLists(r, cp, count(counts::GroupLists, cp.GCall_List), flags.currentGroupForm);
}

void readCountedBody(BodyReader& r, Codeplug& cp, const FormatFlags& flags) {
    CountTable counts{};
    r.at("count table");
    for (int32_t& c : counts)
        c = r.File_Get_Hex_Long(4);
    readLists(r, cp, flags, counts);

    r.at("fixed parts");
    readWholeList(r, EmgCodeFileForm(), cp.EMG_Codes);
    readAutoRepFreqs(r, cp);
    readWholeList(r, Tone2DecodeFileForm(), cp.Tone2_Decode);
    readRecord(r, ToneTipFileForm(), cp.ToneTip);
    const QByteArrayView gps = r.File_Get_Bytes(GpsTextWidth);
    if (r.ok())
        recordbytes::getText(gps.data(), GpsTextWidth, cp.GpsExampleText.ch.data(),
                             cp.GpsExampleText.Size, r.codePage());

    // Files that kept the decode ID only in its older field.
    Tone5Data& t5 = cp.CodeplugSettings.Tone5Data;
    if (t5.UncodeTones2.isEmpty()) t5.UncodeTones2.set(t5.UncodeTones_Reserved.text() + QChar(0));

    readRecord(r, OptionalExFileForm(), cp.Optional_Ex);
    if (r.ok() && !File_Optimization_Restore(cp, counts))
        r.fail(BodyErrorKind::BadIndex, "restore");
}

void readWholeListBody(BodyReader& r, Codeplug& cp) {
    readLists(r, cp, WholeListFlags, CountTable{});
    r.at("auto-repeater offsets");
    readAutoRepFreqs(r, cp);
    r.at("2Tone decode");
    readWholeList(r, Tone2DecodeFileForm(), cp.Tone2_Decode);
    // These files predate the switch; the radio's contact menu stays as it was.
    cp.CodeplugSettings.option.ContactOutSetEn = 1;
}

} // namespace

int CheckFileModelVer(const QString& model, const QString& version) {
    if (CutNull(model) != OwnModelString) return 1;
    const QString v = CutNull(version);
    return v == u"V100"_s || v == u"V101"_s ? 0 : 2;
}

OldLayoutResult LoadOldLayoutFile(QByteArrayView file, const QByteArray& codePage,
                                  Codeplug& image) {
    BodyReader r(file, codePage);
    r.at("header");
    const QByteArrayView model = r.File_Get_Bytes(8);
    r.File_Get_Bytes(2);
    const QByteArrayView version = r.File_Get_Bytes(4);
    if (!r.ok()) return {OldLayoutOutcome::Damaged, r.error()};
    if (CheckFileModelVer(BodyTextFromBytes(model, codePage),
                          BodyTextFromBytes(version, codePage)) != 0)
        return {OldLayoutOutcome::OtherModel, {}};

    CodeplugSettings& s = image.CodeplugSettings;
    r.seek(0);
    readRecord(r, file.size() == OldExHeaderFileLength ? OldHeaderExForm() : OldHeaderForm(), s);
    if (!r.ok()) return {OldLayoutOutcome::Damaged, r.error()};

    const option& o = s.option;
    const FormatFlags flags{o.File_Optimization == 1, o.Contact_Compression == 1,
                            o.RX_Contact_Compression == 1, o.GroupCallS_Ext == 1,
                            o.Scan_Pri_Current != 0};
    if (flags.counted)
        readCountedBody(r, image, flags);
    else
        readWholeListBody(r, image);
    if (!r.ok()) return {OldLayoutOutcome::Damaged, r.error()};
    return {OldLayoutOutcome::Loaded, {}};
}

OpenedFile ReadOldLayoutFile(QByteArrayView file, const QByteArray& codePage) {
    auto image = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*image);
    const OldLayoutResult loaded = LoadOldLayoutFile(file, codePage, *image);
    if (loaded.outcome != OldLayoutOutcome::Loaded) {
        // Files of the sibling family that shares this layout are not read yet; they are
        // refused like a damaged file.
        OpenedFile result;
        result.bodyError = loaded.error;
        result.message = GetLanguageText("OTHER", 99113);
        return result;
    }
    return OpenedImage(std::move(image));
}

} // namespace hrx
