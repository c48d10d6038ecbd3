#include "k506trexport.h"
#include "k506trrecords.h"
#include "k506trrecordwalk.h"
#include "k506trrecordwrite.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/services/filereason.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "core/services/wholefile.h"
#include "files/compaction.h"
#include "files/packedcontacts.h"

#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

namespace rec = k506tr::records;
using IO = k506tr::RecordWriteIO;

// The own option record with the family's fixed values in place of the settings it lacks.
option optionOf(const option& own) {
    option o = own;
    o.PowerSave = o.VOX = o.VOX_Delay = 0;
    for (int16_t k = 0; k < int16_t(o.option_key.size()); ++k) // the family's key slots in order
        o.option_key[std::size_t(k)].pf = k;
    o.FailAlarm = o.VoxHeadset = o.Voice_Note = 0;
    o.ContactOutSetEn = 1;
    o.AprsUpDate = 0;
    o.AprsTxFreq = 445.0;
    o.ManDownWait = o.AnaHoldTime = 0;
    o.VhfAutoRep = o.MsgOacsuSet = o.EarMaxVol = 0;
    return o;
}

// The settings block: the own settings records where the family shares them.
K506TR_Settings settingsOf(const CodeplugSettings& own, const SiblingExportOptions& o) {
    K506TR_Settings s;
    s.Model.set(u"K506TRE"_s + QChar(0));
    s.Band = int16_t(o.bandCode);
    s.Version.set(u"V102"_s);
    s.Tone5 = own.Tone5Data;
    // The family's 5Tone entries carry no ID, state, tone set or tone length.
    const auto entry = [](Tone5Info& e) {
        e.ID = e.Valid = 0;
        e.ToneSet = e.ToneLong = 0;
    };
    entry(s.Tone5.Tone5InfoStart);
    entry(s.Tone5.Tone5InfoEnd);
    for (Tone5Info& e : s.Tone5.Tone5Info)
        entry(e);
    s.DTMF = own.DTMFData;
    s.Tone2 = own.Tone2Data;
    s.Option = optionOf(own.option);
    K506TR_OptionExtra& x = s.OptionExtra;
    x.MeasurePeriod = own.option.MeasurePeriod;
    x.MenuDisWorkContact = own.option.MenuDisWorkContact;
    // The counted layout, priority channels as stored and group lists in their current form.
    x.CountPrefixed = x.ScanPriorityAsStored = x.CurrentGroupForm = 1;
    x.PackedContacts = x.PackedRxContacts = o.packContacts ? 1 : 0;
    s.Alert = own.alert_Information;
    s.OneKey = own.OneKeyData;
    return s;
}

K506TR_Aprs aprsOf(const APRS_Information& a) {
    K506TR_Aprs k;
    k.AprsTxSpace = a.AprsTxSpace;
    k.AprsFixTime = a.AprsFixTime;
    k.FixPoinsion = a.FixPoinsion;
    k.LatiDegree = a.LatiDegree;
    k.LatiMinInt = a.LatiMinInt;
    k.LatiMinMark = a.LatiMinMark;
    k.LatiKind = a.LatiKind;
    k.LongtiDegree = a.LongtiDegree;
    k.LongtiMinInt = a.LongtiMinInt;
    k.LongtiMinMark = a.LongtiMinMark;
    k.LongtiKind = a.LongtiKind;
    k.AprsTxPower = a.AprsTxPower;
    k.DigiUpChan = a.DigiUpChan;
    k.DigiUpId = a.DigiUpId;
    k.DigiUpAttr = a.DigiUpAttr;
    k.DigiAprsSlot = 17; // the family's fixed value
    return k;
}

K506TR_Start startOf(const Optional_Ex& e) {
    return {e.StartChUse,    e.StartZone1,    e.StartZone2,
            e.StartCurChan1, e.StartCurChan2, e.LastHeardChanSet};
}

// The received contacts the family's list holds; the later slots have no place in the file.
std::span<const Contacts> rxContactsOf(const Codeplug& cp) {
    return {cp.RxContacts.data(), std::size_t(K506TR_RxContactCount)};
}

template <class List> int32_t countUsed(const List& list) {
    int32_t n = 0;
    for (const auto& r : list)
        if (r.Valid > 0) ++n;
    return n;
}

