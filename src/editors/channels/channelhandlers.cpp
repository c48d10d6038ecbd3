// The channel editor's control handlers: each stores its control into the edit copy and runs
// the interlocks that hang on it. A change the program makes runs them as a user's does.

#include "editors/channels/channeleditorimpl.h"

#include "editors/channels/channelscanlist.h"

#include "core/lists/lookups.h"
#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

int16_t StoredNumber(const QString& text, int minus) {
    double v = 0;
    if (!IsNumericText(text, &v)) return 0;
    return int16_t(ValOrDefault(text, 0) - minus);
}

// An 8-bit field stores an index; no selection stores 0.
uint8_t ByteIndex(int index) {
    return index < 0 ? 0 : uint8_t(index);
}

} // namespace

void ChannelEditor::Impl::click(int i) {
    if (loading || i < 0 || i >= ComboCount || !c1[i].exists) return;
    ChannelData& ch = e();
    const int idx = c1[i].index;
    const QString text = c1[i].text();
    switch (i) {
    case 0:
        ch.Type = int16_t(idx);
        suppressTips = ch.Type == 1 && pickerUsed ? 1 : 0;
        setEnables(ch.Type);
        break;
    case 1:
        ch.Power = int16_t(idx);
        break;
    case 2:
        ch.WN = int16_t(idx);
        break;
    case 3:
        ch.Dec_Type = int16_t(idx);
        showToneCombos();
        refillSquelch();
        break;
    case 4:
        ch.Enc_Type = int16_t(idx);
        showToneCombos();
        refillSquelch();
        break;
    case 6:
        ch.Own_ID = int16_t(FindRadioIdByName(cp, text, 0));
        break;
    case 7:
        ch.RepLock = int16_t(idx);
        break;
    case 8:
        ch.SQLCON = int16_t(storeFull(8, Squelch));
        break;
    case 9:
        ch.RPGA = int16_t(idx);
        if (c1[9].enabled) {
            enableRpgaCodeCombos(idx);
            setEnables(c1[0].index);
        }
        refillSquelch();
        break;
    case 10:
        ch.DTMFCode = StoredNumber(text, 1);
        break;
    case 11:
        ch.RPGRCODE_2T = StoredNumber(text, 1);
        break;
    case 12:
        ch.RPGRCODE_5T = StoredNumber(text, 1);
        break;
    case 13:
        ch.Ptt_ID = int16_t(idx);
        break;
    case 14:
        ch.CC = int16_t(idx);
        break;
    case 15:
        ch.Slot = int16_t(idx);
        break;
    case 16:
        ch.ScanList = int16_t(FindScanListByName(cp, text, NoScanList));
        break;
    case 17:
        ch.GroupID = int16_t(FindGroupListByName(cp, text, 0));
        break;
    case 18:
        ch.NormalEmgCode = ByteIndex(idx);
        break;
    case 19:
        ch.EMG_Key = int16_t(storeFull(19, AesKeys));
        if (c1[19].enabled) enableKeyOptions();
        break;
    case 20:
        ch.R2ToneDecGroup = StoredNumber(text, 0);
        break;
    case 21:
        ch.AprsUpDate = ByteIndex(idx);
        break;
    case 22:
        ch.DigiAprsUpDate = ByteIndex(idx);
        break;
    case 23:
        ch.AprsUpKind = ByteIndex(idx);
        setComboEnables();
        c1[34].enabled = ch.AprsUpKind == 1;
        break;
    case 24:
        ch.DigiAprsUpNum = ByteIndex(idx);
        break;
    case 25:
        ch.CurRoamZone = uint8_t(FindRoamZoneByName(cp, text, 1));
        break;
    case 26:
        ch.roam_forbid = ByteIndex(idx);
        break;
    case 27: {
        ch.set_tdma_item_en = ByteIndex(idx);
        static constexpr int simplexOf[4] = {1, 0, 1, 1};
        static constexpr int tdmaOf[4] = {0, 0, 1, 2};
        if (idx >= 0 && idx < 4) {
            ch.simplex = uint8_t(simplexOf[idx]);
            ch.TDMA = int16_t(tdmaOf[idx]);
        }
        rebuildColourCodes();
        break;
    }
    case 28:
        ch.Arc4EmgCode = ByteIndex(storeFull(28, Arc4Keys));
        break;
    case 29:
        ch.mul_emg = ByteIndex(idx);
        break;
    case 30:
        ch.random_emg = ByteIndex(idx);
        break;
    case 31:
        ch.sms_rec = ByteIndex(idx);
        break;
    case 32:
        ch.R5toneBot = ByteIndex(storeFull(32, FiveTone));
        break;
    case 33:
        ch.R5ToneEot = ByteIndex(storeFull(33, FiveTone));
        break;
    case 34:
        ch.AnaAprsTxPath = ByteIndex(idx);
        break;
    case 35:
        setEnables(ch.Type);
        ch.ex_emg_kind = ByteIndex(idx);
        break;
    case 36:
        ch.Rpga_Mdc = uint8_t(StoredNumber(text, 1));
        break;
    case 37:
        ch.DisturEn = ByteIndex(idx);
        c1[38].enabled = text == T(29979);
        break;
    case 38:
        ch.DisturFreq = ByteIndex(idx);
        break;
    case 39:
        ch.dmr_crc_ignore = ByteIndex(idx);
        break;
    case 40:
        ch.tx_int = ByteIndex(idx);
        break;
    case 42:
        ch.TXCC = int16_t(idx);
        break;
    case 44:
        ch.nxdn_wn = ByteIndex(idx);
        break;
    case 45:
        ch.NxdnRpga = ByteIndex(idx);
        break;
    case 46:
        ch.nxdnSqCon = ByteIndex(idx);
        break;
    case 47:
        ch.NxdnTxBusy = ByteIndex(idx);
        break;
    case 48:
        ch.NxDnPttId = ByteIndex(idx);
        break;
    case 49:
        ch.EnRan = ByteIndex(idx);
        break;
    case 50:
        ch.DeRan = ByteIndex(idx);
        break;
    case 51:
        ch.NxdnEncry = ByteIndex(storeFull(51, NxdnEncryption));
        break;
    case 52:
        ch.NxdnGroupId = ByteIndex(storeFull(52, NxdnGroups));
        break;
    case 53:
        ch.NxdnIdNum = int16_t(storeFull(53, NxdnContacts));
        break;
    case 54:
        ch.NxdnStateNum = ByteIndex(storeFull(54, NxdnStatus));
        break;
    default:
        break;
    }
}

