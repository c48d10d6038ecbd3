// The import's look-ups and name indexes.

#include "importlookups.h"

#include "core/records/fixedtext.h"
#include "core/services/cellformat.h"

namespace hrx {

// Turns the names and entry numbers of imported cells into 0-based positions in the codeplug's
// lists, with -1, 0 or the caller's default when nothing fits. Channel and contact searches go
// through a NameIndex filled once at construction; the records of one name are then narrowed by
// frequency, kind, call type or ID. An index holds positions and a reference to the codeplug, so
// the codeplug must outlive it, and a record renamed or put in use later is not found by its new
// name until another index is built.
int Get5ToneStandardIndex(ListTexts& texts, const QString& name) {
    const QString wanted = CutNull(name);
    for (int i = 0; i < 16; ++i)
        if (Get5ToneStandardName(texts, i) == wanted) return i;
    return 0;
}

namespace {

// The range test comes first, so `inUse` never indexes outside the list. With entries 2 and 5 in
// use, 5 stays 5, while 7 or -1 gives 2; `defaultEntry` is returned unchecked.
template <class InUse> int validOrFirst(int entry, int count, int defaultEntry, InUse inUse) {
    if (entry >= 0 && entry < count && inUse(entry)) return entry;
    for (int e = 0; e < count; ++e)
        if (inUse(e)) return e;
    return defaultEntry;
}

// `records` returns a reference, so a missing name needs an empty list that outlives the call.
const QList<int> NoRecords;

} // namespace

int GetValid5ToneIndexOrFirst(const Codeplug& cp, int entry, int defaultEntry) {
    const auto& list = cp.CodeplugSettings.Tone5Data.Tone5Info;
    return validOrFirst(entry, int(list.size()), defaultEntry,
                        [&](int e) { return list[size_t(e)].Valid > 0; });
}

int GetValid2ToneIndexOrFirst(const Codeplug& cp, int entry, int defaultEntry) {
    const auto& list = cp.CodeplugSettings.Tone2Data.tone2inf;
    return validOrFirst(entry, int(list.size()), defaultEntry,
                        [&](int e) { return list[size_t(e)].Valid > 0; });
}

int GetValidDtmfIndexOrFirst(const Codeplug& cp, int entry, int defaultEntry) {
    const auto& list = cp.CodeplugSettings.DTMFData.DTMFEncInfo;
    return validOrFirst(entry, int(list.size()), defaultEntry,
                        [&](int e) { return list[size_t(e)].Length > 0; });
}

int FindAmChannelByName(const decltype(Codeplug::Amdata)& list, const QString& name) {
    for (int i = 0; i < list.size(); ++i)
        if (list[size_t(i)].Valid > 0 && list[size_t(i)].Name.text() == name) return i;
    return -1;
}

const QList<int>& NameIndex::records(const QString& name) const {
    const auto it = index_.constFind(CutNull(name));
    return it == index_.cend() ? NoRecords : *it;
}

int NameIndex::first(const QString& name) const {
    const QList<int>& r = records(name);
    return r.isEmpty() ? -1 : r.first();
}

int NameIndex::last(const QString& name) const {
    const QList<int>& r = records(name);
    return r.isEmpty() ? -1 : r.last();
}

ChannelIndex::ChannelIndex(const Codeplug& cp)
    : cp_(cp), names_(cp.ChannelData, [](const ChannelData& c) { return c.Name.text(); }) {}

namespace {

// Compared as five-decimal texts, so tiny differences between doubles do not matter; the transmit
// side is worked out from receive frequency, duplex and offset.
bool sameFrequencies(const ChannelData& c, double rx, double tx) {
    return FormatFre5Dec(c.RX_Fre) == FormatFre5Dec(rx) &&
           GetTxFreTextByDup(c.RX_Fre, c.Dup, c.Offset_Fre) == FormatFre5Dec(tx);
}

bool admits(const ChannelData& c, int mode) {
    // Mode 0 admits every channel, not just even types. With mode 1, type 3 passes (3 % 2 = 1) and
    // type 2 does not.
    return mode < 1 || c.Type % 2 == mode;
}

} // namespace

int ChannelIndex::find(const QString& name, double rx, double tx) const {
    for (int i : names_.records(name))
        if (rx <= 0.0 || sameFrequencies(cp_.ChannelData[size_t(i)], rx, tx)) return i;
    return -1;
}

int ChannelIndex::findByMode(const QString& name, bool useFrequencies, double rx, double tx,
                             int mode, int defaultIndex) const {
    for (int i : names_.records(name)) {
        const ChannelData& c = cp_.ChannelData[size_t(i)];
        if (admits(c, mode) && (!useFrequencies || sameFrequencies(c, rx, tx))) return i;
    }
    // This fallback ignores name and frequencies, and tests Valid itself because it bypasses the
    // index.
    for (int i = 0; i < cp_.ChannelData.size(); ++i) {
        const ChannelData& c = cp_.ChannelData[size_t(i)];
        if (c.Valid > 0 && admits(c, mode)) return i;
    }
    return defaultIndex;
}

ContactIndex::ContactIndex(const Codeplug& cp)
    : cp_(cp), names_(cp.Contacts, [](const Contacts& c) { return c.Name.text(); }) {
    // Untouched records are out of use (see NameIndex).
    cp.Contacts.forEachTouched([&](std::size_t i, const Contacts& c) {
        if (c.Valid > 0) firstUsed_ = int(i);
        // True ends the walk; going on would overwrite `firstUsed_` with later contacts.
        return c.Valid > 0;
    });
}

int ContactIndex::find(const QString& name, int callType, int32_t id, bool fallBack,
                       int defaultIndex) const {
    for (int i : names_.records(name)) {
        const Contacts& c = cp_.Contacts[size_t(i)];
        if ((callType < 0 || c.Call_Type == callType) && (id < 1 || c.Code == id)) return i;
    }
    // Without any used contact `firstUsed_` is still -1, so `defaultIndex` is given even with
    // `fallBack`.
    return fallBack && firstUsed_ >= 0 ? firstUsed_ : defaultIndex;
}

int ContactIndex::findTalkGroup(const QString& name, int32_t id) const {
    for (int i : names_.records(name)) {
        const Contacts& c = cp_.Contacts[size_t(i)];
        // Unlike in `find`, an ID of 0 is compared here; only a negative one matches any.
        if (c.Call_Type == 1 && (id < 0 || c.Code == id)) return i;
    }
    return -1;
}

} // namespace hrx
