#pragma once
// A sibling body built from the section tables, with the values it holds, and the sections
// the families write alike. Every list names two records: one in its middle and its last
// (the bound of its index); member tables hold two members, or as many as they may.

#include "sharedtables.h"
#include "tablewriter.h"

#include <map>
#include <string>
#include <vector>

namespace hrx::test::tables {

// How far a body goes.
struct Shape {
    // The list whose last record (or the member table whose count) goes one beyond its
    // bound: "channels", "zone members", "received contacts", ... (empty: none does).
    std::string over;
    bool fullMembers = false;    // member tables as full as they may be
    bool zoneNamedTwice = false; // the zone list names its second zone once more
    bool smallNumbers = false;   // TableWriter::setSmallNumbers
    int edition = 1;             // the header's edition byte (1: packed digital contacts)
    // An empty received-contact block and no friend marks: a reader then leaves its large
    // received-contact list untouched (which a sanitizer build takes long to clear).
    bool noRxContacts = false;
    // Texts of the sections the readers step over without keeping: full (the default) or
    // empty (TextMode).
    bool emptyUnkeptTexts = false;
};

// Sets `w` to write the texts of sections whose values the readers do not keep, and back.
inline void UnkeptTexts(TableWriter& w, const Shape& s) {
    w.setTextMode(s.emptyUnkeptTexts ? TextMode::Empty : TextMode::Full);
}
inline void KeptTexts(TableWriter& w) {
    w.setTextMode(TextMode::Alternate);
}

// The lists every family's body holds, by the names Shape::over knows them by.
inline constexpr const char* SharedLists[] = {"information codes",
                                              "5Tone codes",
                                              "DTMF codes",
                                              "2Tone entries",
                                              "stored contents",
                                              "one-touch keys",
                                              "channels",
                                              "radio IDs",
                                              "zones",
                                              "zone members",
                                              "scan lists",
                                              "scan members",
                                              "units",
                                              "contacts",
                                              "received contacts",
                                              "friends",
                                              "messages",
                                              "FM channels",
                                              "group lists",
                                              "group members",
                                              "encryption codes",
                                              "offsets",
                                              "2Tone decodes",
                                              "roaming channels",
                                              "roaming zones",
                                              "roaming zone members"};

// A written body and what it holds: the values of each section (of a list, its first
// record) by section name.
struct Fixture {
    int tag = 0;
    QByteArray body;
    std::map<std::string, Values> rows;
    std::vector<PackedContact> contacts, rxContacts; // packed, in block order
    std::vector<int> friends;                        // received-contact positions

    const Values& operator[](const std::string& section) const;
};

// The members the member tables hold, k counted from 0.
inline int ZoneMember(int k) {
    return 100 + k;
} // a channel
inline int ScanMemberZone(int k) {
    return (7 * k) % 250;
}
inline int ScanMemberChannel(int k) {
    return 200 + k;
}
inline int GroupMember(int k) {
    return 0x8000 + k;
} // a contact
inline int RoamingZoneMember(int k) {
    return 5 + k;
} // a roaming channel

// The record indexes a list names: one in its middle, then its last (one beyond it when the
// shape says so).
std::vector<int> Indexes(const Shape& s, const std::string& list, int middle, int last);
// The members a table holds: two, or `max` (one more when the shape says so).
int MemberCount(const Shape& s, const std::string& members, int max);

// The sections most families share, each writing into `w` and keeping its values in `f`.
// `decodeText` is the family's table of the 5Tone decode tones, `decodeTail` its table of
// the two decode values after the encode list.
void WriteSignalling(TableWriter& w, Fixture& f, const Shape& s, Table decodeText, Table decodeTail,
                     bool decodeTailAlways);
void WriteOneTouch(TableWriter& w, Fixture& f, const Shape& s);
// A table a section is made of, and whether the family carries its every field at every tag.
struct Part {
    Table table;
    bool always = false;
};

// The channel list; the parts of `tail` follow R2ToneDecGroup.
void WriteChannels(TableWriter& w, Fixture& f, const Shape& s, std::initializer_list<Part> tail);
void WriteRadioIds(TableWriter& w, Fixture& f, const Shape& s, Table entry);
// The zone list, each entry followed by `tail`; returns the indexes named, in body order.
std::vector<int> WriteZones(TableWriter& w, Fixture& f, const Shape& s, Table tail,
                            bool tailAlways = false);
// The scan lists: `holds` stands before the member count; `maxMembers` members at most.
void WriteScans(TableWriter& w, Fixture& f, const Shape& s, Table holds, int maxMembers);
void WriteUnits(TableWriter& w, Fixture& f, const Shape& s);
// The digital contacts: a packed block (its length in 3 bytes) or, with an edition other
// than 1, counted plain entries.
void WriteContacts(TableWriter& w, Fixture& f, const Shape& s, bool packed);
// The received contacts' packed block of a list of `capacity` records.
void WriteRxContacts(TableWriter& w, Fixture& f, const Shape& s, int lengthWidth, int capacity);
void WriteFriends(TableWriter& w, Fixture& f, const Shape& s, int capacity);
// The short messages to the 2Tone decode entries; `fmTail` follows an FM channel.
void WriteSmallLists(TableWriter& w, Fixture& f, const Shape& s, Table fmTail = {});
// The tone tips S, E and O, with `withAB` A and B, then the GPS example text.
void WriteToneTipsAndGps(TableWriter& w, Fixture& f, bool withAB);
// The roaming channels and zones of the K512TR- and K530TR-shaped bodies.
void WriteRoaming(TableWriter& w, Fixture& f, const Shape& s);
// The analog APRS receive list (`from` the tag of its entries, `ssidFrom` of their SSIDs).
void WriteAnaAprsList(TableWriter& w, Fixture& f, int from, int ssidFrom);
// The two stored-position tables of the APRS settings, from their tags.
void WriteAprsPositions(TableWriter& w, Fixture& f, int firstFrom, int secondFrom);

} // namespace hrx::test::tables
