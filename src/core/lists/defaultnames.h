#pragma once
// Default names for records that come into use without a name of their own: a base pattern
// ("Channel 1", "Zone 1", ...) whose trailing number is raised until no other used record of
// the same list carries the name.
//
// A list is named by its list kind, the main window's view number of the list. Kinds with a
// name test: 0 channels (VFOs included), 1 radio IDs, 2 zones, 3 scan lists, 5 digital
// contacts, 6 roaming zones, 15 receive group lists, 17 received contacts, 19 roaming
// channels, 21 NXDN group lists, 22 NXDN contacts and 23 AM zones; any name is free in
// every other kind.

#include "core/records/codeplug.h"

#include <QString>

namespace hrx {

// True when no used record of the kind's list, other than the one at `index`, has the name.
bool IsNewNameFree(const Codeplug& cp, int kind, const QString& name, int index);
// The first free candidate of the series that starts at `baseName`. While searching, a
// candidate that takes more than `byteLimit` bytes in the code page loses its first
// character (one per pass); a free candidate is returned as it is.
QString MakeUniqueName(const Codeplug& cp, int kind, int index, const QString& baseName,
                       int byteLimit, const QByteArray& codePage);
// Replaces `name` by MakeUniqueName of it (the list edit operations name pasted records so).
void GetNewItemName(const Codeplug& cp, int kind, QString& name, int index, int byteLimit,
                    const QByteArray& codePage);

// The default name of the record at `index` of each list. The patterns are ASCII, so they
// take as many bytes in every code page and need none.
QString GetNewChannelName(const Codeplug& cp, int index);
QString GetNewRadioIDName(const Codeplug& cp, int index);
QString GetNewZoneName(const Codeplug& cp, int index);
QString GetNewScanListName(const Codeplug& cp, int index);
// Named within the list of `view` (5, 17 or 22), which the caller gives: the view the new
// contact is made for.
QString GetNewContactName(const Codeplug& cp, int index, int view);
QString GetNewRoamZoneName(const Codeplug& cp, int index);
QString GetNewGroupListName(const Codeplug& cp, int index);
QString GetNewRoamChannelName(const Codeplug& cp, int index);
QString GetNewNxdnGroupListName(const Codeplug& cp, int index);
QString GetNewAMZoneName(const Codeplug& cp, int index);

} // namespace hrx