// The counts of the records written. The own legacy lists have no place in this layout, so no
// records follow for them.
CountTable countsOf(const Codeplug& cp) {
    CountTable t = File_Optimization_Count(cp);
    for (int i = counts::OldList28First; i < counts::Messages; ++i)
        t[std::size_t(i)] = 0;
    t[counts::OldList52] = 0;
    t[counts::RxContacts] = countUsed(rxContactsOf(cp));
    return t;
}

// Each record through a copy: the walks take their record by reference in both directions.
template <class List, class Walk> void writeUsed(IO& io, const List& list, Walk walk) {
    for (const auto& r : list)
        if (r.Valid > 0) {
            auto copy = r;
            walk(io, copy);
        }
}

template <class List, class Walk> void writeAll(IO& io, const List& list, Walk walk) {
    for (auto copy : list)
        walk(io, copy);
}

void writeContacts(QByteArray& out, IO& io, std::span<const Contacts> list, bool packed) {
    if (!packed) return writeUsed(io, list, rec::contact<IO>);
    const QByteArray block = CompressContacts(list);
    auto length = int32_t(block.size());
    io.l(length);
    out.append(block);
}

bool isFriend(const Contacts& c) {
    return c.Valid > 0 && c.Call_Type == 0 && c.MyFriend > 0;
}

// Each friend by its place among the received contacts written: the loader marks the records
// as it has read them, before it seats them in their slots.
void writeFriends(IO& io, std::span<const Contacts> rx) {
    std::vector<int32_t> marks;
    int32_t place = 0;
    for (const Contacts& c : rx) {
        if (c.Valid <= 0) continue;
        if (isFriend(c)) marks.push_back(place);
        ++place;
    }
    auto n = int32_t(marks.size());
    io.l(n);
    for (int32_t& m : marks)
        io.l(m);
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

// The sections in the order the loader reads them (readCountedLayout).
QByteArray BuildSiblingFile(const Codeplug& cp, const SiblingExportOptions& o) {
    QByteArray out;
    IO io(out, o.codePage);
    K506TR_Settings settings = settingsOf(cp.CodeplugSettings, o);
    rec::settings(io, settings, false);
    for (int32_t c : countsOf(cp))
        io.l(c);

    writeUsed(io, cp.ChannelData, rec::channel<IO>);
    writeUsed(io, cp.SelfCodeData, rec::radioId<IO>);
    writeUsed(io, cp.zones, rec::zone<IO>);
    writeUsed(io, cp.ScanList, rec::scan<IO>);
    writeUsed(io, cp.CommunicationUnit, rec::cb<IO>);
    writeContacts(out, io, std::span<const Contacts>(cp.Contacts.data(), cp.Contacts.size()),
                  o.packContacts);
    writeContacts(out, io, rxContactsOf(cp), o.packContacts);
    writeUsed(io, cp.SMSData, rec::sms<IO>);
    writeUsed(io, cp.Fmdata, rec::fm<IO>);
    writeUsed(io, cp.GCall_List, rec::group<IO>);

    writeAll(io, cp.EMG_Codes, rec::emgCode<IO>);
    for (double f : cp.AutoRepFreqs)
        io.d(f);
    writeAll(io, cp.Tone2_Decode, rec::tone2Decode<IO>);
    ToneTip tips = cp.ToneTip; // tables S, E and O
    rec::toneTips(io, tips);
    FixedText<32> gps = cp.GpsExampleText;
    io.t(gps, 32);
    writeFriends(io, rxContactsOf(cp));

    for (double limit : {o.band1RxLow, o.band1RxHigh, o.band0RxLow, o.band0RxHigh})
        io.d(limit);
    K506TR_Aprs aprs = aprsOf(cp.APRS_Information);
    rec::aprs(io, aprs);
    K506TR_Start start = startOf(cp.Optional_Ex);
    rec::start(io, start);
    return out;
}

SiblingExportResult ExportFile(const QString& path, const Codeplug& cur,
                               const SiblingExportOptions& options) {
    const QByteArray bytes = BuildSiblingFile(cur, options);
    SiblingExportResult result;
    QString reason;
    // An export that fails half-way leaves no part of a file behind (and an earlier file of
    // that name as it was).
    if (SaveWholeFile(path, bytes, &reason)) {
        result.written = true;
        result.message = u"Export File OK"_s;
        Report(result.message);
    } else {
        result.message = FileFailureText(GetLanguageText("OTHER", 99113), path, reason);
        Report(result.message, ReportIcon::Warning);
    }
    return result;
}

} // namespace hrx
