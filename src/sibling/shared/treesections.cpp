/*
 * Turns the decoded records of a sibling family into nodes of the Standard tree, every value
 * written as text. The tree functions open a section through the TreeBuilder and fill it, while
 * the item functions fill one node that the caller has already made. Both write through TreeNode,
 * a small handle on a parent node of the builder's tree, so copies of it add to the same place.
 * When the builder has a reader, handOver passes the tree built so far to it and empties the tree,
 * which lets a large body be read in pieces. Fields appear in the tree in the order of the calls
 * here.
 */
#include "treesections.h"
#include "optionlists.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx::sibling {

QString num(int64_t v) {
    return QString::number(v);
}
// Fifteen significant digits are what a double holds reliably in decimal, so a frequency such as
// 446.00625 comes out as typed, without a binary tail. QString::number ignores the locale, so the
// decimal mark is a point.
QString dbl(double v) {
    return QString::number(v, 'g', 15);
}
// Seven digits suit a float. Printed with the fifteen of dbl, 0.1f would show its rounding error
// as 0.100000001490116; here it gives 0.1.
QString sgl(float v) {
    return QString::number(double(v), 'g', 7);
}

// Names the ten programmable keys for treeOptionHead, which takes a function of this form. Slots 0
// to 4 are the _S names and 5 to 9 the _L names of the same keys in the same order, so index 7
// gives PF3_L. An index outside 0 to 9 gives a null string.
QString tenKeyName(int index) {
    static const char* const names[] = {"PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S",
                                        "PF1_L", "PF2_L", "PF3_L", "P1_L", "P2_L"};
    if (index < 0 || index > 9) return {};
    return QString::fromLatin1(names[index]);
}

// The new node becomes a child of this handle's node, and the handle itself does not move, so
// repeated calls make siblings. The result is what AddStandardNode returned for the new node.
int32_t TreeNode::add(const QString& name, const QString& value) {
    return t_.AddStandardNode(name, value, StandardTree::Relation::Child, node_);
}
int32_t TreeNode::add(const char* name, const QString& value) {
    return add(QString::fromLatin1(name), value);
}
void TreeNode::ints(Ints fields) {
    for (const auto& [name, v] : fields)
        add(name, num(v));
}

// Gives the reader the tree built so far and starts a new piece. Without a reader nothing happens
// and the tree simply keeps growing, so the same building code serves both uses. A failed tree
// sets `ok` to false, after which no piece reaches the reader, though the tree is still emptied
// each time. Handles taken before the call point at nodes that are gone and must not be used after
// it, apart from those on the root, which is put back.
void TreeBuilder::handOver(bool more) {
    if (!reader || t.isEmpty()) return;
    if (t.failed()) ok = false;
    if (ok) reader->read(t, continued);
    // Last piece: the tree and the flag go back to their starting state, so the next tree is not
    // taken for a continuation.
    if (!more) {
        t.clear();
        continued = false;
        return;
    }
    // The root's name and value have to be taken before clear() removes them. The next piece then
    // opens with the same root, and `continued` tells the reader that it carries on from an
    // earlier one.
    const QString name = t.name(0);
    const QString value = t.value(0).toString();
    t.clear();
    t.AddStandardNode(name, value, StandardTree::Relation::Root);
    continued = true;
}

