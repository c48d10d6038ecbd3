#include "viewrows.h"

#include "core/lists/gridheaders.h"
#include "core/lists/listedit.h"
#include "core/lists/lookups.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "shell/viewtable.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// A text of section "OTHER" whose key is computed from a field value.
// The lists of texts that cells index by a field's value.
constexpr TextList ScanModes{2430, 2};
constexpr TextList ContactCallTypes{10550, 3};
constexpr TextList MessageCallTypes{11250, 3};
constexpr TextList FmScan{11350, 2};
constexpr TextList BlackListCallTypes{20550, 3};
constexpr TextList NxdnCallTypes{20954, 3};
constexpr TextList Latitudes{22040, 2};  // north, south
constexpr TextList Longitudes{22042, 2}; // east, west
constexpr TextList MdcCallTypes{23050, 3};
constexpr TextList MdcAcknowledge{23060, 2};
constexpr TextList MdcFunctions{23070, 7};
constexpr TextList OffOn{39006, 2};
constexpr TextList ZoneSwitchStates{299978, 2}; // off, on

QString Dec(int64_t value) {
    return QString::number(value);
}

// A field shown as stored: neither trimmed nor cut, only the NULs (which no cell can show)
// left out.
template <int N> QString Stored(const FixedText<N>& field) {
    QString text = field.raw();
    text.remove(QChar(u'\0'));
    return text;
}

QString Tenths(int value) {
    return FormatFixed(value * 0.1, 1);
}

// Upper-case hexadecimal, filled with "0" to at least `width` digits.
QString HexAtLeast(int32_t value, int width) {
    return QString::number(uint32_t(value), 16).toUpper().rightJustified(width, u'0');
}

QString ChannelNameAt(const Codeplug& cp, int index) {
    return index >= 0 && index < cp.ChannelData.size() ? cp.ChannelData[index].Name.text()
                                                       : QString();
}

// The zone look-up of the zone switches: the stored name for 0-249, empty for 250-254, "Off".
QString ZoneChoiceText(const Codeplug& cp, int zone) {
    if (zone < cp.zones.size()) return Stored(cp.zones[zone].ZoneName);
    if (zone == 255) return u"Off"_s;
    return {};
}

using Cells = QStringList;

