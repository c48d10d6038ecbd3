// The channel editor's control handlers: each stores its control into the edit copy and runs
// the interlocks that hang on it. A change the program makes runs them as a user's does.

#include "editors/channels/channeleditorimpl.h"

#include "editors/channels/channelscanlist.h"

#include "core/lists/lookups.h"
#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Turns an item text into its stored number by subtracting `minus`: with minus 1 the item "5"
// stores 4, with minus 0 it stores 5. A text that is not numeric, such as an empty selection,
// stores 0, so with minus 1 it cannot be told from the item "1" afterwards.
int16_t StoredNumber(const QString& text, int minus) {
    double v = 0;
    if (!IsNumericText(text, &v)) return 0;
    return int16_t(ValOrDefault(text, 0) - minus);
}

// An 8-bit field stores an index; no selection stores 0.
uint8_t ByteIndex(int index) {
    // The negative test has to come before the cast, since uint8_t(-1) would be 255. Indexes above
    // 255 do not fit: 256 would wrap to 0.
    return index < 0 ? 0 : uint8_t(index);
}

} // namespace

// Nothing is stored while `loading` is set or for a combo that does not exist. Index and text are
// copied out before the switch, so an interlock that refills a list cannot change the value being
// stored. A choice is stored in one of three ways: as its position, as a number or name looked up
// from its text, or through storeFull where the visible position differs from the stored one.
// Fields cast to int16_t take -1 unchanged for no selection, while ByteIndex turns it into 0.
void ChannelEditor::Impl::click(int i) {
    if (loading || i < 0 || i >= ComboCount || !combos[i].exists) return;
    ChannelData& ch = e();
    const int idx = combos[i].index;
    const QString text = combos[i].text();
    switch (i) {
    case ChannelCombo::Type:
        ch.Type = int16_t(idx);
        // Parsed as (Type is 1 and a picker was used) ? 1 : 0. pickInto sets the same two flags
        // from its side, so the result does not depend on whether the type or the contact was
        // chosen first.
        suppressTips = ch.Type == 1 && pickerUsed ? 1 : 0;
        setEnables(ch.Type);
        break;
    case ChannelCombo::Power:
        ch.Power = int16_t(idx);
        break;
    case ChannelCombo::Bandwidth:
        ch.WN = int16_t(idx);
        break;
    case ChannelCombo::DecodeType:
        // The type is stored before the helpers run, so whatever they read from the edit copy is
        // already the new value. The squelch list is refilled because its choices hang on the
        // decode and encode types.
        ch.Dec_Type = int16_t(idx);
        showToneCombos();
        refillSquelch();
        break;
    case ChannelCombo::EncodeType:
        ch.Enc_Type = int16_t(idx);
        showToneCombos();
        refillSquelch();
        break;
    case ChannelCombo::RadioId:
        // The lookup goes by name, with 0 as its fallback. The text carries no position, so two
        // entries with the same name cannot be told apart here.
        ch.Own_ID = int16_t(FindRadioIdByName(cp, text, 0));
        break;
    case ChannelCombo::TxPermit:
        ch.RepLock = int16_t(idx);
        break;
    case ChannelCombo::Squelch:
        // The visible squelch list is rebuilt as other controls change, so its position means
        // nothing by itself; storeFull translates the choice into its position in the full list.
        ch.SQLCON = int16_t(storeFull(ChannelCombo::Squelch, Squelch));
        break;
    case ChannelCombo::Signalling:
        ch.RPGA = int16_t(idx);
        // A disabled signalling combo must not open its code combos. When it is enabled,
        // setEnables runs again with the type now shown. The squelch refill below happens either
        // way.
        if (combos[ChannelCombo::Signalling].enabled) {
            enableRpgaCodeCombos(idx);
            setEnables(combos[ChannelCombo::Type].index);
        }
        refillSquelch();
        break;
    case ChannelCombo::DtmfId:
        // The items count from 1 and the field from 0, so "1" is stored as 0; showData adds the 1
        // back.
        ch.DTMFCode = StoredNumber(text, 1);
        break;
    case ChannelCombo::TwoToneId:
        ch.RPGRCODE_2T = StoredNumber(text, 1);
        break;
    case ChannelCombo::FiveToneId:
        ch.RPGRCODE_5T = StoredNumber(text, 1);
        break;
    case ChannelCombo::PttId:
        ch.Ptt_ID = int16_t(idx);
        break;
    case ChannelCombo::ColourCode:
        ch.CC = int16_t(idx);
        break;
    case ChannelCombo::Slot:
        ch.Slot = int16_t(idx);
        break;
    case ChannelCombo::ScanList:
        // A name that is not found gives 255, the same value that marks an empty scan-list slot.
        // The 16-bit field holds it without a sign change.
        ch.ScanList = int16_t(FindScanListByName(cp, text, NoScanList));
        break;
    case ChannelCombo::GroupList:
        ch.GroupID = int16_t(FindGroupListByName(cp, text, 0));
        break;
    case ChannelCombo::Encryption:
        ch.NormalEmgCode = ByteIndex(idx);
        break;
    case ChannelCombo::AesKey:
        // The visible key list leaves out entries without a key number, so the choice is stored as
        // its position in the full list. The key options are only touched while the key combo
        // itself is enabled.
        ch.EMG_Key = int16_t(storeFull(ChannelCombo::AesKey, AesKeys));
        if (combos[ChannelCombo::AesKey].enabled) enableKeyOptions();
        break;
    case ChannelCombo::TwoToneDecode:
        // Unlike the other tone numbers this one is stored as displayed, so "3" stores 3, and
        // showData shows it without adding 1.
        ch.R2ToneDecGroup = StoredNumber(text, 0);
        break;
    case ChannelCombo::AprsPttMode:
        ch.AprsUpDate = ByteIndex(idx);
        break;
    case ChannelCombo::DigitalAprsPttMode:
        ch.DigiAprsUpDate = ByteIndex(idx);
        break;
    case ChannelCombo::AprsReportType:
        ch.AprsUpKind = ByteIndex(idx);
        setComboEnables();
        // This comes after setComboEnables so that it has the last word on the path combo: only
        // report type 1 leaves it enabled.
        combos[ChannelCombo::AprsTxPath].enabled = ch.AprsUpKind == 1;
        break;
    case ChannelCombo::AprsReportChannel:
        ch.DigiAprsUpNum = ByteIndex(idx);
        break;
    case ChannelCombo::RoamZone:
        ch.CurRoamZone = uint8_t(FindRoamZoneByName(cp, text, 1));
        break;
    case ChannelCombo::RoamForbid:
        ch.roam_forbid = ByteIndex(idx);
        break;
    case ChannelCombo::DmrMode: {
        // One choice sets three fields. Mode 0 gives simplex 1 and TDMA 0, mode 1 gives 0 and 0,
        // mode 2 gives 1 and 1, mode 3 gives 1 and 2. The range test keeps an index outside the
        // four modes from reading past the tables.
        ch.set_tdma_item_en = ByteIndex(idx);
        static constexpr int simplexOf[4] = {1, 0, 1, 1};
        static constexpr int tdmaOf[4] = {0, 0, 1, 2};
        if (idx >= 0 && idx < 4) {
            ch.simplex = uint8_t(simplexOf[idx]);
            ch.TDMA = int16_t(tdmaOf[idx]);
        }
        // Runs after the mode fields are stored, because the colour-code list depends on the DMR
        // mode.
        rebuildColourCodes();
        break;
    }
    case ChannelCombo::Arc4Key:
        ch.Arc4EmgCode = ByteIndex(storeFull(ChannelCombo::Arc4Key, Arc4Keys));
        break;
    case ChannelCombo::MultiKey:
        ch.mul_emg = ByteIndex(idx);
        break;
    case ChannelCombo::RandomKey:
        ch.random_emg = ByteIndex(idx);
        break;
    case ChannelCombo::SmsOption:
        ch.sms_rec = ByteIndex(idx);
        break;
    case ChannelCombo::FiveToneBot:
        ch.R5toneBot = ByteIndex(storeFull(ChannelCombo::FiveToneBot, FiveTone));
        break;
    case ChannelCombo::FiveToneEot:
        ch.R5ToneEot = ByteIndex(storeFull(ChannelCombo::FiveToneEot, FiveTone));
        break;
    case ChannelCombo::AprsTxPath:
        ch.AnaAprsTxPath = ByteIndex(idx);
        break;
    case ChannelCombo::EncryptionKind:
        setEnables(ch.Type);
        ch.ex_emg_kind = ByteIndex(idx);
        break;
    case ChannelCombo::MdcId:
        ch.Rpga_Mdc = uint8_t(StoredNumber(text, 1));
        break;
    case ChannelCombo::Scrambler:
        ch.DisturEn = ByteIndex(idx);
        // The user-defined entry is recognised by its text, not its position, so frequencies can
        // be added to the scrambler list without touching this line. Any other choice disables the
        // frequency combo.
        combos[ChannelCombo::ScramblerFrequency].enabled = text == T(29979);
        break;
    case ChannelCombo::ScramblerFrequency:
        ch.DisturFreq = ByteIndex(idx);
        break;
    case ChannelCombo::CrcIgnore:
        ch.dmr_crc_ignore = ByteIndex(idx);
        break;
    case ChannelCombo::TxInterrupt:
        ch.tx_int = ByteIndex(idx);
        break;
    case ChannelCombo::TxColourCode:
        ch.TXCC = int16_t(idx);
        break;
    case ChannelCombo::NxdnBandwidth:
        ch.nxdn_wn = ByteIndex(idx);
        break;
    case ChannelCombo::NxdnSignalling:
        ch.NxdnRpga = ByteIndex(idx);
        break;
    case ChannelCombo::NxdnSquelch:
        ch.nxdnSqCon = ByteIndex(idx);
        break;
    case ChannelCombo::NxdnTxBusy:
        ch.NxdnTxBusy = ByteIndex(idx);
        break;
    case ChannelCombo::NxdnPttId:
        ch.NxDnPttId = ByteIndex(idx);
        break;
    case ChannelCombo::TxRan:
        ch.EnRan = ByteIndex(idx);
        break;
    case ChannelCombo::RxRan:
        ch.DeRan = ByteIndex(idx);
        break;
    case ChannelCombo::NxdnEncryption:
        ch.NxdnEncry = ByteIndex(storeFull(ChannelCombo::NxdnEncryption, NxdnEncryption));
        break;
    case ChannelCombo::NxdnGroup:
        ch.NxdnGroupId = ByteIndex(storeFull(ChannelCombo::NxdnGroup, NxdnGroups));
        break;
    case ChannelCombo::NxdnContact:
        ch.NxdnIdNum = int16_t(storeFull(ChannelCombo::NxdnContact, NxdnContacts));
        break;
    case ChannelCombo::NxdnStatus:
        ch.NxdnStateNum = ByteIndex(storeFull(ChannelCombo::NxdnStatus, NxdnStatus));
        break;
    default:
        break;
    }
}

