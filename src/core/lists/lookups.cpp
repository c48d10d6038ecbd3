/*
 * Answers questions about the working lists: which used record has a given name or ID, what text
 * or number stands for a record, and whether an edited value clashes with another record. The work
 * rests on a few templates: UsedAt guards the look-ups by index, FindOther does the plain name
 * searches, and FindContact and FindByIdAndType search the contact lists. Small accessors hand
 * these templates the right field, because the record types spell their name and call-type fields
 * differently. WithNameList turns a view number into a list and its accessor for the functions
 * that work by view. The single piece of state kept here is the AM-channel import buffer.
 */
#include "lookups.h"

#include "fieldview.h"
#include "views.h"

#include "core/services/convert.h"
#include "core/services/language.h"

#include <algorithm>
#include <array>

namespace hrx {

namespace {

// Name fields of the records, for the searches below.
constexpr auto ByName = [](const auto& r) -> const auto& {
    // The result is a reference into the record, so a search compares the name in place instead of
    // copying it for each record it passes.
    return r.Name;
};
constexpr auto ByZoneName = [](const auto& r) -> const auto& {
    return r.ZoneName;
};
constexpr auto ByCBName = [](const auto& r) -> const auto& {
    return r.CBName;
};
constexpr auto ByGName = [](const auto& r) -> const auto& {
    return r.G_Name;
};
constexpr auto ByWCName = [](const auto& r) -> const auto& {
    return r.WCName;
};
constexpr auto ByLowerName = [](const auto& r) -> const auto& {
    return r.name;
};
// Converted to int so that the templates can compare either contact type with a caller's int,
// where a negative value can mean any type.
constexpr auto ByCallType = [](const auto& r) { return int(r.Call_Type); };
constexpr auto ByAttr = [](const auto& r) { return int(r.Attr); };

template <class List> bool InList(const List& list, int index) {
    // The lower bound matters as much as the upper one: callers pass 1-based numbers less one, so
    // "none" (0) arrives here as -1.
    return index >= 0 && index < list.size();
}

// The record at index when it lies in the list and is in use; else null.
template <class List> auto UsedAt(const List& list, int index) -> decltype(&list[0]) {
    // The range test must stay first, since the second half already reads the record. A Valid of 0
    // or below means the record is not in use.
    if (!InList(list, index) || !(list[index].Valid > 0)) return nullptr;
    return &list[index];
}

// Both sides have to be in cut form: `name` is expected cut by the caller. A `skip` of -1 equals
// no index and so leaves out nothing.
template <class List, class NameOf>
int FindOther(const List& list, QStringView name, int skip, NameOf nameOf) {
    // No function that makes a list's untouched records puts one in use, so the search
    // passes over the untouched chunks of a list.
    int found = -1;
    // The callback's result turns true at the first hit, which ends the walk. Without that stop, a
    // later record of the same name would overwrite `found` and the last match would win.
    list.forEachTouched([&](std::size_t i, const auto& r) {
        if (int(i) != skip && r.Valid > 0 && FieldEquals(nameOf(r), name)) found = int(i);
        return found >= 0;
    });
    return found;
}

// The first used record whose name equals `name`; -1.
template <class List, class NameOf>
int FindFirst(const List& list, const QString& name, NameOf nameOf) {
    // The text made by CutNull lives until the end of this full expression, so the view that
    // FindOther receives stays valid for the whole search.
    return FindOther(list, CutNull(name), -1, nameOf);
}

QString FormatFre5(double mhz) {
    return FormatFixed(mhz, 5);
}

// The transmit-frequency text of a channel as its grid row shows it.
QString TxFreText(double rxMHz, int dup, double offsetMHz) {
    // Dup chooses the sign of the offset: receiving on 439.5 with an offset of 5 gives 444.50000
    // for Dup 1 and 434.50000 for Dup 2. Any other Dup ignores the offset and gives the receive
    // frequency.
    if (dup == 1) return FormatFre5(rxMHz + offsetMHz);
    if (dup == 2) return FormatFre5(rxMHz - offsetMHz);
    return FormatFre5(rxMHz);
}

QString TxFreText(const ChannelData& ch) {
    return TxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
}

QString NoneText() {
    return GetLanguageText("OTHER", 20089);
}

// The ID text as a 32-bit number; false when it is none.
bool ReadId(const QString& text, int32_t& id) {
    // The text is read as a double, which holds every 32-bit integer exactly, and then rounded.
    // `id` is written only on success, so after a failure the caller still has its old value and
    // must set its own failure value.
    double value = 0;
    if (!IsNumericText(text, &value)) return false;
    const auto rounded = RoundToInt32(value);
    if (!rounded) return false;
    id = *rounded;
    return true;
}

// The call type is part of the key: ID 91 as a group call and ID 91 as a private call do not
// clash. The record at `index` is passed over so that an edited contact does not clash with
// itself.
template <class List>
bool IsContactIdUnique(const List& list, int index, int32_t id, int callType) {
    for (int i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        if (i != index && c.Valid > 0 && c.Call_Type == callType && c.Code == id) return false;
    }
    return true;
}

// FindContactByName over either contact list; `typeOf` gives the record's call type.
template <class List, class NameOf, class TypeOf>
int FindContact(const List& list, const QString& name, int defaultIndex, bool fallBack, int32_t id,
                int callType, NameOf nameOf, TypeOf typeOf) {
    // One pass serves both outcomes. `firstUsed` is noted before the name, call type and ID are
    // tested, so the fallback is already known when nothing matches. With used contacts at 3 and 7
    // and no match, the result is 3 with `fallBack` and `defaultIndex` without it.
    const QString wanted = CutNull(name);
    int firstUsed = -1;
    for (int i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        if (!(c.Valid > 0)) continue;
        if (firstUsed < 0) firstUsed = i;
        if (!FieldEquals(nameOf(c), wanted)) continue;
        if (callType >= 0 && int(typeOf(c)) != callType) continue;
        if (id >= 1 && c.Code != id) continue;
        return i;
    }
    return fallBack && firstUsed >= 0 ? firstUsed : defaultIndex;
}

template <class List, class TypeOf>
int FindByIdAndType(const List& list, int32_t id, int callType, TypeOf typeOf) {
    // Unlike FindContact there are no wildcards here: an ID or call type of -1, as left by a
    // contact text that could not be read, is compared as it stands.
    for (int i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        if (c.Valid > 0 && c.Code == id && int(typeOf(c)) == callType) return i;
    }
    return -1;
}

} // namespace

// ---- Names by view ----

namespace {

// Calls f(list, nameOf) with the list a view shows and its name field; `fallback` for views
// without names.
template <class F, class R> R WithNameList(const Codeplug& cp, int view, R fallback, F f) {
    // `f` is called with a different list type in each case, so it must be generic and give R for
    // all of them. A view added here is at once covered by FindOtherUsedName, UsedNames,
    // NameListSize and UsedNameAt, while IsNameUnique keeps its own table of kinds.
    switch (ViewOf(view)) {
    case View::Channels:
        return f(cp.ChannelData, ByName);
    case View::RadioIds:
        return f(cp.SelfCodeData, ByName);
    case View::Zones:
        return f(cp.zones, ByZoneName);
    case View::ScanLists:
        return f(cp.ScanList, ByName);
    case View::Units:
        return f(cp.CommunicationUnit, ByCBName);
    case View::Contacts:
        return f(cp.Contacts, ByName);
    case View::RoamZones:
        return f(cp.RomaZoneList, ByName);
    case View::GroupLists:
        return f(cp.GCall_List, ByGName);
    case View::RxContacts:
        return f(cp.RxContacts, ByName);
    case View::RoamChannels:
        return f(cp.Wander_Channel, ByWCName);
    case View::NxdnGroupLists:
        return f(cp.NxdnGCall_List, ByGName);
    case View::NxdnContacts:
        return f(cp.PrivateContacts, ByLowerName);
    case View::AmZones:
        return f(cp.AMZoneDatas, ByZoneName);
    default:
        return fallback;
    }
}

} // namespace

// A view without names gives the same -1 as a name that is not found, so the result alone does not
// tell the two apart.
int FindOtherUsedName(const Codeplug& cp, int view, QStringView name, int skip) {
    return WithNameList(cp, view, -1, [&](const auto& list, auto nameOf) {
        return FindOther(list, name, skip, nameOf);
    });
}

std::vector<std::optional<QString>> UsedNames(const Codeplug& cp, int view) {
    using Names = std::vector<std::optional<QString>>;
    // The vector is sized to the whole list first, so a name's position is its record's index even
    // with gaps of unused records. toString copies each name, which keeps the result valid when
    // the records change later.
    return WithNameList(cp, view, Names(), [&](const auto& list, auto nameOf) {
        Names names(size_t(list.size()));
        for (int i = 0; i < list.size(); ++i)
            if (list[i].Valid > 0) names[size_t(i)] = CutNullView(nameOf(list[i])).toString();
        return names;
    });
}

std::size_t NameListSize(const Codeplug& cp, int view) {
    return WithNameList(cp, view, std::size_t{0},
                        [](const auto& list, auto) { return std::size_t(list.size()); });
}

std::optional<QString> UsedNameAt(const Codeplug& cp, int view, int index) {
    using Name = std::optional<QString>;
    // The lambda needs its return type spelled out, because one branch gives nullopt and the other
    // a QString. The index is used as given, without the range test of UsedAt; NameListSize gives
    // its upper bound.
    return WithNameList(cp, view, Name(), [&](const auto& list, auto nameOf) -> Name {
        if (!(list[index].Valid > 0)) return std::nullopt;
        return CutNullView(nameOf(list[index])).toString();
    });
}

// ---- Uniqueness checks ----

bool IsNameUnique(const Codeplug& cp, int index, int kind, const QString& name) {
    // View 22 has names in WithNameList but is not in this table, so two NXDN contacts may share a
    // name. Adding a name list there therefore does not switch on the check here.
    static constexpr std::array Kinds{0, 1, 2, 3, 4, 5, 6, 15, 17, 19, 21, 23};
    if (std::ranges::find(Kinds, kind) == Kinds.end()) return true;
    // Passing `index` as the record to skip lets a record keep its own name. An index outside the
    // list, such as -1, compares against all used records.
    return FindOtherUsedName(cp, kind, CutNull(name), index) < 0;
}

bool IsIdUnique(const Codeplug& cp, int index, int kind, const QString& idText, int callType) {
    const QString text = CutNull(idText);
    // This branch has to come before ReadId, which would turn down an ID too long for 32 bits. As
    // texts, "0123" and "123" are different IDs.
    if (kind == 4) {
        // Unit IDs may be longer than any integer: they are compared as texts.
        for (int i = 0; i < cp.CommunicationUnit.size(); ++i) {
            const auto& u = cp.CommunicationUnit[i];
            // Num is the valid length of CallID, and characters stored beyond it do not count:
            // "12345" with Num 3 is compared as "123".
            if (i != index && u.Valid > 0 && CutNullLeft(u.CallID.raw(), u.Num) == text)
                return false;
        }
        return true;
    }
    int32_t id = 0;
    if (!ReadId(text, id)) return false;
    switch (kind) {
    case 1:
        // Radio IDs carry no call type, so `callType` plays no part for this kind.
        for (int i = 0; i < cp.SelfCodeData.size(); ++i) {
            const auto& r = cp.SelfCodeData[i];
            if (i != index && r.Valid > 0 && r.Code == id) return false;
        }
        return true;
    case 5:
        return IsContactIdUnique(cp.Contacts, index, id, callType);
    case 17:
        return IsContactIdUnique(cp.RxContacts, index, id, callType);
    default:
        return true;
    }
}

bool IsChannelUnique(const Codeplug& cp, int index, const QString& name,
                     const ChannelData& channel) {
    const QString wanted = CutNull(name);
    // Frequencies are compared as five-decimal texts rather than doubles, so tiny differences in
    // the arithmetic do not make two channels distinct. How the frequency comes about does not
    // matter either: 439.5 less 5 and a plain 434.5 both read 434.50000.
    const QString tx = TxFreText(channel);
    for (int i = 0; i < cp.ChannelData.size(); ++i) {
        const auto& c = cp.ChannelData[i];
        if (i == index || !(c.Valid > 0)) continue;
        // The name compared is the one passed in, not the one inside `channel`. The frequency text
        // comes last because it must be formatted per record, and the cheaper tests before it rule
        // out most of that work.
        if (FieldEquals(c.Name, wanted) && c.Call_ID == channel.Call_ID && c.CC == channel.CC &&
            c.Slot == channel.Slot && TxFreText(c) == tx)
            return false;
    }
    return true;
}

// ---- Look-ups by index ----

QString GetChannelName(const Codeplug& cp, int index, const QString& defaultText) {
    const auto* r = UsedAt(cp.ChannelData, index);
    return r ? r->Name.text() : defaultText;
}

QString GetAMChannelName(const Codeplug& cp, int index, const QString& defaultText) {
    const auto* r = UsedAt(cp.Amdata, index);
    return r ? r->Name.text() : defaultText;
}

QString GetRoamChannelName(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.Wander_Channel, index);
    return r ? r->WCName.text() : QString();
}

