// The channel editor shows a record: the edit copy into the controls, in the order the
// interlocks need.

#include "editors/channels/channeleditorimpl.h"

#include "editors/channels/channelscanlist.h"

#include "core/lists/defaultnames.h"
#include "core/lists/gridheaders.h"
#include "core/lists/lookups.h"
#include "core/records/defaultchannel.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

// The tool tip is more than a hint: resolveContact and pickInto split it back into ID and call
// type to identify the contact. The form "ID, blank, call-type text" must therefore stay as
// SplitContactText reads it.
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
    // Row numbers start at 1 and records at 0, hence n - 1. In default mode the record is the
    // default channel instead.
    const int n = row();
    // 1. The record into the edit copy.
    e() = defaultMode ? DefaultChannel() : cp.ChannelData[n - 1];
    // 2. A channel not in use shows the template.
    if (e().Valid > 0) {
        frame1 = true;
    } else {
        // The template is built in a separate record and then replaces the whole edit copy, so no
        // field of the unused channel remains.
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
        // Rows up to 4000 have an editable name. From 4001 on the box is locked, and an empty name
        // is filled with the row's own text first. If the box is still empty after either branch,
        // it gets the new-channel name.
        if (n <= 4000) {
            nameBox.enabled = true;
        } else {
            if (nameBox.text.isEmpty()) setNameText(GetViewRowNoText(view(), n, 0));
            nameBox.enabled = false;
        }
        if (nameBox.text.isEmpty()) setNameText(GetNewChannelName(cp, n - 1));
    }
    // 4. Frequencies.
    frequencies[ChannelFrequency::Rx].text = FormatFre5Dec(ch.RX_Fre);
    // The transmit frequency is worked out from the receive frequency, the direction and the
    // offset.
    frequencies[ChannelFrequency::Tx].text = GetTxFreTextByDup(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
    frequencies[ChannelFrequency::Correction].text = GetTextMul10(ch.Offset_Fre_Ex);
    // 5. Scan-list slots.
    LoadChannelScanList(cp, scanWork, ch.ScanList2);
    // Loading has just dropped unused and repeated lists and packed the slots. Slots 3, 255, 3, 5
    // become 3, 5 and then 255s, provided 3 and 5 are in use and named. The edit copy can thus
    // change merely by being shown.
    list1 = ChannelScanListNames(cp, scanWork);
    // 6. Channel type.
    if (digiProtocal() == 1 && ch.Type > 1) ch.Type = 1;
    // The stored type is a position in the full list, while the visible list may be shorter, so
    // the type is carried over by its text.
    showHidden(ChannelTypes, ch.Type);
    selectText(ChannelCombo::Type, hidden(ChannelTypes).text());
    // Has to run before the controls below, because the signalling step tests whether its combo is
    // enabled.
    setEnables(combos[ChannelCombo::Type].index);
    // 7. The other controls, in the order the interlocks need.
    showIndex(ChannelCombo::TxPermit, ch.RepLock);
    showIndex(ChannelCombo::Power, ch.Power);
    showIndex(ChannelCombo::Bandwidth, ch.WN);
    showIndex(ChannelCombo::DecodeType, ch.Dec_Type);
    tone(ChannelTone::RxCtcss, ch.Dec_CTCSS);
    tone(ChannelTone::RxDcs, ch.Dec_DCS);
    showIndex(ChannelCombo::EncodeType, ch.Enc_Type);
    tone(ChannelTone::TxCtcss, ch.Enc_CTCSS);
    tone(ChannelTone::TxDcs, ch.Enc_DCS);
    // Waits until both types and all four tones are in place.
    showToneCombos();
    showContactButtons();
    setTextIfListed(ChannelCombo::RadioId, GetRadioIdName(cp, ch.Own_ID));
    // Only the hidden squelch list is set here. The visible one depends on the tone types,
    // signalling and Reverse, which are not all shown yet, so refillSquelch fills it further down.
    showHidden(Squelch, ch.SQLCON);
    showIndex(ChannelCombo::Signalling, ch.RPGA);
    // Undoes the handlers' subtraction: a stored 4 is shown as "5".
    showNumber(ChannelCombo::DtmfId, ch.DTMFCode + 1);
    showNumber(ChannelCombo::TwoToneId, ch.RPGRCODE_2T + 1);
    showNumber(ChannelCombo::FiveToneId, ch.RPGRCODE_5T + 1);
    // The same condition as in the signalling handler: a disabled combo does not open its code
    // combos.
    if (combos[ChannelCombo::Signalling].enabled)
        enableRpgaCodeCombos(combos[ChannelCombo::Signalling].index);
    showIndex(ChannelCombo::PttId, ch.Ptt_ID);
    rebuildColourCodes();
    showIndex(ChannelCombo::Slot, ch.Slot);
    setTextIfListed(ChannelCombo::ScanList, GetScanListName(cp, ch.ScanList));
    setTextIfListed(ChannelCombo::GroupList, GetGroupListName(cp, ch.GroupID));
    showIndex(ChannelCombo::Encryption, ch.NormalEmgCode);
    // The stored value is a position in the full key list, which also counts the entries the
    // visible list hides.
    showFull(ChannelCombo::AesKey, AesKeys, ch.EMG_Key);
    showIndex(ChannelCombo::AprsPttMode, ch.AprsUpDate);
    showIndex(ChannelCombo::DigitalAprsPttMode, ch.DigiAprsUpDate);
    showIndex(ChannelCombo::AprsReportType, ch.AprsUpKind);
    showIndex(ChannelCombo::AprsReportChannel, ch.DigiAprsUpNum);
    {
        const int at = int(combos[ChannelCombo::RoamZone].items.indexOf(
            GetRoamZoneName(cp, ch.CurRoamZone, T(20050))));
        // A zone name missing from the list falls back to the first item rather than to no
        // selection.
        select(ChannelCombo::RoamZone, at >= 0 ? at : 0);
    }
    showIndex(ChannelCombo::RoamForbid, ch.roam_forbid);
    // Follows the APRS and roaming combos, so the enables are set with their values already shown.
    setComboEnables();
    // Stored as displayed, so no 1 is added.
    showNumber(ChannelCombo::TwoToneDecode, ch.R2ToneDecGroup);
    // The tone is kept in tenths: 1318 is shown as "131.8".
    userTone.text = FormatFixed(ch.Define_CTCSS / 10.0, 1);
    setCheck(ChannelCheck::TxProhibit, FlagToBool(ch.OVIE));
    // Shown before TalkAround, whose flag is read from the edit copy only at its own line. Where
    // the Reverse handler runs with its box on, it has cleared that flag by then, so a record with
    // both set keeps Reverse.
    setCheck(ChannelCheck::Reverse, FlagToBool(ch.Invert));
    setCheck(ChannelCheck::SimplexTdma, FlagToBool(ch.dup_call));
    setCheck(ChannelCheck::TdmaAdaptive, FlagToBool(ch.TRUNK));
    // Comes before AnalogAprsMute for a similar reason: when the receive handler runs with its box
    // off it clears the mute, and the line for the mute then reads the cleared value.
    setCheck(ChannelCheck::DigitalAprsRx, FlagToBool(ch.BS_Mode));
    setCheck(ChannelCheck::CallConfirm, FlagToBool(ch.OacsuSet));
    setCheck(ChannelCheck::TalkAround, FlagToBool(ch.TalkAround));
    setCheck(ChannelCheck::Alone, FlagToBool(ch.Alone));
    setCheck(ChannelCheck::Ranging, ch.link_measure >= 1);
    setCheck(ChannelCheck::IdleTx, FlagToBool(ch.idle_tx));
    setCheck(ChannelCheck::SmsConfirm, ch.Response >= 1);
    setCheck(ChannelCheck::RxOnly, ch.rec_only >= 1);
    setCheck(ChannelCheck::AutoScan, ch.auto_scan >= 1);
    setCheck(ChannelCheck::AnalogAprsMute, ch.ana_aprs_mute >= 1);
    setCheck(ChannelCheck::TalkAliasSend, ch.SctTxTalkAliasEn >= 1);
    setCheck(ChannelCheck::Compander, FlagToBool(ch.compand));
    setCheck(ChannelCheck::TalkAlias, FlagToBool(ch.tx_talkalaes));
    // The DMR mode goes in as it is; a value outside the four modes shows the first.
    showIndex(ChannelCombo::DmrMode, ch.set_tdma_item_en);
    showFull(ChannelCombo::Arc4Key, Arc4Keys, ch.Arc4EmgCode);
    showIndex(ChannelCombo::MultiKey, ch.mul_emg);
    showIndex(ChannelCombo::RandomKey, ch.random_emg);
    showIndex(ChannelCombo::SmsOption, ch.sms_rec);
    showIndex(ChannelCombo::AprsTxPath, ch.AnaAprsTxPath);
    showIndex(ChannelCombo::EncryptionKind, ch.ex_emg_kind);
    showIndex(ChannelCombo::Scrambler, ch.DisturEn);
    showIndex(ChannelCombo::ScramblerFrequency, ch.DisturFreq);
    showIndex(ChannelCombo::CrcIgnore, ch.dmr_crc_ignore);
    showIndex(ChannelCombo::TxInterrupt, ch.tx_int);
    showFull(ChannelCombo::FiveToneBot, FiveTone, ch.R5toneBot);
    showFull(ChannelCombo::FiveToneEot, FiveTone, ch.R5ToneEot);
    showNumber(ChannelCombo::MdcId, ch.Rpga_Mdc + 1);
    // Placed after the tone types, signalling and Reverse, since a change to any of them calls for
    // a refill in the handlers too.
    refillSquelch();
    showIndex(ChannelCombo::NxdnBandwidth, ch.nxdn_wn);
    showIndex(ChannelCombo::NxdnSignalling, ch.NxdnRpga);
    showIndex(ChannelCombo::NxdnSquelch, ch.nxdnSqCon);
    showIndex(ChannelCombo::NxdnTxBusy, ch.NxdnTxBusy);
    showIndex(ChannelCombo::NxdnPttId, ch.NxDnPttId);
    showIndex(ChannelCombo::TxRan, ch.EnRan);
    showIndex(ChannelCombo::RxRan, ch.DeRan);
    // These four are stored as full-list positions. For group lists the full list is ordered
    // differently from the visible one, so showIndex would pick the wrong item.
    showFull(ChannelCombo::NxdnEncryption, NxdnEncryption, ch.NxdnEncry);
    showFull(ChannelCombo::NxdnGroup, NxdnGroups, ch.NxdnGroupId);
    showFull(ChannelCombo::NxdnContact, NxdnContacts, ch.NxdnIdNum);
    showFull(ChannelCombo::NxdnStatus, NxdnStatus, ch.NxdnStateNum);
}

} // namespace hrx
