#pragma once
// Reference repair: after a record was saved, pasted, cut or deleted, the references that
// other lists hold into its list are brought back in line. A reference to a record that is
// no longer in use is moved to a valid record, set to none, or removed from a member list.
//
// Everything works on the working codeplug it is given and reports nothing. Routines whose
// change shows in another grid return the views to redraw (0 channels, 2 zones, 15 receive
// group lists). "Old" arguments are a record's values before the change; the new values are
// read from the list. Positions are 0-based; numbers (position + 1) are named so.

#include "core/lists/viewset.h"
#include "core/records/codeplug.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace hrx {

// ---- Validity ----

// `index` when channel `index` (0-3999) is used and matches the mode, else the first used
// matching channel, else 0. A negative mode matches every channel; 0 and 1 match the channels
// whose `Type` AND 1 equals the mode. The VFOs never count.
int GetValidChannelIndex(const Codeplug& cp, int index, int mode);
// `index` when that zone is used, else the first used zone, else 0.
int GetValidZoneIndex(const Codeplug& cp, int index);
// The same over the FM channels 0-99 (never the FM VFO).
int GetValidFmIndex(const Codeplug& cp, int index);
// The same over the 16 AM zones.
int GetValidAMZoneIndex(const Codeplug& cp, int index);
// `index` when that scan list is used, else 255 (none).
int GetValidScanListIndex(const Codeplug& cp, int index);
// `number` (1-250) when receive group list number - 1 is used, else 0.
int GetValidGroupListNo(const Codeplug& cp, int number);
// Encode-list positions: `index` when the entry is in use, else the first entry in use,
// else 0 (2Tone 24 entries, 5Tone 100, DTMF 16; a DTMF entry is in use when it has digits).
int GetValid2ToneId(const Codeplug& cp, int index);
int GetValid5ToneId(const Codeplug& cp, int index);
int GetValidDtmfId(const Codeplug& cp, int index);
// The number (position + 1) of the first used 2Tone decode entry; 0 when none.
int GetFirstValidTone2Decode(const Codeplug& cp);
int CountValidContacts(const Codeplug& cp);
int CountValidRadioIds(const Codeplug& cp);
// The first used position; -1 when none.
int GetFirstValidContact(const Codeplug& cp);
int GetFirstValidRadioId(const Codeplug& cp);
// A contact call type as the hot keys code it: 1 (group) gives 0, 2 (all) gives 2, any other 1.
int MapCallType(int callType);

// ---- Member removal ----
// The slot freed at the end of a member array keeps its old value (it lies beyond the count).

// Removes member `member` of a used zone; a zone left without members goes out of use.
void RemoveZoneMember(Codeplug& cp, int zone, int member);
// Removes the first occurrence of the contact from a used receive group list; a list left
// without members goes out of use.
void RemoveContactFromGroupList(Codeplug& cp, int32_t contact, int list);
// The same for all 250 receive group lists.
void RemoveContactFromGroupLists(Codeplug& cp, int32_t contact);

// ---- Repair ----

// After a digital contact changed (editor save; cut and delete in the contact view).
ViewSet UpdateContactListRefs(Codeplug& cp, int number, int oldValid, int oldCallType);
// After a radio ID changed: the channels' `Own_ID`.
ViewSet UpdateRadioIdRefs(Codeplug& cp, int number, int oldValid);
// After a channel changed: alarm channels, zones (members, work channels, roaming lists),
// scan lists (members, priority channels).
ViewSet UpdateChannelRefs(Codeplug& cp, int number, int oldValid);
// The channels' scan-list references; the eight slots end sorted, free slots (255) last.
void UpdateScanListRefs(Codeplug& cp);
// The channels' receive group lists (`GroupID`); redraws the channel view when asked.
ViewSet UpdateGroupListRefs(Codeplug& cp, bool redraw);
// The work zones and the priority zones of the optional settings.
void UpdateZoneRefs(Codeplug& cp);
// The FM work channel.
void UpdateFmRefs(Codeplug& cp);
// The AM work zone `CurAmChan`: the settings choose it among the AM zones, so it is kept as an
// AM zone position (`index` when that AM zone is used, else the first used one, else 0).
void UpdateAMWorkZoneRef(Codeplug& cp);
// The channels' 2Tone, 5Tone and DTMF references, the alarm tone and the quick calls.
ViewSet UpdateToneRefs(Codeplug& cp);
// The UHF and VHF auto-repeater selections: none when the offset they name is below 0.001 MHz.
void FixAutoRepeaterRefs(Codeplug& cp);
// After a roaming channel left use: removed from every used roaming zone.
void UpdateRoamingChannelRefs(Codeplug& cp, int position);
// Scan-list priority channels that are no member of their list become 0.
void UpdateScanPriorityChannels(Codeplug& cp);
// After a contact was decoded at `position`: resolves the channels that wait for reference
// `reference` (their `Call_ID_Index`), and moves hot keys and group-list members along.
void CheckContactRefs(Codeplug& cp, int32_t reference, int32_t position);
// CheckContactRefs(cp, i, i) for every position i that `decoded` marks, in one walk over the
// channels: a decoder that reads a whole list in place calls it so, not once per contact.
void CheckContactRefsInPlace(Codeplug& cp, const std::vector<bool>& decoded);

// ---- Shared with the list operations ----

// Takes every reference to channel `position` away, as when it leaves use: alarm channels are
// validated again, zone and scan-list members removed, work channels moved, roaming lists and
// priority channels checked. Returns the views to redraw.
ViewSet DropChannelRefs(Codeplug& cp, int position);
// A rewrite of references: given the position a reference names, the position it must name.
using PositionMap = std::function<int(int position)>;
// Rewrites every channel reference: the alarm channels; in every used zone the work channels,
// the members and the roaming channels; in every used scan list the priority channels (kept
// as position + 2; 0 and 1 name no channel) and the members.
void MapChannelRefs(Codeplug& cp, const PositionMap& map);
// Rewrites every reference into the digital contacts: the used channels' `Call_ID`, the
// members of the used receive group lists and the hot keys that name a contact.
void MapContactRefs(Codeplug& cp, const PositionMap& map);
// Rewrites every reference into the short messages: the hot keys that send one (call kind 4,
// `Content_ID` its number); a message the map gives no position (-1) leaves the key with none.
void MapMessageRefs(Codeplug& cp, const PositionMap& map);

} // namespace hrx