QString GetContactName(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.Contacts, index);
    return r ? r->Name.text() : QString();
}

QString GetNxdnContactName(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.PrivateContacts, index);
    return r ? r->name.text() : QString();
}

QString GetNxdnContactLabel(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.PrivateContacts, index);
    // The comma is added even when the remarks are empty, so a contact named "Ops" without remarks
    // gives "Ops,".
    return r ? r->name.text() + u',' + r->Remarks.text() : QString();
}

QString GetRadioIdName(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.SelfCodeData, index);
    return r ? r->Name.text() : QString();
}

QString GetZoneName(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.zones, index);
    return r ? r->ZoneName.text() : QString();
}

QString GetAMZoneName(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.AMZoneDatas, index);
    return r ? r->ZoneName.text() : QString();
}

QString GetGroupListName(const Codeplug& cp, int number) {
    // Number 0 becomes index -1, which UsedAt turns down, so "none" needs no test of its own.
    const auto* r = UsedAt(cp.GCall_List, number - 1);
    return r ? r->G_Name.text() : NoneText();
}

QString GetScanListName(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.ScanList, index);
    return r ? r->Name.text() : NoneText();
}

QString GetRoamZoneName(const Codeplug& cp, uint8_t number, const QString& defaultText) {
    // The default text also selects the numbering. Number 3 means index 2 when a default is given
    // and index 3 when it is empty; number 0 with a default becomes -1 and yields that default.
    const int index = defaultText.isEmpty() ? int(number) : int(number) - 1;
    const auto* r = UsedAt(cp.RomaZoneList, index);
    return r ? r->Name.text() : defaultText;
}

