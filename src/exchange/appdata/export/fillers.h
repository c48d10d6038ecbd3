#pragma once
// The table fillers of the app-data export: each turns a part of the codeplug into rows of
// the tables whose descriptions (tabledefs.h) name it, and changes nothing in the codeplug.
// A refused statement throws DbError; the rows inserted before it stay.

#include "db/memdb.h"
#include "db/recordfile.h"

#include "core/records/codeplug.h"

#include <functional>
#include <memory>

namespace hrx::appdata {

enum class Filler {
    None, // the row comes with the schema
    Channels,
    Zones,
    ZoneBars,
    Option,
    OptionalEx,
    ToneTips,
    MasterCode,
    TalkAlias,
    Aprs,
    ScanLists,
    AmChannels,
    FmChannels,
    GroupLists,
    RoamChannels,
    RoamZones,
    Arc4Keys,
    AesKeys,
    CommonKeys,
    QuickCalls,
    RadioIds,
    Messages,
    CommunicationUnits,
    Tone2,
    Tone5,
    Dtmf,
    Alarm,
    RelayBlackList,
    RelayBlackRxList,
    AmZones,
    Mdc,
    Nxdn,
    Contacts,
    RxContacts
};

// Runs one filler on the codeplug, its tables one after the other. `recordDone` is called
// after each record of the contact lists (the progress of the long loops); the others do
// not call it.
void RunFiller(Filler filler, MemDb& db, const Codeplug& cp,
               const std::function<void()>& recordDone = {});

struct Table;

// The table a contact filler fills: "Contacts" or "RxContacts".
QString ContactTableName(Filler filler);

// The rows of the table of a contact filler (Contacts or RxContacts) straight from the
// records, without the database: the records the filler inserts, in the same order, read
// through the table's columns. For a table that writesStraight().
std::unique_ptr<RecordRows> StraightContactRows(Filler filler, const Codeplug& cp,
                                                const Table& table);

// The records the contact fillers insert: contacts whose Valid is above 0, received
// contacts whose Valid is 1.
int UsedContactCount(const Codeplug& cp);
int UsedRxContactCount(const Codeplug& cp);

} // namespace hrx::appdata
