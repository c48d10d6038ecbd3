// The columns of the hot keys, the position-based zone switches and the NXDN lists (kinds
// 14, 20, 23-26, 31 and 34).

#include "fieldcolumns.h"
#include "fieldtexts.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

// The export's and the import's accessor share one name and differ in their argument: a RowSource
// gives the key of the codeplug being written, read-only, and an ImportCell the key in the
// import's own buffer, writable. The index counts from 0 and is not checked here, so the caller
// must keep it within the array.
const OneKeys& hotKey(const RowSource& s) {
    return s.cp.CodeplugSettings.OneKeyData.OneKeys[size_t(s.index)];
}
OneKeys& hotKey(ImportCell& c) {
    return c.b().CodeplugSettings.OneKeyData.OneKeys[size_t(c.index)];
}
// The contact that a hot key names is not looked up while its cells are read. Name, call type and
// ID come from three separate cells, so they are gathered here, one entry per key, and no column
// of this list writes CallList itself.
KeptContact& target(ImportCell& c) {
    return c.buffers.hotKeyTargets[size_t(c.index)];
}

ListLayout hotKeys() {
    // Builds a column whose field holds a code and whose cell holds its caption. The export asks
    // GetListValueText for the text under the column's `code`. The import turns the caption back
    // through `codes`, pairs of text number and stored value, and takes `otherwise` for a text
    // that matches none. For Kind, text 30354 gives 0 and other text gives 1.
    const auto coded = [](int key, int code, int16_t OneKeys::*f, std::vector<KeyCode> codes,
                          int otherwise) {
        return Stored({-1, Other(key),
                       [code, f](const RowSource& s) {
                           return GetListValueText(s.texts, ListKind::HotKeys, code, hotKey(s).*f);
                       }},
                      [f, codes, otherwise](ImportCell& c) {
                          hotKey(c).*f = int16_t(CaptionCode(c.texts, c.value, codes, otherwise));
                          return QString();
                      });
    };
    // The menu texts 1-13 and the one after the call-kind text.
    std::vector<KeyCode> menus;
    // Menu m has text 30369 + m, so menu 1 is text 30370 and menu 13 is text 30382. Text 30383
    // belongs to call kind 3 further down, which is why menu 14 is added by hand with 30384
    // instead of by a longer loop.
    for (int m = 1; m <= 13; ++m)
        menus.push_back({30369 + m, m});
    menus.push_back({30384, 14});
    // CallAttr 1: a quick call by number; 2: a digital contact by number (index + 1).
    const auto contactIndex = [](const RowSource& s) { return int(hotKey(s).CallList - 1); };
    return Layout(
        ListKind::HotKeys,
        {{-1, Other(30330), [](const RowSource& s) { return Dec(s.index + 1); }},
         coded(30331, 1, &OneKeys::Kind, {{30354, 0}}, 1),
         coded(30332, 2, &OneKeys::MenuType, menus, 0),
         coded(30333, 3, &OneKeys::CallAttr, {{30356, 1}, {30357, 2}}, 0),
         Stored({-1, Other(30334),
                 [contactIndex](const RowSource& s) {
                     const OneKeys& k = hotKey(s);
                     // The order of the tests matters: a CallList of 0 or less gets text 30350
                     // before CallAttr is looked at, so the contact index used below cannot be
                     // negative. With CallList 5 the cell is "QuickCall 5" for CallAttr 1, and the
                     // name of the contact at index 4 for CallAttr 2.
                     if (k.CallList <= 0) return s.texts.other(30350);
                     if (k.CallAttr == 1) return u"QuickCall "_s + Dec(k.CallList);
                     if (k.CallAttr == 2) return GetContactName(s.cp, contactIndex(s));
                     return s.texts.other(30350);
                 }},
                [](ImportCell& c) {
                    target(c).name = c.value;
                    return QString();
                }),
         Stored({-1, Joined(Other(30334), Other(20521)),
                 [contactIndex](const RowSource& s) {
                     const OneKeys& k = hotKey(s);
                     // A call type is written for a digital contact only; a quick call or a key
                     // without a target leaves the cell empty.
                     if (k.CallList <= 0 || k.CallAttr != 2) return QString();
                     return ContactCallTypeText(s.texts, s.cp, contactIndex(s));
                 }},
                [](ImportCell& c) {
                    target(c).callType = CaptionValue(c.texts, c.value, CallTypeCaptions, -1);
                    return QString();
                }),
         Stored({-1, Joined(Other(30334), Other(20510)),
                 [contactIndex](const RowSource& s) {
                     if (hotKey(s).CallAttr != 2) return QString();
                     return Dec(GetContactId(s.cp, contactIndex(s)));
                 },
                 SameNameColumn()},
                [](ImportCell& c) {
                    // A cell that is no number leaves the contact to be found by name alone.
                    if (!ImportNumber(c.value)) return QString();
                    return StoreNumber(target(c).id, c.value, EmptyCell::Keeps);
                }),
         coded(30335, 5, &OneKeys::CallKind,
               {{30358, 1}, {30359, 2}, {30383, 3}, {30360, 4}, {30361, 5}, {30362, 6}}, 0),
         Stored({-1, Other(30336), [](const RowSource& s) { return Dec(hotKey(s).Content_ID); }},
                [](ImportCell& c) {
                    // A cell that is no number sets the field to 0 instead of being refused.
                    return StoreNumberOr(hotKey(c).Content_ID, c.value, int16_t(0));
                })});
}