int32_t GetContactId(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.Contacts, index);
    return r ? r->Code : -1;
}

int32_t GetNxdnContactId(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.PrivateContacts, index);
    return r ? r->Code : -1;
}

QString GetContactCallTypeText(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.Contacts, index);
    return r ? CallTypeToText(r->Call_Type) : QString();
}

QString GetNxdnContactTypeText(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.PrivateContacts, index);
    return r ? CallTypeToText(r->Attr) : QString();
}

double GetChannelRxFre(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.ChannelData, index);
    return r ? r->RX_Fre : -1.0;
}

double GetChannelTxFre(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.ChannelData, index);
    if (!r) return -1.0;
    double value = -1.0;
    // Going through the text rounds the sum or difference to the five decimals of the grid, so the
    // number agrees with what the user sees there.
    IsNumericText(TxFreText(*r), &value);
    return value;
}

QString GetChannelRxFreText(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.ChannelData, index);
    return r && r->RX_Fre > 0 ? FormatFre5(r->RX_Fre) : QString();
}

QString GetChannelTxFreText(const Codeplug& cp, int index) {
    const auto* r = UsedAt(cp.ChannelData, index);
    if (!r) return {};
    const QString text = TxFreText(*r);
    double value = 0;
    // The result is tested as a number because a negative offset can pass zero: receiving on 4
    // with Dup 2 and an offset of 5 gives -1.00000, which is returned as an empty text.
    return IsNumericText(text, &value) && value > 0 ? text : QString();
}