// UncodeTones2 is written only when the caller asks for it; without it the section has no such
// node at all, rather than an empty one. The InfoCode and Info items are numbered from 1, so array
// slot 0 becomes item 1 and slot 99 of Tone5Info becomes item 100.
void treeTone5(TreeBuilder& b, const Tone5Data& f, bool withDecodeTones) {
    TreeNode s = b.section("5Tone");
    s.ints({{"UncodeAck", f.UncodeAck},
            {"UncodeToneSet", f.UncodeToneSet},
            {"UncodeToneCount", f.UncodeToneCount},
            {"UncodeToneLong", f.UncodeToneLong},
            {"EncodeDelay", f.EncodeDelay},
            {"EndTM", f.EndTM},
            {"LockOutTM", f.LockOutTM},
            {"UncodeResetTime", f.UncodeResetTime},
            {"FirstDelay", f.FirstDelay},
            {"Beep", f.Beep},
            {"ANI_InterChar", f.ANI_InterChar},
            {"StopTimeCode", f.StopTimeCode},
            {"StopTime", f.StopTime},
            {"DecodeTime", f.DecodeTime},
            {"FirstDelayAfterStop", f.FirstDelayAfterStop}});
    if (withDecodeTones) s.add("UncodeTones2", txt(f.UncodeTones2));
    for (int i = 0; i < 16; ++i) {
        const Tone5Infomation2& e = f.Tone5Infomation2[std::size_t(i)];
        TreeNode it = s.item("InfoCode", i + 1);
        it.ints({{"CodeType", e.CodeType}, {"UncodeAck", e.UncodeAck}, {"ToneCount", e.ToneCount}});
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    }
    // One lambda writes the start, end and numbered entries, which keeps their fields and order
    // the same. A field added here appears in all three.
    const auto info = [](TreeNode it, const Tone5Info& e) {
        it.ints({{"ID", e.ID},
                 {"Valid", e.Valid},
                 {"CodeType", e.CodeType},
                 {"ToneSet", e.ToneSet},
                 {"ToneCount", e.ToneCount},
                 {"ToneLong", e.ToneLong}});
        it.add("Tones", txt(e.Tones));
        it.add("ToneShow", txt(e.ToneShow));
    };
    info(s.group("InfoStart"), f.Tone5InfoStart);
    info(s.group("InfoEnd"), f.Tone5InfoEnd);
    for (int i = 0; i < 100; ++i)
        info(s.item("Info", i + 1), f.Tone5Info[std::size_t(i)]);
    TreeNode ts = s.group("DefineTS");
    // All these nodes share the name Code, so only their order tells which slot a value came from.
    for (int16_t code : f.CurTone5DefineTS)
        ts.add("Code", num(code));
}

// The EncInfo items are numbered from 0, unlike those of the 5Tone and 2Tone sections. Several
// nodes drop the prefix of their field, as TM for DTMF_TM and ID for DTMFID, so a search for the
// field name will not find the node.
void treeDTMF(TreeBuilder& b, const DTMFData& f) {
    TreeNode s = b.section("DTMF");
    const auto code = [](TreeNode it, const DTMFEncInfo& e) {
        it.add("Length", num(e.Length));
        it.add("Code", txt(e.Code));
    };
    for (int i = 0; i < 16; ++i)
        code(s.item("EncInfo", i), f.DTMFEncInfo[std::size_t(i)]);
    code(s.group("EncStart"), f.DTMFEncStart);
    code(s.group("EncEnd"), f.DTMFEncEnd);
    code(s.group("Kill"), f.DTMFKill);
    code(s.group("Stun"), f.DTMFStun);
    s.ints({{"InterCode", f.InterCode},
            {"GroupCode", f.GroupCode},
            {"UncodeAck", f.UncodeAck},
            {"TM", f.DTMF_TM},
            {"EncodeDelay", f.EncodeDelay},
            {"DECTM", f.DTMF_DECTM}});
    s.add("ID", txt(f.DTMFID));
    s.ints({{"Beep", f.DTMF_Beep},
            {"ENDTM", f.DTMF_ENDTM},
            {"LOCKOUTTM", f.DTMF_LOCKOUTTM},
            {"Speed", f.DTMFSpeed},
            {"PTTID", f.PTTID},
            {"D_Code", f.D_Code}});
}

// The tones are doubles and go through dbl; passing them to ints would lose their fraction. The 24
// Inf items are numbered from 1, and each is written whether or not its Valid is set.
void treeTone2(TreeBuilder& b, const Tone2Data& f) {
    TreeNode s = b.section("2Tone");
    s.add("Decode_FirstTone", dbl(f.Decode_FirstTone));
    s.add("Decode_SecondTone", dbl(f.Decode_SecondTone));
    s.ints({{"Decode_ACK", f.Decode_ACK},
            {"Tone1", f.Tone1},
            {"Tone2", f.Tone2},
            {"LongTone", f.LongTone},
            {"Interval", f.Interval},
            {"ResetTime", f.ResetTime},
            {"Beep", f.Beep},
            {"DecodeType", f.DecodeType}});
    for (int i = 0; i < 24; ++i) {
        const tone2inf& e = f.tone2inf[std::size_t(i)];
        TreeNode it = s.item("Inf", i + 1);
        it.ints({{"ID", e.ID}, {"Valid", e.Valid}});
        it.add("FirstTone", dbl(e.FirstTone));
        it.add("SecondTone", dbl(e.SecondTone));
        it.add("ToneShow", txt(e.ToneShow));
    }
}