const STR_ZONE_BARS& bar(const RowSource& s) {
    return s.cp.STR_ZONE_BARS[size_t(s.index)];
}
STR_ZONE_BARS& bar(ImportCell& c) {
    return c.b().STR_ZONE_BARS[size_t(c.index)];
}

ListLayout zoneSwitches() {
    // The import takes a number; a cell that is no number is refused, or gives `none` where
    // one is set.
    const auto num = [](Caption c, auto STR_ZONE_BARS::*f, int none = -1) {
        return ListColumn{-1,
                          std::move(c),
                          [f](const RowSource& s) { return Dec(bar(s).*f); },
                          {},
                          {},
                          [f, none](ImportCell& cell) {
                              using F = std::remove_reference_t<decltype(bar(cell).*f)>;
                              // A `none` of -1 means that no fallback is set, so a fallback has to
                              // be 0 or more. It is cast to the field's own type: an OnOff cell
                              // that is no number becomes 0, a Zone cell 255.
                              if (none >= 0)
                                  return StoreNumberOr(bar(cell).*f, cell.value, F(none));
                              return StoreNumber(bar(cell).*f, cell.value, EmptyCell::Fails);
                          }};
    };
    // Whole minutes and hundredths each as a number of the form "#00.00".
    const auto minutes = [](Caption c, int16_t STR_ZONE_BARS::*f) {
        // A stored 7 is written as "07.00", padded to two digits before the point. The field is a
        // whole number, so the decimals are 00 whatever it holds. The import refuses an empty
        // cell.
        return ListColumn{-1,
                          std::move(c),
                          [f](const RowSource& s) { return Pattern(bar(s).*f, 2, 2); },
                          {},
                          {},
                          [f](ImportCell& cell) {
                              return StoreNumber(bar(cell).*f, cell.value, EmptyCell::Fails);
                          }};
    };
    using Z = STR_ZONE_BARS;
    // Minutes and their hundredths are two fields and so two columns. The second borrows the text
    // of the first with "1" joined on, which keeps the two captions apart. The Radius caption puts
    // text 2999735 in parentheses after text 22010.
    return Layout(
        ListKind::ZoneSwitches,
        {num(Other(22000), &Z::OnOff, 0), num(Other(22001), &Z::Zone, 255),
         num(Other(22002), &Z::LatiDegree, 0), num(Other(22005), &Z::LatiKind),
         num(Other(22006), &Z::LongtiDegree), num(Other(22009), &Z::LongtiKind),
         minutes(Other(22003), &Z::LatiMinInt),
         minutes(Joined(Other(22003), Fixed(u"1"_s), {}), &Z::LatiMinMark),
         minutes(Other(22007), &Z::LongtiMinInt),
         minutes(Joined(Other(22007), Fixed(u"1"_s), {}), &Z::LongtiMinMark),
         num([](ListTexts& t) { return t.other(22010) + u"("_s + t.other(2999735) + u")"_s; },
             &Z::Radius)});
}

const NXDN_EMG_Code_List& nxdnCode(const RowSource& s) {
    return s.cp.NXDN_EMG_Codes.Codes[size_t(s.index)];
}
NXDN_EMG_Code_List& nxdnCode(ImportCell& c) {
    return c.b().NXDN_EMG_Codes.Codes[size_t(c.index)];
}

ListLayout nxdnCodes() {
    using N = NXDN_EMG_Code_List;
    // The accessor is passed twice on purpose: its name is overloaded, and the parameter types of
    // NumberField pick the read-only version and the writable one. A further overload or a changed
    // signature has to keep that choice clear.
    return Layout(ListKind::NxdnEncryptionCodes,
                  {NumberField(u"Valid"_s, &nxdnCode, &nxdnCode, &N::Valid),
                   NumberField(u"EMGCode"_s, &nxdnCode, &nxdnCode, &N::EMGCode),
                   NumberField(u"KeyId"_s, &nxdnCode, &nxdnCode, &N::KeyId)});
}

