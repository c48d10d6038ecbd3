/*
 * Builds the whole export as one byte array in memory and then writes it to disk in a single step.
 * ExportFile calls BuildSiblingFile, which appends the settings header, the count table, the lists
 * and the fixed parts one after another through the record forms. Apart from the packed contact
 * blocks, which carry their length, nothing in the output marks where a part begins, so the order
 * of the appends is the file format. The codeplug is only read: the header changes are made on a
 * copy.
 */
#include "siblingexport.h"

#include "oldrecords.h"
#include "packedcontacts.h"
#include "siblingrecords.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QSaveFile>

#include <span>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The type of the argument decides the width in the file: an int32_t takes four bytes, a double
// eight. Changing a caller's type therefore moves everything after it.
template <class M> void appendNumber(QByteArray& out, M v) {
    char bytes[sizeof(M)];
    recordbytes::putNumber(bytes, v);
    out.append(bytes, sizeof(M));
}

// The records in use of a list, in slot order.
template <class List, class T>
void appendUsed(QByteArray& out, const RecordForm<T>& form, const List& list,
                const QByteArray& codePage) {
    // Records are written closed up: with slots 0 and 2 in use, two records follow each other and
    // no gap is left for slot 1. The count table has to agree with this test of Valid.
    for (const T& r : list)
        if (r.Valid > 0) AppendRecord(out, form, r, codePage);
}

// Writes unused slots too, so the length depends only on the size of the list and no count is
// needed to read it.
template <class List, class T>
void appendAll(QByteArray& out, const RecordForm<T>& form, const List& list,
               const QByteArray& codePage) {
    for (const T& r : list)
        AppendRecord(out, form, r, codePage);
}

template <class List>
void appendContacts(QByteArray& out, const List& list, bool packed, const QByteArray& codePage) {
    // Unpacked contacts get no length of their own; how many there are is known only from the
    // count table.
    if (!packed) return appendUsed(out, ContactFileForm(), list, codePage);
    // The packer is handed every slot, used or not. Its block follows a four-byte length: a block
    // of 1000 bytes takes 1004 in the file.
    const QByteArray block = CompressContacts(std::span<const Contacts>(list.data(), list.size()));
    appendNumber(out, int32_t(block.size()));
    out.append(block);
}

// The count of friends and the positions written after it both go by this test, so the two cannot
// disagree.
bool isFriend(const Contacts& c) {
    return c.Valid > 0 && c.Call_Type == 0 && c.MyFriend > 0;
}

// The settings header as the sibling holds it.
CodeplugSettings siblingHeader(const Codeplug& cp, const SiblingExportOptions& o) {
    // A full copy, so the working codeplug keeps its own model, version and flags.
    CodeplugSettings head = cp.CodeplugSettings;
    // With its closing zero the model is eight characters long.
    head.Model.set(u"K506TRE"_s + QChar(0));
    head.Version.set(u"V102"_s);
    head.Band = int16_t(o.bandCode);
    // The counted layout with priority channels and group lists in their current forms.
    option& flags = head.option;
    flags.Scan_Pri_Current = 1;
    flags.GroupCallS_Ext = 1;
    // Both flags follow the same option that appendContacts goes by, so the header tells a reader
    // which form the two contact lists have.
    flags.Contact_Compression = o.packContacts ? 1 : 0;
    flags.RX_Contact_Compression = o.packContacts ? 1 : 0;
    flags.File_Optimization = 1;
    return head;
}

} // namespace

SiblingExportOptions SiblingExportOptionsOf(const BandLimits& p, bool englishEdition,
                                            const QByteArray& codePage) {
    SiblingExportOptions o;
    o.codePage = codePage;
    o.packContacts = englishEdition;
    o.bandCode = p.CodeplugBandCode;
    o.band1RxLow = p.BandRxMin[1];
    o.band1RxHigh = p.BandRxMax[1];
    o.band0RxLow = p.BandRxMin[0];
    o.band0RxHigh = p.BandRxMax[0];
    return o;
}

int32_t CountFriendContacts(const Codeplug& cp) {
    int32_t n = 0;
    for (const Contacts& c : cp.RxContacts)
        if (isFriend(c)) ++n;
    return n;
}