// Node names follow the fields except for three: Set is taken from Set1, and CallCode and CallType
// from the nested contact, which gets no node of its own.
void treeAlert(TreeBuilder& b, const alert_Information& a) {
    b.section("Alert").ints({{"AnaKind", a.AnaKind},
                             {"ToneType", a.ToneType},
                             {"Tone_ID", a.Tone_ID},
                             {"Time", a.Time},
                             {"Tx_Time", a.Tx_Time},
                             {"Rx_Time", a.Rx_Time},
                             {"AnaChan", a.AnaChan},
                             {"Set", a.Set1},
                             {"Cycle", a.Cycle},
                             {"DigiKind", a.DigiKind},
                             {"DigiChan", a.DigiChan},
                             {"Digi_Time", a.Digi_Time},
                             {"Digi_Tx_Time", a.Digi_Tx_Time},
                             {"Digi_Rx_Time", a.Digi_Rx_Time},
                             {"Digi_Set", a.Digi_Set},
                             {"Digi_Cycle", a.Digi_Cycle},
                             {"AloneTime", a.AloneTime},
                             {"AloneProTime", a.AloneProTime},
                             {"AloneAck", a.AloneAck},
                             {"DigiAlarmRevEn", a.DigiAlarmRevEn},
                             {"CallCode", a.alert_Information_contact.Code},
                             {"CallType", a.alert_Information_contact.Call_Type}});
}

// All 4, 32 and 18 slots are written, numbered from 0. Valid is written as a value and does not
// decide whether a status entry appears.
void treeOneKey(TreeBuilder& b, const OneKeyData& k) {
    TreeNode s = b.section("OneKey");
    for (int i = 0; i < 4; ++i) {
        const QiuckCall& q = k.QiuckCall[std::size_t(i)];
        s.item("Q_Call", i).ints({{"Kind", q.Kind}, {"Call_ID", q.Call_ID}});
    }
    for (int i = 0; i < 32; ++i) {
        const StatusInformation& e = k.StatusInformation[std::size_t(i)];
        TreeNode it = s.item("S_Content", i);
        it.ints({{"Valid", e.Valid}, {"ID", e.ID}});
        it.add("Content", txt(e.Content));
    }
    for (int i = 0; i < 18; ++i) {
        const OneKeys& e = k.OneKeys[std::size_t(i)];
        s.item("OneKeys", i)
            .ints({{"Kind", e.Kind},
                   {"MenuType", e.MenuType},
                   {"CallAttr", e.CallAttr},
                   {"CallList", e.CallList},
                   {"CallKind", e.CallKind},
                   {"Content_ID", e.Content_ID}});
    }
}

namespace {

// Adds the option fields but those a family's files lack.
class OptionFields {
public:
    OptionFields(TreeNode s, std::span<const std::string_view> lacks) : s_(s), lacks_(lacks) {}
    // The name is compared as text through string_view, not by pointer, and must match a `lacks_`
    // entry exactly, case included. A field that is left out gets no node, so a reader can tell it
    // from a field that is 0.
    void add(const char* name, const QString& value) {
        if (std::find(lacks_.begin(), lacks_.end(), std::string_view(name)) == lacks_.end())
            s_.add(name, value);
    }
    void ints(Ints fields) {
        for (const auto& [name, v] : fields)
            add(name, num(v));
    }
    // Each list entry pairs a node name with a pointer to a member of `option`, so one table in
    // optionlists.h drives the whole run of fields in the table's order.
    template <class List> void fields(const option& o, const List& list) {
        for (const auto& f : list)
            add(f.name, num(o.*f.field));
    }

private:
    TreeNode s_;
    std::span<const std::string_view> lacks_;
};

} // namespace