// ---- Texts ----

QString CallTypeToText(int callType) {
    switch (callType) {
    case 0:
        return GetLanguageText("OTHER", 20550);
    case 1:
        return GetLanguageText("OTHER", 20551);
    case 2:
        return GetLanguageText("OTHER", 20552);
    default:
        return {};
    }
}

int GetCallTypeFromText(const QString& text) {
    const QString t = CutNull(text);
    // Asking CallTypeToText for each type keeps both directions on the same language keys. The
    // match is exact, so a call-type text in another language gives -1.
    for (int type = 0; type <= 2; ++type)
        if (t == CallTypeToText(type)) return type;
    return -1;
}

QString GetScanPriorityChannelText(const Codeplug& cp, int value, const QString& defaultText) {
    if (value == 0) return GetLanguageText("OTHER", ScanPriorityNoneKey);
    if (value == 1) return GetLanguageText("OTHER", ScanPrioritySelectedKey);
    // The two fixed choices take up 0 and 1, so channel indexes are stored shifted by two: value 2
    // is channel 0 and value 5 is channel 3. A negative value fails the range test in UsedAt and
    // gives the default text.
    return GetChannelName(cp, value - 2, defaultText);
}

QString GetKeypadKeyText(int keyCode) {
    switch (keyCode) {
    case 1:
        return GetLanguageText("OTHER", 30069);
    case 2:
        return GetLanguageText("OTHER", 30070);
    case 3:
        return GetLanguageText("OTHER", 30071);
    case 4:
        return GetLanguageText("OTHER", 30072);
    case 5:
        return GetLanguageText("OTHER", 30073);
    case 6:
        return GetLanguageText("OTHER", 30074);
    default:
        break;
    }
    // Codes 7 to 16 are the digit keys: 7 gives the common prefix with 0, and 16 the prefix with
    // 9.
    if (keyCode >= 7 && keyCode <= 16)
        return GetLanguageText("OTHER", 30304) + QString::number(keyCode - 7);
    if (keyCode == 17) return GetLanguageText("OTHER", 30304) + u'*';
    if (keyCode == 18) return GetLanguageText("OTHER", 30304) + u'#';
    return {};
}