void ChannelEditor::Impl::toneClick(int i) {
    ChannelData& ch = e();
    const auto v = int16_t(c3[i].index);
    switch (i) {
    case 0:
        ch.Dec_CTCSS = v;
        break;
    case 1:
        ch.Enc_CTCSS = v;
        break;
    case 2:
        ch.Dec_DCS = v;
        break;
    case 3:
        ch.Enc_DCS = v;
        break;
    default:
        break;
    }
}

void ChannelEditor::Impl::checkClick(int i) {
    ChannelData& ch = e();
    const bool on = cb[i].checked;
    const auto flag = int16_t(on ? 1 : 0);
    switch (i) {
    case 0:
        ch.OVIE = flag;
        break;
    case 1:
        ch.Invert = flag;
        if (on) {
            ch.TalkAround = 0;
            setCheck(7, false);
        }
        refillSquelch();
        break;
    case 2:
        ch.dup_call = flag;
        break;
    case 3:
        ch.TRUNK = flag;
        break;
    case 4:
        ch.BS_Mode = flag;
        if (!on) {
            ch.ana_aprs_mute = 0;
            setCheck(14, false);
        }
        break;
    case 6:
        ch.OacsuSet = flag;
        break;
    case 7:
        ch.TalkAround = flag;
        if (on) {
            ch.Invert = 0;
            setCheck(1, false);
        }
        break;
    case 8:
        ch.Alone = flag;
        break;
    case 9:
        ch.link_measure = uint8_t(flag);
        break;
    case 10:
        ch.idle_tx = flag;
        break;
    case 11:
        ch.Response = uint8_t(flag);
        break;
    case 12:
        ch.rec_only = uint8_t(flag);
        break;
    case 13:
        ch.auto_scan = uint8_t(flag);
        break;
    case 14:
        ch.ana_aprs_mute = uint8_t(flag);
        if (on) {
            ch.BS_Mode = 1;
            setCheck(4, true);
        }
        break;
    case 15:
        ch.SctTxTalkAliasEn = uint8_t(flag);
        break;
    case 16:
        ch.compand = flag;
        break;
    case 17:
        ch.tx_talkalaes = flag;
        break;
    default:
        break;
    }
}

void ChannelEditor::chooseItem(int index, int listIndex) {
    if (index < 0 || index >= ComboCount || !d->c1[index].exists) return;
    d->select(index, listIndex);
    emit changed();
}

void ChannelEditor::chooseTone(int index, int listIndex) {
    if (index < 0 || index >= ToneComboCount) return;
    EditorCombo& c = d->c3[index];
    c.index = listIndex >= 0 && listIndex < c.items.size() ? listIndex : -1;
    d->toneClick(index);
    emit changed();
}

void ChannelEditor::setChecked(int index, bool checked) {
    if (index < 0 || index >= CheckCount) return;
    d->setCheck(index, checked);
    emit changed();
}

} // namespace hrx