// Writes the option fields in a fixed order, leaving out those named in `lacks`. Calls through `f`
// obey that list, while calls through `s` do not: the ten keys, `afterAutoRepeater` and the
// VfoScanFreq nodes are written even if `lacks` names them. Both add to the same node, so their
// fields interleave in call order. `keyName` is called with 0 to 9 and has to give a name for
// each.
void treeOptionHead(TreeNode s, const option& o, QString (*keyName)(int),
                    std::span<const std::string_view> lacks, Ints afterAutoRepeater) {
    OptionFields f(s, lacks);
    f.fields(o, OptionFirstShorts);
    for (int k = 0; k < 10; ++k)
        s.add(keyName(k), num(o.option_key[std::size_t(k)].pf));
    f.fields(o, OptionKeyShorts);
    f.add("Start_Char", txt(o.Start_Char));
    f.add("Password_Char", txt(o.Password_Char));
    f.fields(o, OptionVoiceShorts);
    f.ints({{"DigiStunKillEn", o.DigiStunKillEn},
            {"RemoteMoniEn", o.RemoteMoniEn},
            {"GpsReplyEn", o.GpsReplyEn},
            {"ContactOutSetEn", o.ContactOutSetEn}});
    f.add("Start_Char2", txt(o.Start_Char2));
    f.ints({{"PfLongTime", o.PfLongTime},
            {"VolNoteEn", o.VolNoteEn},
            {"AutoRepeater", o.AutoRepeater}});
    // The family's own fields go in at this point. They follow AutoRepeater's place even when
    // `lacks` drops AutoRepeater itself.
    s.ints(afterAutoRepeater);
    f.ints({{"DigiMoni", o.DigiMoni}, {"AprsUpDate", o.AprsUpDate}});
    f.add("AprsTxFreq", dbl(o.AprsTxFreq));
    f.ints({{"ManDownWait", o.ManDownWait},
            {"AnaHoldTime", o.AnaHoldTime},
            {"DateDisKind", o.DateDisKind}});
    // The four separate fields are gathered so that the loop can number their nodes 0 to 3. They
    // are floats, hence sgl and not dbl.
    const float vfo[] = {o.VfoScanFreq0, o.VfoScanFreq1, o.VfoScanFreq2, o.VfoScanFreq3};
    for (int i = 0; i < 4; ++i)
        s.add(u"VfoScanFreq"_s + num(i), sgl(vfo[i]));
    f.fields(o, OptionLateBytes);
    f.add("CallModeDisKind", num(o.CallModeDisKind));
}

// Takes no `lacks` list, so a caller gets all of these fields or, by not calling, none of them.
// The two packed bytes are split here into one node per setting.
void treeOptionLater(TreeNode s, const option& o) {
    s.ints({{"BlueToothOn", o.BlueToothOn},
            {"MicInBlueTooth", o.MicInBlueTooth},
            {"SpkInBlueTooth", o.SpkInBlueTooth},
            {"WtRecordNote", o.WtRecordNote},
            {"MeasurePeriod", o.MeasurePeriod},
            {"BhtMicGain", o.BhtMicGain},
            {"BhtSpkGain", o.BhtSpkGain},
            {"ChanNumDisKind", o.ChanNumDisKind},
            {"MenuDisWorkContact", o.MenuDisWorkContact},
            {"WanderPerod", o.WanderPerod}});
    // Ext_Opt1 holds eight one-bit settings, bit 0 first.
    const char* const bits1[] = {"ForcedLock",        "CallSignRedDis", "DisUnitSet",
                                 "Knob_Lock",         "Keyboard_Lock",  "SideKey_Lock",
                                 "WorkCharDisColour", "WorkBackPic"};
    // The position in bits1 is the bit number, so the order of the names must not change. With
    // Ext_Opt1 at 5, ForcedLock and DisUnitSet become 1 and the other six 0.
    for (int bit = 0; bit < 8; ++bit)
        s.add(bits1[bit], num((o.Ext_Opt1 >> bit) & 1));
    s.add("WanderEffectWait", num(o.WanderEffectWait));
    // Ext_Opt2: two one-bit settings, then the key-voice setting in the high nibble.
    s.add("TxLastCallDis", num(o.Ext_Opt2 & 1));
    // Worked through with Ext_Opt2 at 0x32: bit 0 gives TxLastCallDis 0, bit 1 gives SmsFormat 1,
    // and the shift by four gives KeyVoiceSet 3. Bits 2 and 3 reach no node.
    s.add("SmsFormat", num((o.Ext_Opt2 >> 1) & 1));
    s.add("KeyVoiceSet", num(o.Ext_Opt2 >> 4));
}

