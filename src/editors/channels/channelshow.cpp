// The channel editor shows a record: the edit copy into the controls, in the order the
// interlocks need.

#include "editors/channels/channeleditorimpl.h"

#include "editors/channels/channelscanlist.h"

#include "app/cellformat.h"
#include "core/lists/defaultnames.h"
#include "core/lists/gridheaders.h"
#include "core/lists/lookups.h"
#include "core/records/defaultchannel.h"
#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

void ChannelEditor::Impl::showContactButtons() {
    const ChannelData& ch = e();
    contact.caption = GetContactName(cp, ch.Call_ID);
    contact.toolTip =
        IntText(GetContactId(cp, ch.Call_ID)) + u' ' + GetContactCallTypeText(cp, ch.Call_ID);
    nxdn.caption = GetNxdnContactLabel(cp, ch.NxdnIdNum);
    nxdn.toolTip = IntText(GetNxdnContactId(cp, ch.NxdnIdNum)) + u' ' +
                   GetNxdnContactTypeText(cp, ch.NxdnIdNum);
}

void ChannelEditor::Impl::showData() {
    const int n = row();
    // 1. The record into the edit copy.
    e() = defaultMode ? DefaultChannel() : cp.ChannelData[n - 1];
    // 2. A channel not in use shows the template.
    if (e().Valid > 0) {
        frame1 = true;
    } else {
        ChannelData fresh;
        NewChannelFromDefault(cp, fresh, n);
        e() = fresh;
        frame1 = false;
    }
    ChannelData& ch = e();
    // 3. Name.
    const QString s = ch.Name.text();
    ch.Name.set(s);
    setNameText(s);
    if (!defaultMode) {
        if (n <= 4000) {
            t3.enabled = true;
        } else {
            if (t3.text.isEmpty()) setNameText(GetViewRowNoText(view(), n, 0));
            t3.enabled = false;
        }
        if (t3.text.isEmpty()) setNameText(GetNewChannelName(cp, n - 1));
    }
    // 4. Frequencies.
    t1[0].text = FormatFre5Dec(ch.RX_Fre);
    t1[1].text = GetTxFreTextByDup(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
    t1[2].text = GetTextMul10(ch.Offset_Fre_Ex);
    // 5. Scan-list slots.
    LoadChannelScanList(cp, ch.ScanList2);
    list1 = ChannelScanListNames(cp);
    // 6. Channel type.
    if (digiProtocal() == 1 && ch.Type > 1) ch.Type = 1;
    showHidden(ChannelTypes, ch.Type);
    selectText(0, hidden(ChannelTypes).text());
    setEnables(c1[0].index);
    // 7. The other controls, in the order the interlocks need.
    showIndex(7, ch.RepLock);
    showIndex(1, ch.Power);
    showIndex(2, ch.WN);
    showIndex(3, ch.Dec_Type);
    tone(0, ch.Dec_CTCSS);
    tone(2, ch.Dec_DCS);
    showIndex(4, ch.Enc_Type);
    tone(1, ch.Enc_CTCSS);
    tone(3, ch.Enc_DCS);
    showToneCombos();
    showContactButtons();
    setTextIfListed(6, GetRadioIdName(cp, ch.Own_ID));
    showHidden(Squelch, ch.SQLCON);
    showIndex(9, ch.RPGA);
    showNumber(10, ch.DTMFCode + 1);
    showNumber(11, ch.RPGRCODE_2T + 1);
    showNumber(12, ch.RPGRCODE_5T + 1);
    if (c1[9].enabled) enableRpgaCodeCombos(c1[9].index);
    showIndex(13, ch.Ptt_ID);
    rebuildColourCodes();
    showIndex(15, ch.Slot);
    setTextIfListed(16, GetScanListName(cp, ch.ScanList));
    setTextIfListed(17, GetGroupListName(cp, ch.GroupID));
    showIndex(18, ch.NormalEmgCode);
    showFull(19, AesKeys, ch.EMG_Key);
    showIndex(21, ch.AprsUpDate);
    showIndex(22, ch.DigiAprsUpDate);
    showIndex(23, ch.AprsUpKind);
    showIndex(24, ch.DigiAprsUpNum);
    {
        const int at = int(c1[25].items.indexOf(GetRoamZoneName(cp, ch.CurRoamZone, T(20050))));
        select(25, at >= 0 ? at : 0);
    }
    showIndex(26, ch.roam_forbid);
    setComboEnables();
    showNumber(20, ch.R2ToneDecGroup);
    t2.text = FormatFixed(ch.Define_CTCSS / 10.0, 1);
    setCheck(0, FlagToBool(ch.OVIE));
    setCheck(1, FlagToBool(ch.Invert));
    setCheck(2, FlagToBool(ch.dup_call));
    setCheck(3, FlagToBool(ch.TRUNK));
    setCheck(4, FlagToBool(ch.BS_Mode));
    setCheck(6, FlagToBool(ch.OacsuSet));
    setCheck(7, FlagToBool(ch.TalkAround));
    setCheck(8, FlagToBool(ch.Alone));
    setCheck(9, ch.link_measure >= 1);
    setCheck(10, FlagToBool(ch.idle_tx));
    setCheck(11, ch.Response >= 1);
    setCheck(12, ch.rec_only >= 1);
    setCheck(13, ch.auto_scan >= 1);
    setCheck(14, ch.ana_aprs_mute >= 1);
    setCheck(15, ch.SctTxTalkAliasEn >= 1);
    setCheck(16, FlagToBool(ch.compand));
    setCheck(17, FlagToBool(ch.tx_talkalaes));
    // The DMR mode goes in as it is; a value outside the four modes shows the first.
    showIndex(27, ch.set_tdma_item_en);
    showFull(28, Arc4Keys, ch.Arc4EmgCode);
    showIndex(29, ch.mul_emg);
    showIndex(30, ch.random_emg);
    showIndex(31, ch.sms_rec);
    showIndex(34, ch.AnaAprsTxPath);
    showIndex(35, ch.ex_emg_kind);
    showIndex(37, ch.DisturEn);
    showIndex(38, ch.DisturFreq);
    showIndex(39, ch.dmr_crc_ignore);
    showIndex(40, ch.tx_int);
    showFull(32, FiveTone, ch.R5toneBot);
    showFull(33, FiveTone, ch.R5ToneEot);
    showNumber(36, ch.Rpga_Mdc + 1);
    refillSquelch();
    showIndex(44, ch.nxdn_wn);
    showIndex(45, ch.NxdnRpga);
    showIndex(46, ch.nxdnSqCon);
    showIndex(47, ch.NxdnTxBusy);
    showIndex(48, ch.NxDnPttId);
    showIndex(49, ch.EnRan);
    showIndex(50, ch.DeRan);
    showFull(51, NxdnEncryption, ch.NxdnEncry);
    showFull(52, NxdnGroups, ch.NxdnGroupId);
    showFull(53, NxdnContacts, ch.NxdnIdNum);
    showFull(54, NxdnStatus, ch.NxdnStateNum);
}

} // namespace hrx