void SplitContactText(const QString& text, int32_t& id, QString& rest) {
    const QString t = CutNull(text);
    // Only the first blank separates, so the rest may hold blanks itself: "91 Group Call" gives 91
    // and "Group Call".
    const qsizetype blank = t.indexOf(u' ');
    if (blank >= 0) {
        // ReadId leaves `id` alone when it fails, so -1 must be set here; otherwise the caller's
        // starting value, 0 in FindContactByText, would pass for an ID that was read. The first
        // word is dropped from `rest` in either case.
        if (!ReadId(t.left(blank), id)) id = -1;
        rest = t.mid(blank + 1);
        return;
    }
    if (ReadId(t, id)) {
        rest.clear();
    } else {
        id = -1;
        rest = t;
    }
}

void ParseContactText(const QString& text, int32_t& id, int& callType) {
    QString rest;
    SplitContactText(text, id, rest);
    // The whole rest has to be a call-type text; anything after it makes the call type -1.
    callType = GetCallTypeFromText(rest);
}

QString IntText(int32_t value) {
    return QString::number(value);
}

QString ZeroPadText(const QString& text, int width) {
    int32_t value = 0;
    if (!ReadId(CutNull(text), value)) return {};
    // Widened to 64 bits before taking the absolute value, because that of -2147483648 does not
    // fit in 32 bits. The sign is added after the padding and does not count towards the width: -7
    // with width 3 gives "-007". Numbers longer than the width are kept whole.
    QString digits = QString::number(qAbs(qint64(value)));
    if (width >= 1 && digits.size() < width) digits = digits.rightJustified(width, u'0');
    return value < 0 ? u'-' + digits : digits;
}

QString CutNullLeft(const QString& text, int n) {
    if (n <= 0) return {};
    // The cut comes before the count, so nothing behind the end of the text can get into the
    // result. An `n` beyond the length gives the whole text.
    return CutNull(text).left(n);
}

// ---- Searches ----

int FindScanListByName(const Codeplug& cp, const QString& name, int defaultIndex) {
    const int i = FindFirst(cp.ScanList, name, ByName);
    return i >= 0 ? i : defaultIndex;
}

int FindZoneByName(const Codeplug& cp, const QString& name, int defaultIndex) {
    const int i = FindFirst(cp.zones, name, ByZoneName);
    return i >= 0 ? i : defaultIndex;
}

int FindAMZoneByName(const Codeplug& cp, const QString& name, int defaultIndex) {
    const int i = FindFirst(cp.AMZoneDatas, name, ByZoneName);
    return i >= 0 ? i : defaultIndex;
}