const nxdnStatus& status(const RowSource& s) {
    return s.cp.nxdnStatus[size_t(s.index)];
}
nxdnStatus& status(ImportCell& c) {
    return c.b().nxdnStatus[size_t(c.index)];
}

ListLayout statusMessages() {
    using N = nxdnStatus;
    return Layout(
        ListKind::NxdnStatusMessages,
        {NumberField(u"Valid"_s, &status, &status, &N::Valid),
         NumberField(u"StateNum"_s, &status, &status, &N::StateNum),
         NumberField(u"TxForbid"_s, &status, &status, &N::TxForbid),
         Stored({-1, Fixed(u"Name"_s), [](const RowSource& s) { return status(s).name.raw(); }},
                StoreText(&status, &N::name)),
         NumberField(u"Beep"_s, &status, &status, &N::Beep)});
}

// Kinds 26 and 31: the same columns over the contacts and the received contacts.
ListLayout nxdnContacts(ListKind kind) {
    // `rx` is settled once, when the layout is built, and copied into the column functions. They
    // are called after this function has returned, so nothing local may be captured by reference.
    const bool rx = kind == ListKind::NxdnRxContacts;
    const auto c = [rx](const RowSource& s) -> const PrivateContacts& {
        return rx ? s.cp.PrivateRxContacts[size_t(s.index)] : s.cp.PrivateContacts[size_t(s.index)];
    };
    // The return type must be spelled out. A lambda without it would return the chosen record by
    // value, and the import would store its cells into a copy that is dropped at once.
    const auto r = [rx](ImportCell& cell) -> PrivateContacts& {
        return rx ? cell.b().PrivateRxContacts[size_t(cell.index)]
                  : cell.b().PrivateContacts[size_t(cell.index)];
    };
    const auto num = [c, r](const char16_t* caption, auto PrivateContacts::*f) {
        return ListColumn{-1,
                          Fixed(QString::fromUtf16(caption)),
                          [c, f](const RowSource& s) { return Dec(c(s).*f); },
                          {},
                          {},
                          [r, f](ImportCell& cell) {
                              return StoreNumber(r(cell).*f, cell.value, EmptyCell::Keeps);
                          }};
    };
    // The cell goes to the field's set() as it stands, an empty one included, and the empty string
    // returned reports no error.
    const auto text = [c, r](const char16_t* caption, auto PrivateContacts::*f) {
        return ListColumn{-1,
                          Fixed(QString::fromUtf16(caption)),
                          [c, f](const RowSource& s) { return (c(s).*f).text(); },
                          {},
                          {},
                          [r, f](ImportCell& cell) {
                              (r(cell).*f).set(cell.value);
                              return QString();
                          }};
    };
    // RADIO_ID takes its caption and export from `num` and swaps the import only, because this
    // cell also puts the contact in use. FIRST_NAME is built by hand because it exports raw()
    // where the other text columns export text().
    ListLayout l = Layout(
        kind,
        {Stored(num(u"RADIO_ID", &PrivateContacts::Code),
                [r](ImportCell& cell) {
                    // A contact with its ID is in use; its number is its position + 1.
                    PrivateContacts& p = r(cell);
                    // Tested first, since StoreNumber with EmptyCell::Fails would refuse the cell.
                    // An empty RADIO_ID thus leaves Code, Valid and ID as they are and is no
                    // error.
                    if (cell.value.isEmpty()) return QString();
                    // The number goes in before the marks, so a cell that is refused does not put
                    // the contact in use. The tenth row, index 9, gets ID 10.
                    const QString error = StoreNumber(p.Code, cell.value, EmptyCell::Fails);
                    if (!error.isEmpty()) return error;
                    p.Valid = 1;
                    p.ID = cell.index + 1;
                    return QString();
                }),
         text(u"CALLSIGN", &PrivateContacts::CallSign),
         Stored({-1, Fixed(u"FIRST_NAME"_s), [c](const RowSource& s) { return c(s).name.raw(); }},
                [r](ImportCell& cell) {
                    r(cell).name.set(cell.value);
                    return QString();
                }),
         text(u"LAST_NAME", &PrivateContacts::Remarks), text(u"CITY", &PrivateContacts::City),
         text(u"STATE", &PrivateContacts::Prov), text(u"COUNTRY", &PrivateContacts::Country),
         num(u"Attr", &PrivateContacts::Attr), num(u"TxForbid", &PrivateContacts::TxForbid),
         num(u"Ring", &PrivateContacts::Ring)});
    // The two contact lists are separate members of the codeplug, so the test for rows in use has
    // to point at the same one that `c` and `r` select. A mismatch would judge the rows of one
    // list by the other.
    if (rx)
        l.inUse = ValidAbove0(&Codeplug::PrivateRxContacts);
    else
        l.inUse = ValidAbove0(&Codeplug::PrivateContacts);
    return l;
}

