#pragma once
// Record look-ups and uniqueness checks over the working lists.
//
// Only records in use count (their in-use field above 0); names are compared by their
// CutNull values, exactly (letter case and leading blanks count); searches run in index
// order and stop at the first match unless said otherwise. Indexes are 0-based unless said
// otherwise. Nothing here changes a record, and every search is a plain loop over the list,
// the 500,000 received contacts included.
//
// A "view" or "kind" is the main window's view number of a list (0 channels, 1 radio IDs,
// 2 zones, 3 scan lists, 4 communication units, 5 digital contacts, 6 roaming zones,
// 15 receive group lists, 17 received contacts, 19 roaming channels, 21 NXDN group lists,
// 22 NXDN contacts, 23 AM zones, ...).

#include "core/records/codeplug.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace hrx {

// ---- Names by view ----

// Index of the first used record of the view's list, other than the one at `skip`, whose
// name equals `name` (a CutNull value); -1 when none or when the view has no name list.
// Views with a name list: 0-6, 15, 17, 19, 21, 22 and 23.
int FindOtherUsedName(const Codeplug& cp, int view, QStringView name, int skip);
// The CutNull name of every record of a view's list, in index order, none for a record not in
// use; empty for views without names. For searches that test many names against one list.
std::vector<std::optional<QString>> UsedNames(const Codeplug& cp, int view);
// The number of records of a view's list, as UsedNames gives a name or none for each; 0 for
// views without names. Reads no record.
std::size_t NameListSize(const Codeplug& cp, int view);
// The CutNull name of the record at `index` (inside the list) when it is in use; none when it
// is not, or when the view has no names.
std::optional<QString> UsedNameAt(const Codeplug& cp, int view, int index);

// ---- Uniqueness checks of the record editors ----

// False when a used record of the list of `kind`, other than the one at `index`, has the
// same name. Kinds 0-6, 15, 17, 19, 21 and 23 are checked; every other kind gives true.
bool IsNameUnique(const Codeplug& cp, int index, int kind, const QString& name);
// False when another used record of the list has the same ID: kind 1 radio IDs (`Code`),
// kind 4 communication units (texts, against the first `Num` characters of `CallID`),
// kinds 5 and 17 contacts (`Code` within the same call type). An ID text that is no 32-bit
// number is false for every kind but 4; other kinds are true.
bool IsIdUnique(const Codeplug& cp, int index, int kind, const QString& idText, int callType);
// False when another used channel (VFOs included) has the same name, transmit-frequency
// text, `Call_ID`, `CC` and `Slot` as the given record under the given name.
bool IsChannelUnique(const Codeplug& cp, int index, const QString& name,
                     const ChannelData& channel);

// ---- Look-ups by index (the value of a used record, else the none value) ----

QString GetChannelName(const Codeplug& cp, int index, const QString& defaultText = {});
QString GetAMChannelName(const Codeplug& cp, int index, const QString& defaultText = {});
QString GetRoamChannelName(const Codeplug& cp, int index);
QString GetContactName(const Codeplug& cp, int index);
QString GetNxdnContactName(const Codeplug& cp, int index);
// The NXDN contact's name, "," and its remarks.
QString GetNxdnContactLabel(const Codeplug& cp, int index);
QString GetRadioIdName(const Codeplug& cp, int index);
QString GetZoneName(const Codeplug& cp, int index);
QString GetAMZoneName(const Codeplug& cp, int index);
// `number` is 1-based (0 = none); the none text (text key 20089) otherwise.
QString GetGroupListName(const Codeplug& cp, int number);
// The none text (text key 20089) for a scan list not in use, 255 included.
QString GetScanListName(const Codeplug& cp, int index);
// `number` is 1-based (0 = none) when a default text is given, 0-based when it is empty.
QString GetRoamZoneName(const Codeplug& cp, uint8_t number, const QString& defaultText);
int32_t GetContactId(const Codeplug& cp, int index);
int32_t GetNxdnContactId(const Codeplug& cp, int index);
QString GetContactCallTypeText(const Codeplug& cp, int index);
QString GetNxdnContactTypeText(const Codeplug& cp, int index);
// MHz; -1.0 for a channel not in use.
double GetChannelRxFre(const Codeplug& cp, int index);
// The transmit frequency as the channel grid shows it (five decimals), read back; -1.0.
double GetChannelTxFre(const Codeplug& cp, int index);
// "#0.00000" texts of a used channel's frequencies when above 0; empty otherwise.
QString GetChannelRxFreText(const Codeplug& cp, int index);
QString GetChannelTxFreText(const Codeplug& cp, int index);

