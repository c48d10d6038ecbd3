#pragma once
// The buffers of a CSV import run. The files of a run are read field by field into these
// buffers, never into the working codeplug; only when every file was read does
// ApplyImportedLists (importapply.h) put the imported kinds into the codeplug and resolve
// the references the files give by name. A run that stops part-way leaves the codeplug as
// it was. The buffers belong to one run: a new run starts from new buffers.

#include "importconflicts.h"
#include "listkind.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cassert>
#include <cstddef>
#include <map>
#include <vector>

namespace hrx {

// A channel named by a reference: its name and, where names need not be unique, its
// receive and transmit frequencies (MHz; -1 when not given).
struct KeptChannel {
    QString name;
    double rx = -1.0;
    double tx = -1.0;
};

// A contact named by a reference: name, call type and ID (-1: any).
struct KeptContact {
    QString name;
    int callType = -1;
    int32_t id = -1;
};

// The references of one channel.
struct KeptChannelRefs {
    KeptContact contact;
    QString radioId;
    QString scanList;
    QString groupList;
    QString roamZone;
    // The NXDN contact by its "name,remarks" text; empty: the channel's number stands.
    QString nxdnContact;
};

struct KeptZone {
    std::array<KeptChannel, ZoneMemberCount> members;
    KeptChannel workA;
    KeptChannel workB;
};

struct KeptScanList {
    std::array<KeptChannel, ScanMemberCount> members;
    // The priority channels' texts: a channel name or one of the two fixed choices.
    std::array<KeptChannel, 2> priority;
};

struct KeptGroupList {
    std::array<QString, GroupMemberCount> names;
    std::array<int32_t, GroupMemberCount> ids;
    KeptGroupList() { ids.fill(-1); }
};

struct KeptRoamZone {
    std::array<QString, RoamZoneMemberCount> names;
};

// The names kept for the records of one kind: one entry per record, all empty at the start
// of a run. An entry takes memory only once it is written, so a run over a file of a few rows
// makes no entries for the other records of the kind, nor do the VFO rows at the end of the
// channels make entries for every channel before them. Entries stay where they are as others
// are made.
template <class T> class KeptEntries {
public:
    // `n` empty entries.
    void reset(std::size_t n) {
        size_ = n;
        entries_.clear();
    }
    std::size_t size() const { return size_; }
    // The entry to write: made when first written.
    T& operator[](std::size_t i) {
        assert(i < size_);
        return entries_[i];
    }
    // The entry to read: an empty one where nothing was written.
    const T& operator[](std::size_t i) const {
        assert(i < size_);
        static const T empty{};
        const auto it = entries_.find(i);
        return it != entries_.end() ? it->second : empty;
    }

private:
    std::size_t size_ = 0;
    std::map<std::size_t, T> entries_;
};

struct ImportBuffers {
    // The record lists and settings records the files fill, in the codeplug's own members.
    Codeplug lists;
    // The bands of the codeplug the run imports into: the frequencies a channel row may give.
    BandLimits bands = BandLimitsOf(lists.CodeplugSettings.Band);
    // The kinds whose header was accepted in this run (the driver sets them).
    std::array<bool, ListKindCount> imported{};
    // The language (1-6) each imported kind's file was written in; 0 the current one.
    std::array<int, ListKindCount> languages{};
    // The AM-channel and MDC records chosen by the number column of a line, and the row
    // (as the driver numbers it) of the line that chose them: the other columns of that line
    // go to the chosen record.
    int amRow = 0;
    int mdcRow = 0;
    int numberedRow = -1;
    ListKind numberedKind{};
    // The group-list file being read has the wider layout of one column per member (the
    // reader sets it from the file's header).
    bool groupListWide = false;
    // The working codeplug's AM channels, which the AM zones of a run without an AM-channel
    // file name their members in.
    decltype(Codeplug::Amdata) codeplugAmChannels;
    // What the files give by name, kept beside the records until the names are resolved
    // (one entry per record of the kind).
    KeptEntries<KeptChannelRefs> channelRefs;    // channels
    KeptEntries<KeptZone> zoneMembers;           // zones
    KeptEntries<KeptScanList> scanMembers;       // scan lists
    KeptEntries<KeptGroupList> groupMembers;     // receive group lists
    KeptEntries<KeptGroupList> nxdnGroupMembers; // NXDN receive group lists
    std::array<KeptContact, 18> hotKeyTargets;   // hot keys: a contact or "QuickCall n"
    KeptEntries<KeptRoamZone> roamMembers;       // roaming zones
    // What ApplyImportedLists found no record for: a report line for each member left out.
    QStringList unresolved;
};

// A new run: every kind's buffers take their start values and the imported flags are
// cleared. Lists the import replaces whole start as new empty records; the settings
// records and the lists a file fills in place start from `cur`'s, so that a column or a
// row a file does not carry leaves that field as it is.
void InitImportBuffers(ImportBuffers& buffers, const Codeplug& cur);
void InitImportBuffersOfKind(ImportBuffers& buffers, const Codeplug& cur, ListKind kind);

// The buffers the conflict check of a run compares rows with.
ImportRecords ConflictRecords(const ImportBuffers& buffers);

} // namespace hrx