int FindGroupListByName(const Codeplug& cp, const QString& name, int defaultNumber) {
    const int i = FindFirst(cp.GCall_List, name, ByGName);
    // Only a found index is shifted to the 1-based number; the default is returned untouched, so
    // callers must pass it as a number, not as an index.
    return i >= 0 ? i + 1 : defaultNumber;
}

int FindRoamZoneByName(const Codeplug& cp, const QString& name, int base) {
    const QString wanted = CutNull(name);
    // Without this test an empty name would match a used zone that has no name.
    if (wanted.isEmpty()) return 0;
    // Runs backwards so that the first hit is the last zone of that name. With a base of 1 the
    // zone at index 2 gives 3, which leaves 0 free to mean none.
    for (int i = cp.RomaZoneList.size() - 1; i >= 0; --i) {
        const auto& z = cp.RomaZoneList[i];
        if (z.Valid > 0 && FieldEquals(z.Name, wanted)) return base + i;
    }
    return 0;
}

int FindRadioIdByName(const Codeplug& cp, const QString& name, int defaultIndex) {
    const int i = FindFirst(cp.SelfCodeData, name, ByName);
    if (i >= 0) return i;
    // Reached only when the name search fails. A result other than the default is therefore no
    // proof that the name exists.
    for (int k = 0; k < cp.SelfCodeData.size(); ++k)
        if (cp.SelfCodeData[k].Valid > 0) return k;
    return defaultIndex;
}

int FindContactByName(const Codeplug& cp, const QString& name, int defaultIndex, bool fallBack,
                      int32_t id, int callType) {
    return FindContact(cp.Contacts, name, defaultIndex, fallBack, id, callType, ByName, ByCallType);
}

int FindNxdnContactByName(const Codeplug& cp, const QString& name, int defaultIndex, bool fallBack,
                          int32_t id, int callType) {
    return FindContact(cp.PrivateContacts, name, defaultIndex, fallBack, id, callType, ByLowerName,
                       ByAttr);
}

int FindGroupContactById(const Codeplug& cp, int32_t id) {
    // Type 1 is the group call, so a private contact with the same ID is passed over.
    return FindByIdAndType(cp.Contacts, id, 1, ByCallType);
}

int FindNxdnGroupContactById(const Codeplug& cp, int32_t id) {
    return FindByIdAndType(cp.PrivateContacts, id, 1, ByAttr);
}

int FindContactByText(const Codeplug& cp, const QString& text) {
    int32_t id = 0;
    int callType = -1;
    ParseContactText(text, id, callType);
    return FindByIdAndType(cp.Contacts, id, callType, ByCallType);
}

int FindNxdnContactByText(const Codeplug& cp, const QString& text) {
    int32_t id = 0;
    int callType = -1;
    ParseContactText(text, id, callType);
    return FindByIdAndType(cp.PrivateContacts, id, callType, ByAttr);
}

// ---- Signalling encode entries ----

int GetValidDtmfIndex(const Codeplug& cp, int n) {
    const auto& list = cp.CodeplugSettings.DTMFData.DTMFEncInfo;
    // The range is tested before the entry is read, because `n` may be 0 or beyond the table. DTMF
    // entries count as filled by their Length, whereas the two tone tables below go by a Valid
    // field.
    return n >= 1 && n <= int(list.size()) && list[n - 1].Length >= 1 ? n : 0;
}

int GetValid2ToneIndex(const Codeplug& cp, int n) {
    const auto& list = cp.CodeplugSettings.Tone2Data.tone2inf;
    return n >= 1 && n <= int(list.size()) && list[n - 1].Valid > 0 ? n : 0;
}

int GetValid5ToneIndex(const Codeplug& cp, int n) {
    const auto& list = cp.CodeplugSettings.Tone5Data.Tone5Info;
    return n >= 1 && n <= int(list.size()) && list[n - 1].Valid > 0 ? n : 0;
}

// ---- The AM-channel import buffer ----

AMChannelBuffer& ImportAMChannels() {
    // Built on the first call and kept until the program ends. Callers share this one object, so
    // what one import leaves in it is still there for the next until it is overwritten.
    static AMChannelBuffer buffer;
    return buffer;
}

} // namespace hrx