// ---- Texts ----

// The call-type text (0 private, 1 group, 2 all call); empty for any other type.
QString CallTypeToText(int callType);
// 0, 1 or 2 for the call-type texts, -1 for any other text.
int GetCallTypeFromText(const QString& text);
// A scan list's priority-channel value: 0 and 1 are the two fixed choices (the texts of these
// "OTHER" keys), v >= 2 names channel v - 2.
inline constexpr int ScanPriorityNoneKey = 2430;
inline constexpr int ScanPrioritySelectedKey = 10320;
QString GetScanPriorityChannelText(const Codeplug& cp, int value, const QString& defaultText);
// The name of hot-key code 1-18; empty for any other code.
QString GetKeypadKeyText(int keyCode);
// Splits a contact text "<ID> <rest>" at its first blank. Without a blank a numeric text
// gives its number and an empty rest; a text that is no number gives -1 and the whole text.
void SplitContactText(const QString& text, int32_t& id, QString& rest);
// A contact text: the ID, one blank and the call-type text of the current language.
void ParseContactText(const QString& text, int32_t& id, int& callType);
QString IntText(int32_t value);
// The text's number as a whole number, zero-padded to `width` (when 1 or more); empty when
// the text is no number.
QString ZeroPadText(const QString& text, int width);
// The first n characters of the CutNull form; empty for n <= 0.
QString CutNullLeft(const QString& text, int n);

// ---- Searches by name, ID or text ----

int FindScanListByName(const Codeplug& cp, const QString& name, int defaultIndex);
int FindZoneByName(const Codeplug& cp, const QString& name, int defaultIndex);
int FindAMZoneByName(const Codeplug& cp, const QString& name, int defaultIndex);
// The 1-based number of the group list.
int FindGroupListByName(const Codeplug& cp, const QString& name, int defaultNumber);
// 0 for an empty name; else base + the index of the LAST used roaming zone of that name,
// or 0 when none has it.
int FindRoamZoneByName(const Codeplug& cp, const QString& name, int base);
// When no used radio ID has the name: the first used radio ID, else the default.
int FindRadioIdByName(const Codeplug& cp, const QString& name, int defaultIndex);
// A negative call type admits any call type, an ID below 1 any ID. When none matches:
// with `fallBack` the first used contact (else the default), without it the default.
int FindContactByName(const Codeplug& cp, const QString& name, int defaultIndex, bool fallBack,
                      int32_t id, int callType);
// The same over the NXDN contacts (`Attr` is the call type).
int FindNxdnContactByName(const Codeplug& cp, const QString& name, int defaultIndex, bool fallBack,
                          int32_t id, int callType);
// The first used group-call contact with that ID; -1.
int FindGroupContactById(const Codeplug& cp, int32_t id);
int FindNxdnGroupContactById(const Codeplug& cp, int32_t id);
// The contact named by a contact text (ParseContactText); -1.
int FindContactByText(const Codeplug& cp, const QString& text);
int FindNxdnContactByText(const Codeplug& cp, const QString& text);

// ---- Signalling encode entries (1-based numbers, 0 = none) ----

// n when DTMF encode entry n (1-16) holds at least one digit; else 0.
int GetValidDtmfIndex(const Codeplug& cp, int n);
// n when 2Tone encode entry n (1-24) is in use; else 0.
int GetValid2ToneIndex(const Codeplug& cp, int n);
// n when 5Tone encode entry n (1-100) is in use; else 0.
int GetValid5ToneIndex(const Codeplug& cp, int n);

// ---- The AM-channel buffer of the CSV import ----

inline constexpr int AmChannelCount = 257;
using AMChannelBuffer = FixedList<Amdata, AmChannelCount>;
// The program-wide buffer the CSV import fills with AM channels before they are stored.
AMChannelBuffer& ImportAMChannels();

} // namespace hrx