// Valid is only written here, not tested, so any choice of which channels to include has to be
// made before the call. RX_Fre and Offset_Fre are doubles and need dbl, which is why they stand
// apart from the integer runs.
void channelItem(TreeNode it, const ChannelData& c) {
    it.ints({{"ID", c.ID}, {"Valid", c.Valid}});
    it.add("RX_Fre", dbl(c.RX_Fre));
    it.add("Dup", num(c.Dup));
    it.add("Offset_Fre", dbl(c.Offset_Fre));
    it.ints({{"Type", c.Type},
             {"Power", c.Power},
             {"WN", c.WN},
             {"Invert", c.Invert},
             {"OVIE", c.OVIE},
             {"OacsuSet", c.OacsuSet},
             {"TalkAround", c.TalkAround},
             {"Dec_Type", c.Dec_Type},
             {"Dec_CTCSS", c.Dec_CTCSS},
             {"Dec_DCS", c.Dec_DCS},
             {"Enc_Type", c.Enc_Type},
             {"Enc_CTCSS", c.Enc_CTCSS},
             {"Enc_DCS", c.Enc_DCS},
             {"Define_CTCSS", c.Define_CTCSS},
             {"Call_ID", c.Call_ID},
             {"Own_ID", c.Own_ID},
             {"Ptt_ID", c.Ptt_ID},
             {"RepLock", c.RepLock},
             {"SQLCON", c.SQLCON},
             {"ScanList", c.ScanList},
             {"GroupID", c.GroupID},
             {"RPGA", c.RPGA},
             {"RPGRCODE_2T", c.RPGRCODE_2T},
             {"RPGRCODE_5T", c.RPGRCODE_5T},
             {"DTMFCode", c.DTMFCode},
             {"CC", c.CC},
             {"Slot", c.Slot},
             {"TDMA", c.TDMA},
             {"TRUNK", c.TRUNK},
             {"BS_Mode", c.BS_Mode},
             {"EMG_Key", c.EMG_Key},
             {"Alone", c.Alone},
             {"EMG_Kind", c.EMG_Kind}});
    it.add("Name", txt(c.Name));
    it.ints({{"R2ToneDecGroup", c.R2ToneDecGroup},
             {"link_measure", c.link_measure},
             {"simplex", c.simplex}});
}

// Shares no field name with channelItem, so both can fill the same channel node without doubling
// an entry. Offset_Fre_Ex is written as an integer, unlike Offset_Fre.
void channelLaterItem(TreeNode it, const ChannelData& c) {
    it.ints({{"AprsUpKind", c.AprsUpKind},
             {"AprsUpDate", c.AprsUpDate},
             {"DigiAprsUpDate", c.DigiAprsUpDate},
             {"DigiAprsUpNum", c.DigiAprsUpNum},
             {"Offset_Fre_Ex", c.Offset_Fre_Ex},
             {"CurRoamZone", c.CurRoamZone},
             {"Response", c.Response},
             {"roam_forbid", c.roam_forbid},
             {"NormalEmgCode", c.NormalEmgCode},
             {"mul_emg", c.mul_emg},
             {"random_emg", c.random_emg}});
}

void radioIdItem(TreeNode it, const SelfCodeData& r) {
    it.ints({{"ID", r.ID}, {"Valid", r.Valid}, {"Code", r.Code}, {"CC", r.CC}});
    it.add("Name", txt(r.Name));
}

// Needs the builder as well as the node, because the member list goes through its `members`. That
// call gets both the stored count and the size of the array, and the callback adds one CH_Index
// node for slot k, which must lie below that size.
void zoneItem(TreeBuilder& b, TreeNode it, const zones& z) {
    it.ints({{"ID", z.ID}, {"Valid", z.Valid}});
    b.members(it, "CHs", z.CH_Count, z.CH_Index.size(),
              [&](TreeNode chs, std::size_t k) { chs.add("CH_Index", num(z.CH_Index[k])); });
    it.ints({{"CurWorkCH", z.CurWorkCH}, {"CurWorkCH_Sub", z.CurWorkCH_Sub}});
    it.add("ZoneName", txt(z.ZoneName));
}