// Stores the tone's list position, -1 for no selection. The array is read before the switch, so
// the caller must have checked `i`, as chooseTone does.
void ChannelEditor::Impl::toneClick(int i) {
    ChannelData& ch = e();
    const auto v = int16_t(tones[i].index);
    switch (i) {
    case ChannelTone::RxCtcss:
        ch.Dec_CTCSS = v;
        break;
    case ChannelTone::TxCtcss:
        ch.Enc_CTCSS = v;
        break;
    case ChannelTone::RxDcs:
        ch.Dec_DCS = v;
        break;
    case ChannelTone::TxDcs:
        ch.Enc_DCS = v;
        break;
    default:
        break;
    }
}

// Reads the new state from the check box itself, so the box must be set before this runs, and `i`
// must be in range. Two pairs of boxes are tied together: Reverse with TalkAround, and
// DigitalAprsRx with AnalogAprsMute.
void ChannelEditor::Impl::checkClick(int i) {
    ChannelData& ch = e();
    const bool on = checks[i].checked;
    const auto flag = int16_t(on ? 1 : 0);
    switch (i) {
    case ChannelCheck::TxProhibit:
        ch.OVIE = flag;
        break;
    case ChannelCheck::Reverse:
        ch.Invert = flag;
        // Reverse and TalkAround exclude each other. Only switching on clears the partner, so the
        // partner's handler, run with its box off, does not come back here.
        if (on) {
            ch.TalkAround = 0;
            setCheck(ChannelCheck::TalkAround, false);
        }
        refillSquelch();
        break;
    case ChannelCheck::SimplexTdma:
        ch.dup_call = flag;
        break;
    case ChannelCheck::TdmaAdaptive:
        ch.TRUNK = flag;
        break;
    case ChannelCheck::DigitalAprsRx:
        ch.BS_Mode = flag;
        // The mute needs digital APRS receive: switching receive off drops the mute, and switching
        // the mute on below forces receive on. The other two changes leave the partner alone.
        if (!on) {
            ch.ana_aprs_mute = 0;
            setCheck(ChannelCheck::AnalogAprsMute, false);
        }
        break;
    case ChannelCheck::CallConfirm:
        ch.OacsuSet = flag;
        break;
    case ChannelCheck::TalkAround:
        ch.TalkAround = flag;
        if (on) {
            ch.Invert = 0;
            setCheck(ChannelCheck::Reverse, false);
        }
        break;
    case ChannelCheck::Alone:
        ch.Alone = flag;
        break;
    case ChannelCheck::Ranging:
        ch.link_measure = uint8_t(flag);
        break;
    case ChannelCheck::IdleTx:
        ch.idle_tx = flag;
        break;
    case ChannelCheck::SmsConfirm:
        ch.Response = uint8_t(flag);
        break;
    case ChannelCheck::RxOnly:
        ch.rec_only = uint8_t(flag);
        break;
    case ChannelCheck::AutoScan:
        ch.auto_scan = uint8_t(flag);
        break;
    case ChannelCheck::AnalogAprsMute:
        ch.ana_aprs_mute = uint8_t(flag);
        if (on) {
            ch.BS_Mode = 1;
            setCheck(ChannelCheck::DigitalAprsRx, true);
        }
        break;
    case ChannelCheck::TalkAliasSend:
        ch.SctTxTalkAliasEn = uint8_t(flag);
        break;
    case ChannelCheck::Compander:
        ch.compand = flag;
        break;
    case ChannelCheck::TalkAlias:
        ch.tx_talkalaes = flag;
        break;
    default:
        break;
    }
}

void ChannelEditor::chooseItem(int index, int listIndex) {
    // The bounds are tested before `exists` because that test already indexes the array.
    if (index < 0 || index >= ComboCount || !d->combos[index].exists) return;
    d->select(index, listIndex);
    emit changed();
}

void ChannelEditor::chooseTone(int index, int listIndex) {
    if (index < 0 || index >= ToneComboCount) return;
    EditorCombo& c = d->tones[index];
    // A position outside the list becomes no selection: with 1024 DCS codes, 1023 is kept and 1024
    // becomes -1. The handler must run after this, since it reads the index from the combo.
    c.index = listIndex >= 0 && listIndex < c.items.size() ? listIndex : -1;
    d->toneClick(index);
    emit changed();
}

void ChannelEditor::setChecked(int index, bool checked) {
    if (index < 0 || index >= CheckCount) return;
    // The box goes through setCheck, the same way the interlocks and showData set it.
    d->setCheck(index, checked);
    emit changed();
}

} // namespace hrx