// The columns work on one record of the codeplug and ignore the row index. Captions are literals
// separate from the members, so renaming a member leaves the header line as it is. An empty number
// cell keeps the buffer's value, whereas an empty alias is passed on to set().
ListLayout nxdnSettings() {
    const auto num = [](const char16_t* caption, auto nxdxSetting::*f) {
        return ListColumn{-1,
                          Fixed(QString::fromUtf16(caption)),
                          [f](const RowSource& s) { return Dec(s.cp.nxdxSetting.*f); },
                          {},
                          {},
                          [f](ImportCell& c) {
                              return StoreNumber(c.b().nxdxSetting.*f, c.value, EmptyCell::Keeps);
                          }};
    };
    using N = nxdxSetting;
    return Layout(ListKind::NxdnSettings,
                  {num(u"OwnId", &N::OwnId),
                   num(u"StationId ", &N::StationId),
                   num(u"StationType", &N::StationType),
                   num(u"OwnIdAbleMin", &N::OwnIdAbleMin),
                   num(u"OwnIdAbleMax", &N::OwnIdAbleMax),
                   num(u"TxAliasEn", &N::TxAliasEn),
                   Stored({-1, Fixed(u"TxAliasName"_s),
                           [](const RowSource& s) { return s.cp.nxdxSetting.TxAliasName.text(); }},
                          [](ImportCell& c) {
                              c.b().nxdxSetting.TxAliasName.set(c.value);
                              return QString();
                          }),
                   num(u"NxdnRemoteAck", &N::NxdnRemoteAck),
                   num(u"SecondCallBeep", &N::SecondCallBeep),
                   num(u"BeppInGroupCall", &N::BeppInGroupCall),
                   num(u"GroupInPriCall", &N::GroupInPriCall),
                   num(u"ReTryTimes", &N::ReTryTimes),
                   num(u"TxBusyWait", &N::TxBusyWait),
                   num(u"DataAckWait", &N::DataAckWait),
                   num(u"MicEnhance", &N::MicEnhance),
                   num(u"ResetTime", &N::ResetTime),
                   num(u"SoundMode", &N::SoundMode),
                   num(u"PriConfirm", &N::PriConfirm),
                   num(u"RespondTime_nop", &N::RespondTime_nop),
                   num(u"PttDelayTime_NOP", &N::PttDelayTime_NOP),
                   num(u"TxModuDelay", &N::TxModuDelay),
                   num(u"TxPreTime", &N::TxPreTime),
                   num(u"PriConfirmBeep", &N::PriConfirmBeep),
                   num(u"PriProBeeo", &N::PriProBeeo),
                   num(u"PriCallBeepDelay", &N::PriCallBeepDelay),
                   num(u"SelCallAck", &N::SelCallAck),
                   num(u"SelCallAckWait_nop", &N::SelCallAckWait_nop),
                   num(u"PriCallBeep", &N::PriCallBeep),
                   num(u"GroupCallBeep", &N::GroupCallBeep),
                   num(u"SelCallBeep_nop", &N::SelCallBeep_nop),
                   num(u"PriCallLed", &N::PriCallLed),
                   num(u"GroupCallLed", &N::GroupCallLed),
                   num(u"SelCallLed_nop", &N::SelCallLed_nop),
                   num(u"SelCallLedEn_nop", &N::SelCallLedEn_nop),
                   num(u"StateMsg1", &N::StateMsg1),
                   num(u"StateMsg2", &N::StateMsg2),
                   num(u"DefaultState", &N::DefaultState),
                   num(u"StartState", &N::StartState),
                   num(u"RemoteKillState", &N::RemoteKillState),
                   num(u"ShutState", &N::ShutState),
                   num(u"NxdnMoni", &N::NxdnMoni),
                   num(u"NxdnMoniRan", &N::NxdnMoniRan),
                   num(u"NxdnMoniId", &N::NxdnMoniId)});
}

} // namespace

// A layout that is not pushed here is missing from the result even if its function exists.
// nxdnContacts is called twice, once for each contact list, and the group list comes from the
// shared GroupListLayout rather than from a function above.
std::vector<ListLayout> NxdnLayouts() {
    std::vector<ListLayout> l;
    l.push_back(hotKeys());
    l.push_back(zoneSwitches());
    l.push_back(nxdnCodes());
    l.push_back(statusMessages());
    l.push_back(GroupListLayout(true));
    l.push_back(nxdnContacts(ListKind::NxdnContacts));
    l.push_back(nxdnContacts(ListKind::NxdnRxContacts));
    l.push_back(nxdnSettings());
    return l;
}

} // namespace hrx::columns