// CallID is kept as text and goes through txt, while Num is a number.
void unitItem(TreeNode it, const CommunicationUnit& r) {
    it.ints({{"ID", r.ID}, {"Valid", r.Valid}});
    it.add("CallID", txt(r.CallID));
    it.add("Num", num(r.Num));
    it.add("CBName", txt(r.CBName));
}

void contactItem(TreeNode it, const Contacts& r) {
    it.ints({{"ID", r.ID}, {"Valid", r.Valid}, {"Call_Type", r.Call_Type}});
    it.add("Name", txt(r.Name));
    it.add("City", txt(r.City));
    it.ints({{"Code", r.Code}, {"Ring", r.Ring}});
    it.add("CallSign", txt(r.CallSign));
    it.add("Prov", txt(r.Prov));
    it.add("Country", txt(r.Country));
    it.add("Remarks", txt(r.Remarks));
    it.add("MyFriend", num(r.MyFriend));
}

void smsItem(TreeNode it, const SMSData& r) {
    it.ints({{"ID", r.ID}, {"Valid", r.Valid}});
    it.add("Context", txt(r.Context));
}

void fmItem(TreeNode it, const Fmdata& r) {
    it.ints({{"ID", r.ID}, {"Valid", r.Valid}, {"Scan", r.Scan}});
    it.add("RxFre", dbl(r.RxFre));
}

// Built like zoneItem, but here the node that holds the members is itself named G_Count. Its
// ContactID children come from G_Call.
void groupItem(TreeBuilder& b, TreeNode it, const GCall_List& g) {
    it.ints({{"ID", g.ID}, {"Valid", g.Valid}});
    it.add("G_Name", txt(g.G_Name));
    b.members(it, "G_Count", g.G_Count, g.G_Call.size(),
              [&](TreeNode members, std::size_t k) { members.add("ContactID", num(g.G_Call[k])); });
}

void tone2DecodeItem(TreeNode it, const Tone2_Decode& r) {
    it.ints({{"ID", r.ID}, {"Valid", r.Valid}});
    it.add("FirstTone", dbl(r.FirstTone));
    it.add("SecondTone", dbl(r.SecondTone));
    it.add("Decode_ACK", num(r.Decode_ACK));
    it.add("ToneShow", txt(r.ToneShow));
}

// The lists with an item function go through usedItems, which calls it with a node and a record.
// groupItem also needs the builder, so a lambda supplies it.
void treeSmallLists(TreeBuilder& b, const SiblingLists& d) {
    usedItems(b, "PreSMSs", "PreSMS", d.SMSs, smsItem);
    usedItems(b, "FMDadas", "FM", d.FMs, fmItem);
    usedItems(b, "GCall_List", "GCall", d.GCalls,
              [&](TreeNode it, const GCall_List& g) { groupItem(b, it, g); });
    // The emergency codes and the repeater frequencies are written for each position up to size(),
    // with no test of the value, so a zero entry keeps its place and the later numbers do not
    // shift.
    TreeNode emg = b.section("EMG_Codes");
    for (int i = 0; i < int(d.EmgCodes.size()); ++i) {
        const EMG_Codes& c = d.EmgCodes[std::size_t(i)];
        emg.item("EMG_Code", i).ints({{"Code_N", c.Code_N}, {"Code_E", c.Code_E}});
    }
    TreeNode rep = b.section("AutoRepFreqs");
    // The node name is the position itself: the first frequency is named 0, the second 1.
    for (int i = 0; i < int(d.AutoRepFreqs.size()); ++i)
        rep.add(num(i), dbl(d.AutoRepFreqs[std::size_t(i)]));
    usedItems(b, "Tone2_Decodes", "Tone2_Decode", d.Tone2Decodes, tone2DecodeItem);
}

void treeToneTipsAndGps(TreeBuilder& b, const ToneTip& t, const FixedText<32>& gps) {
    TreeNode s = b.section("Opt_ToneTip");
    // Pointers spare copying the tables, and the pairing sets each table's node name. Every table
    // gives five rows numbered from 0, so S, E and O together make fifteen items.
    const std::pair<const char*, const std::array<ToneTipRow, 5>*> tables[] = {
        {"S", &t.ToneTip_S}, {"E", &t.ToneTip_E}, {"O", &t.ToneTip_O}};
    for (const auto& [name, rows] : tables)
        for (int i = 0; i < 5; ++i) {
            const ToneTipRow& row = (*rows)[std::size_t(i)];
            s.item(name, i).ints({{"Freq", row.Freq}, {"Time", row.Time}});
        }
    // The text is the value of the section node itself; it has no children.
    b.section("GpsExampleText", txt(gps));
}

