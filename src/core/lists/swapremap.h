#pragma once
// Exchanging two records of a list, with the references that follow them, and the channel
// choice list of the alarm and APRS settings dialogs.

#include "core/records/codeplug.h"

#include <QList>
#include <QString>

namespace hrx {

// b when value is a, a when value is b, the value itself otherwise.
int RemapIndex(int value, int a, int b);

// After the records at positions a and b of a view's list exchanged places: every stored
// reference to a now names b and the other way round, so that each reference still names the
// same record. Views whose list nothing refers to change nothing.
//   0 channels: alarm channels; in used zones the work channels, members and roaming
//     channels; in used scan lists the priority channels and members.
//   1 radio IDs: the used channels' `Own_ID`.
//   2 zones: the work zones, the priority zones (numbers) and the zone switches' `Zone`.
//   5 digital contacts: the used channels' `Call_ID`, members of used receive group lists,
//     hot keys naming a contact.
//   9 AM channels: the AM work channel; in used AM zones the work channel and both lists.
//   12 short messages: hot keys that send a message (`CallKind` 4, `Content_ID` a number).
//   13 FM channels: the FM work channel.
//   19 roaming channels: members of used roaming zones.
//   22 NXDN contacts: the used channels' `NxdnIdNum`, members of used NXDN group lists.
void RemapListIndexes(Codeplug& cp, int a, int b, int view);

// Exchanges the records at positions a and b of a view's list, each position keeping its
// record number where its list keeps one, then remaps the references (RemapListIndexes).
// False, changing nothing, for the views whose records do not move (IsMoveView) and for
// positions outside the list.
bool SwapListRecords(Codeplug& cp, int a, int b, int view);

// One row of a two-column choice list: the shown text and the hidden value.
struct ChannelChoice {
    QString text;
    int value = 0;
    bool operator==(const ChannelChoice&) const = default;
};

// The rows of a channel choice list: `firstText` with value 0 when it is not empty, then the
// used channels 0-3999 (and the two VFOs when `withVfo` > 0) that match the mode (negative:
// every channel; 0 or 1: `Type` AND 1 equals the mode), named by `Name` with their `ID` as
// value, ordered by value.
QList<ChannelChoice> FillChannelList(const Codeplug& cp, int mode, const QString& firstText,
                                     int withVfo);

} // namespace hrx