void ChannelRow(const Codeplug& cp, const ChannelData& ch, Cells& c, uint32_t& grey) {
    const int type = ShownChannelType(cp, ch);
    const bool analog = type == 0 || type == 2;
    if (analog)
        grey |= 1u << 9 | 1u << 10;
    else
        grey |= 1u << 5 | 1u << 6 | 1u << 7 | 1u << 11;
    c[1] = FormatFre5Dec(ch.RX_Fre);
    c[2] = GetTxFreTextByDup(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
    c[3] = ChannelTypeText(type);
    c[4] = PowerText(ch.Power);
    c[5] = BandwidthText(ch.WN);
    c[6] = GetToneText(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS);
    c[7] = GetToneText(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS);
    c[8] = ch.Name.text();
    c[9] = GetContactName(cp, ch.Call_ID);
    c[10] = GetRadioIdName(cp, ch.Own_ID);
    c[11] = GetCodeNameText(ch.RPGA);
}

void ContactRow(const Contacts& r, Cells& c) {
    c[1] = Dec(r.Code);
    if (r.Ring == 1)
        c[2] = OtherText(10554);
    else if (r.Ring == 2)
        c[2] = r.MyFriend != 0 ? OtherText(20558) : OtherText(20557);
    else
        c[2] = OtherText(10553);
    c[3] = r.Name.text();
    c[4] = r.City.text();
    c[5] = ContactCallTypes.text(r.Call_Type);
    c[6] = r.CallSign.text();
    c[7] = r.Prov.text();
    c[8] = r.Country.text();
    c[9] = r.Remarks.text();
}

void NxdnContactRow(const PrivateContacts& r, Cells& c) {
    c[1] = Dec(r.Code);
    c[2] = r.name.text();
    c[3] = r.Remarks.text();
    c[4] = OffOn.text(r.TxForbid);
    c[5] = NxdnCallTypes.text(r.Attr);
    switch (r.Ring) {
    case 0:
        c[6] = OtherText(20553);
        break;
    case 1:
        c[6] = OtherText(20554);
        break;
    case 2:
        c[6] = OtherText(20557);
        break;
    default:
        c[6] = OtherText(20554) + u'+' + OtherText(20557);
        break;
    }
    c[7] = r.CallSign.text();
    c[8] = r.City.text();
    c[9] = r.Prov.text();
    c[10] = r.Country.text();
}

template <class NameOf> QString MemberNames(const GCall_List& g, NameOf nameOf) {
    QString text;
    for (int i = 0; i < GroupMemberCount && i < g.G_Count; ++i) {
        text += nameOf(g.G_Call[i]);
        if (i < g.G_Count - 1) text += u'|';
    }
    return text;
}

void GroupListRow(const GCall_List& g, Cells& c, const auto& nameOf) {
    c[1] = g.G_Name.text();
    c[2] = Dec(g.G_Count);
    c[3] = MemberNames(g, nameOf);
}

// A key is a secret: the grid never shows it, typed or read from a radio (its editor shows it
// on request).
void KeyRow(int keyId, Cells& c) {
    if (keyId == 0) {
        c[1] = OtherText(39006);
        return;
    }
    c[1] = Dec(keyId);
    c[2] = u"xxxxxxxx"_s;
}

// Fills the data cells of a record in use; false when the record fails the view's use test.
bool FillCells(const Codeplug& cp, int view, int i, Cells& c, uint32_t& grey) {
    switch (ViewOf(view)) {
    case View::Channels: {
        const ChannelData& ch = cp.ChannelData[i];
        if (ch.Valid < 1) return false;
        ChannelRow(cp, ch, c, grey);
        return true;
    }
    case View::RadioIds: {
        const SelfCodeData& r = cp.SelfCodeData[i];
        if (r.Valid < 1) return false;
        c[1] = Dec(r.Code);
        c[3] = r.Name.text();
        return true;
    }
    case View::Zones: {
        const zones& z = cp.zones[i];
        if (z.Valid < 1) return false;
        c[3] = z.ZoneName.text();
        c[4] = Dec(z.CH_Count);
        if (z.CH_Count >= 1) {
            c[5] = ChannelNameAt(cp, z.CurWorkCH);
            c[6] = ChannelNameAt(cp, z.CurWorkCH_Sub);
        }
        return true;
    }
    case View::ScanLists: {
        const ScanList& s = cp.ScanList[i];
        if (s.Valid < 1) return false;
        c[1] = s.Name.text();
        c[2] = Dec(s.CH_Count);
        c[3] = ScanModes.text(s.Scn_Mode);
        c[4] = GetScanPriorityChannelText(cp, s.Scn_PriorityCH1, {});
        c[5] = GetScanPriorityChannelText(cp, s.Scn_PriorityCH2, {});
        c[6] = Tenths(s.Scn_LookBackTimeA);
        c[7] = Tenths(s.Scn_LookBackTimeB);
        c[8] = Tenths(s.Scn_DropoutDelay);
        c[9] = Tenths(s.Scn_DwellTime);
        return true;
    }
    case View::Units: {
        const CommunicationUnit& u = cp.CommunicationUnit[i];
        if (u.Valid < 1) return false;
        c[1] = CutNullLeft(u.CallID.raw(), u.Num);
        c[2] = u.CBName.text();
        return true;
    }
    case View::Contacts:
    case View::RxContacts: {
        const Contacts& r = view == View::Contacts ? cp.Contacts[i] : cp.RxContacts[i];
        if (r.Valid < 1) return false;
        ContactRow(r, c);
        return true;
    }
    case View::RoamZones: {
        const Cur_RomaZones& z = cp.RomaZoneList[i];
        if (z.Valid < 1) return false;
        c[1] = z.Name.text();
        c[2] = Dec(z.RomaCH_Count);
        return true;
    }
    case View::ZoneSwitches: {
        const STR_ZONE_BARS& b = cp.STR_ZONE_BARS[i];
        c[1] = ZoneSwitchStates.text(b.OnOff);
        c[2] = ZoneChoiceText(cp, b.Zone);
        c[3] = Dec(b.LatiDegree);
        c[4] = Dec(b.LatiMinInt);
        c[5] = Dec(b.LatiMinMark);
        c[6] = Latitudes.text(b.LatiKind);
        c[7] = Dec(b.LongtiDegree);
        c[8] = Dec(b.LongtiMinInt);
        c[9] = Dec(b.LongtiMinMark);
        c[10] = Longitudes.text(b.LongtiKind);
        // Bit 2 of the optional settings shows the radius in feet.
        if (cp.CodeplugSettings.option.Ext_Opt1 & 4)
            c[11] = Dec(int64_t(RoundHalfEven(b.Radius * 3.2808399)));
        else
            c[11] = Dec(b.Radius);
        return true;
    }
    case View::Arc4Keys: {
        KeyRow(cp.ARC4s[i].key_id, c);
        return true;
    }
    case View::AmChannels: {
        const Amdata& a = cp.Amdata[i];
        if (a.Valid < 1) return false;
        c[1] = FormatFre(a.RxFre);
        c[2] = a.Name.text();
        return true;
    }
    case View::NxdnCodes: {
        const NXDN_EMG_Code_List& e = cp.NXDN_EMG_Codes.Codes[i];
        if (e.Valid < 1) return false;
        c[1] = Dec(e.KeyId);
        c[2] = Dec(e.EMGCode);
        return true;
    }
    case View::NxdnStatus: {
        const nxdnStatus& s = cp.nxdnStatus[i];
        if (s.Valid == 0) return false;
        c[1] = s.StateNum == 0 ? u"Null"_s : Dec(s.StateNum);
        c[2] = s.TxForbid != 0 ? u"On"_s : u"Off"_s;
        c[3] = s.name.text();
        if (s.Beep == 0)
            c[4] = u"Off"_s;
        else if (s.Beep == 9)
            c[4] = GetLanguageText("OTHER", 302023);
        else
            c[4] = Dec(s.Beep);
        return true;
    }
    case View::Messages: {
        const SMSData& m = cp.SMSData[i];
        if (m.Valid < 1) return false;
        c[1] = Dec(m.Code);
        c[3] = MessageCallTypes.text(m.Attr);
        c[4] = GetOneLineText(m.Context.raw());
        return true;
    }
    case View::FmChannels: {
        const Fmdata& f = cp.Fmdata[i];
        if (f.Valid < 1) return false;
        c[1] = FormatFre2Dec(f.RxFre);
        c[2] = FmScan.text(f.Scan);
        c[3] = f.Name.text();
        return true;
    }
    case View::MdcContacts: {
        const Mdc_Contacts& m = cp.Mdc_Contacts[i];
        if (m.Valid < 1) return false;
        c[1] = MdcCallTypes.text(m.Attr);
        if (m.Attr == 0) c[2] = HexAtLeast(m.PRI_ID, 4);
        if (m.Attr == 1) c[3] = HexAtLeast(m.GROUP_ID, 3);
        c[4] = MdcFunctions.text(m.Type);
        c[5] = MdcAcknowledge.text(m.Ack);
        c[6] = Stored(m.name);
        return true;
    }
    case View::GroupLists: {
        const GCall_List& g = cp.GCall_List[i];
        if (g.Valid < 1) return false;
        GroupListRow(g, c, [&](int32_t m) { return GetContactName(cp, m); });
        return true;
    }
    case View::NxdnGroupLists: {
        const GCall_List& g = cp.NxdnGCall_List[i];
        if (g.Valid < 1) return false;
        GroupListRow(g, c, [&](int32_t m) { return GetNxdnContactName(cp, m); });
        return true;
    }
    case View::Keys256: {
        KeyRow(cp.EMG_Code32s[i].key_id, c);
        return true;
    }
    case View::RepeaterOffsets:
        c[1] = FormatFreUnit(cp.AutoRepFreqs[i]);
        return true;
    case View::RoamChannels: {
        const Wander_Channel& w = cp.Wander_Channel[i];
        if (w.Valid < 1) return false;
        c[1] = FormatFre5Dec(w.RX_Freq);
        c[2] = FormatFre5Dec(w.TX_Freq);
        c[3] = GetCCText(w.CC);
        c[4] = GetSlotText(w.Slot);
        c[5] = w.WCName.text();
        return true;
    }
    case View::EncryptionCodes:
        c[1] = ToHexStr(cp.EMG_Codes[i].Code_N, 4);
        c[2] = ToHexStr(cp.EMG_Codes[i].Code_E, 4);
        return true;
    case View::NxdnContacts:
    case View::NxdnRxContacts: {
        const PrivateContacts& r =
            view == View::NxdnContacts ? cp.PrivateContacts[i] : cp.PrivateRxContacts[i];
        if (r.Valid < 1) return false;
        NxdnContactRow(r, c);
        return true;
    }
    case View::AmZones: {
        const AMZoneDatas& z = cp.AMZoneDatas[i];
        if (z.Valid < 1) return false;
        c[3] = z.ZoneName.text();
        c[4] = Dec(z.count);
        if (z.count >= 1 && z.CurWorkCH >= 0 && z.CurWorkCH < cp.Amdata.size())
            c[5] = cp.Amdata[z.CurWorkCH].Name.text();
        return true;
    }
    case View::BlackList:
    case View::RxBlackList: {
        const Relay_Black_contact& b =
            view == View::BlackList ? cp.Relay_Black_contact[i] : cp.Relay_Black_Rxcontact[i];
        if (b.Valid == 0) return false;
        c[1] = Dec(b.Code);
        if (view == View::BlackList) c[2] = BlackListCallTypes.text(b.Call_Type);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

QString ViewRowLabel(int view, int row, int page) {
    if (IsPagedView(view)) return Dec(int64_t(page) * ListPageRows + row);
    return GetViewRowLabel(view, row, page);
}

int ShownChannelType(const Codeplug& cp, const ChannelData& channel) {
    if (cp.Optional_Ex.DigiProtocal == 1 && channel.Type > 1) return 1;
    return channel.Type;
}

ViewRowTexts ShowViewRow(const Codeplug& cp, int view, int row, int page) {
    ViewRowTexts r;
    const int columns = GridColumnCount(view);
    if (columns == 0 || row < 1 || row > ViewGridRowCount(view, page)) return r;
    r.cells.resize(columns);
    r.cells[0] = ViewRowLabel(view, row, page);
    const int index = ListRecordIndex(view, row, page);
    if (index < 0 || index >= ViewRecordCount(view)) return r;
    uint32_t grey = 0;
    if (FillCells(cp, view, index, r.cells, grey)) r.greyColumns = grey;
    return r;
}

QList<int> ViewRowTextKeys() {
    QList<int> keys = CellTextKeys();
    keys << 10320 << 10553 << 10554 << 20089 << 20553 << 20554 << 20557 << 20558 << 39007 << 302023;
    for (const TextList& list :
         {ScanModes, ContactCallTypes, MessageCallTypes, FmScan, BlackListCallTypes, NxdnCallTypes,
          Latitudes, Longitudes, MdcCallTypes, MdcAcknowledge, MdcFunctions, ZoneSwitchStates})
        keys << list.keys();
    return keys;
}

} // namespace hrx