// Unlike the other list records here, this one writes no ID, so nothing inside the node says which
// slot it came from.
void wanderItem(TreeNode it, const Wander_Channel& w) {
    it.add("Valid", num(w.Valid));
    it.add("RX_Freq", dbl(w.RX_Freq));
    it.add("TX_Freq", dbl(w.TX_Freq));
    it.ints({{"CC", w.CC}, {"Slot", w.Slot}});
    it.add("WCName", txt(w.WCName));
}

// Follows the pattern of groupItem: RomaCH_Count names the node that holds the members, and each
// RomaCH_Index child carries one entry of the array.
void roamZoneItem(TreeBuilder& b, TreeNode it, const Cur_RomaZones& z) {
    it.ints({{"ID", z.ID}, {"Valid", z.Valid}});
    it.add("Name", txt(z.Name));
    b.members(it, "RomaCH_Count", z.RomaCH_Count, z.RomaCH_Index.size(),
              [&](TreeNode members, std::size_t k) {
                  members.add("RomaCH_Index", num(z.RomaCH_Index[k]));
              });
}

// Makes eight flat nodes, DigiUpChan0 to DigiUpChan7, directly under `s` instead of a group. The
// number is part of the name, so each slot can be found without relying on order.
void digiUpChanItems(TreeNode s, const std::array<int16_t, 8>& chans) {
    for (int i = 0; i < 8; ++i)
        s.add(u"DigiUpChan"_s + num(i), num(chans[std::size_t(i)]));
}

// `anaAprsBusy` is passed separately from the record and may be absent.
void treeAprs(TreeBuilder& b, const APRS_Information& a, std::optional<int64_t> anaAprsBusy) {
    TreeNode s = b.section("APRS");
    s.add("AprsUpDate", num(a.AprsUpDate));
    s.add("AprsTxFreq", dbl(a.AprsTxFreq));
    s.ints({{"AprsTxDelay", a.AprsTxDelay},
            {"AprsTxCdt", a.AprsTxCdt},
            {"AprsCtc", a.AprsCtc},
            {"AprsDcs", a.AprsDcs},
            {"AprsTxSpace", a.AprsTxSpace},
            {"AprsFixTime", a.AprsFixTime},
            {"AprsBeep", a.AprsBeep}});
    aprsPositionItems(s, a);
    s.add("DestAdd", txt(a.DestAdd));
    s.add("DestId", num(a.DestId));
    s.add("SourceAdd", txt(a.SourceAdd));
    s.add("SourceId", num(a.SourceId));
    s.add("GateAdd", txt(a.GateAdd));
    s.add("GpsTable", txt(a.GpsTable));
    s.add("GpsIcon", txt(a.GpsIcon));
    s.add("AprsTxText", txt(a.AprsTxText));
    s.ints({{"AprsTxPower", a.AprsTxPower},
            {"AprsPrewave", a.AprsPrewave},
            {"AprsUpKind", a.AprsUpKind},
            {"DigiAprsUpDate", a.DigiAprsUpDate},
            {"DigiUpNum", a.DigiUpNum}});
    digiUpChanItems(s, a.DigiUpChan);
    s.ints({{"DigiUpId", a.DigiUpId},
            {"DigiUpAttr", a.DigiUpAttr},
            {"AprsRoamSet", a.AprsRoamSet},
            {"AprsBsEnWait", a.AprsBsEnWait}});
    // This tests whether a value was given, not whether it is nonzero: an empty optional adds no
    // node, while a given 0 is written as 0.
    if (anaAprsBusy) s.add("AnaAprsBusy", num(*anaAprsBusy));
    for (int i = 0; i < 8; ++i)
        s.add(u"DigiAprsSlot"_s + num(i), num(a.DigiAprsSlot[std::size_t(i)]));
}

} // namespace hrx::sibling
