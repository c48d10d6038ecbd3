#pragma once
// The look-ups of the CSV import: records found by name (with frequencies, an ID or a
// channel kind where names need not be unique) and encode entries checked by number.
// Only records in use count; names compare exactly after CutNull; the first record in list
// order that matches wins.
//
// The import resolves thousands of references in one pass, so the name searches are made
// through an index built once per list (`ChannelIndex`, `ContactIndex`, `NameIndex`) rather
// than by walking the list for every reference.

#include "listtexts.h"

#include "core/records/codeplug.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

namespace hrx {

// The number (0-15) of a 5-tone standard's name; 0 for a name that is none of them.
int Get5ToneStandardIndex(ListTexts& texts, const QString& name);

// The 0-based entry when encode entry `entry` is in use (5Tone 0-99, 2Tone 0-23, DTMF 0-15
// with digits); else the first entry in use; else `defaultEntry`.
int GetValid5ToneIndexOrFirst(const Codeplug& cp, int entry, int defaultEntry);
int GetValid2ToneIndexOrFirst(const Codeplug& cp, int entry, int defaultEntry);
int GetValidDtmfIndexOrFirst(const Codeplug& cp, int entry, int defaultEntry);

// The first used AM channel of the list with that name; -1.
int FindAmChannelByName(const decltype(Codeplug::Amdata)& list, const QString& name);

// The used records of a list by name, each name with its records in list order.
class NameIndex {
public:
    // No function that makes a list's untouched records puts one in use, so the walk passes
    // over the untouched chunks of a list.
    template <class List, class Name> NameIndex(const List& list, Name name) {
        list.forEachTouched([&](std::size_t i, const auto& r) {
            if (r.Valid > 0) index_[name(r)].push_back(int(i));
        });
    }
    // The records of that name in list order (none: empty).
    const QList<int>& records(const QString& name) const;
    int first(const QString& name) const;
    int last(const QString& name) const;

private:
    QHash<QString, QList<int>> index_;
};

// The used channels (the VFO rows last) by name, with their frequency texts.
class ChannelIndex {
public:
    explicit ChannelIndex(const Codeplug& cp);
    // The first used channel of that name; with frequencies (rx > 0), also of those
    // frequencies ("#0.00000"). -1 when none.
    int find(const QString& name, double rx = -1.0, double tx = -1.0) const;
    // The first used channel of that name (and frequencies, with `useFrequencies`) whose
    // kind the mode admits (below 1: every channel; else an odd `Type` for mode 1); when
    // none, the first channel the mode admits; `defaultIndex` when there is none.
    int findByMode(const QString& name, bool useFrequencies, double rx, double tx, int mode,
                   int defaultIndex) const;

private:
    const Codeplug& cp_;
    NameIndex names_;
};

// The used digital contacts by name.
class ContactIndex {
public:
    explicit ContactIndex(const Codeplug& cp);
    // The first used contact of that name, call type (negative: any) and ID (below 1: any);
    // when none: the first used contact with `fallBack`, else `defaultIndex`.
    int find(const QString& name, int callType, int32_t id, bool fallBack, int defaultIndex) const;
    // The first used group-call contact of that name (and ID, when `id` >= 0); -1.
    int findTalkGroup(const QString& name, int32_t id = -1) const;

private:
    const Codeplug& cp_;
    NameIndex names_;
    int firstUsed_ = -1;
};

} // namespace hrx