QByteArray BuildSiblingFile(const Codeplug& cp, const SiblingExportOptions& o) {
    QByteArray out;
    AppendRecord(out, K506TR_CodeplugSettingsForm(), siblingHeader(cp, o), o.codePage);
    // The counts stand before the lists they describe, four bytes each, in the order
    // File_Optimization_Count gives them.
    for (const int32_t c : File_Optimization_Count(cp))
        appendNumber(out, c);

    appendUsed(out, K506TR_ChannelDataForm(), cp.ChannelData, o.codePage);
    appendUsed(out, K506TR_SelfCodeDataForm(), cp.SelfCodeData, o.codePage);
    appendUsed(out, K506TR_zonesForm(), cp.zones, o.codePage);
    appendUsed(out, K506TR_ScanListForm(), cp.ScanList, o.codePage);
    appendUsed(out, CommunicationUnitFileForm(), cp.CommunicationUnit, o.codePage);
    appendContacts(out, cp.Contacts, o.packContacts, o.codePage);
    appendContacts(out, cp.RxContacts, o.packContacts, o.codePage);

    appendUsed(out, OldRecord28FileForm(), cp.OldList28_1, o.codePage);
    appendUsed(out, OldRecord28FileForm(), cp.OldList28_2, o.codePage);
    appendUsed(out, OldRecord28FileForm(), cp.OldList28_3, o.codePage);
    appendUsed(out, SmsFileForm(), cp.OldSMS_1, o.codePage);
    appendUsed(out, SmsFileForm(), cp.OldSMS_2, o.codePage);
    appendUsed(out, SmsFileForm(), cp.OldSMS_3, o.codePage);
    appendUsed(out, SmsFileForm(), cp.SMSData, o.codePage);
    appendUsed(out, K506TR_FmdataForm(), cp.Fmdata, o.codePage);
    appendUsed(out, OldRecord52FileForm(), cp.OldList52, o.codePage);
    // OldList8 is picked by the Valid of OldList52, not by anything of its own, so its records
    // pair up with those just written: slots 1 and 4 in use there give OldList8[1] and
    // OldList8[4].
    for (int i = 0; i < cp.OldList52.size(); ++i)
        if (cp.OldList52[i].Valid > 0)
            AppendRecord(out, OldRecord8FileForm(), cp.OldList8[i], o.codePage);
    appendUsed(out, GroupListFileForm(), cp.GCall_List, o.codePage);

    appendAll(out, EmgCodeFileForm(), cp.EMG_Codes, o.codePage);
    for (const double f : cp.AutoRepFreqs)
        appendNumber(out, f);
    appendAll(out, Tone2DecodeFileForm(), cp.Tone2_Decode, o.codePage);
    AppendRecord(out, K506TR_ToneTipForm(), cp.ToneTip, o.codePage);
    // The place is kept as an offset because the append may move the buffer; the pointer is taken
    // only afterwards. The zeros make the room that putText then fills.
    const qsizetype gps = out.size();
    out.append(cp.GpsExampleText.Size, '\0');
    recordbytes::putText(cp.GpsExampleText.ch.data(), cp.GpsExampleText.Size, out.data() + gps,
                         cp.GpsExampleText.Size, o.codePage);

    // The number of friends comes first, then their zero-based slots in RxContacts: friends in
    // slots 3 and 10 give the numbers 2, 3, 10.
    appendNumber(out, CountFriendContacts(cp));
    for (int32_t i = 0; i < cp.RxContacts.size(); ++i)
        if (isFriend(cp.RxContacts[i])) appendNumber(out, i);

    for (const double limit : {o.band1RxLow, o.band1RxHigh, o.band0RxLow, o.band0RxHigh})
        appendNumber(out, limit);
    // The first three frequencies are written a second time here, after the band limits; the full
    // list stands further up.
    for (int i = 0; i < 3; ++i)
        appendNumber(out, cp.AutoRepFreqs[i]);
    AppendRecord(out, K506TR_APRS_InformationForm(), cp.APRS_Information, o.codePage);
    AppendRecord(out, K506TR_Optional_ExForm(), cp.Optional_Ex, o.codePage);
    return out;
}

ExportResult ExportFile(const QString& path, const Codeplug& cur,
                        const SiblingExportOptions& options) {
    // The bytes are complete before the file is opened, so running out of memory while building
    // them touches nothing on the disk.
    const QByteArray bytes = BuildSiblingFile(cur, options);
    ExportResult result;
    // QSaveFile writes to a temporary file and puts it in place only on commit, which is reached
    // only when every byte was taken.
    QSaveFile f(path);
    // An export that fails half-way leaves no part of a file behind (and an earlier file of
    // that name as it was).
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit()) {
        result.outcome = ExportOutcome::Written;
        result.message = u"Export File OK"_s;
    } else {
        // The outcome stays Failed, its default.
        result.message = GetLanguageText("OTHER", 99113);
    }
    Report(result.message);
    return result;
}

} // namespace hrx
