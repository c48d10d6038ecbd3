// The channel editor's enable rules and the lists they refill (squelch modes, colour codes,
// transmit-permit modes).

#include "editors/channels/channeleditorimpl.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace hrx {

// Works out, from the current choices and the edit copy, which controls can be used or seen and
// what the squelch, colour-code and transmit-permit lists offer. setEnables sets a common state
// first, then lets the channel type override it and refills the transmit-permit list, so a later
// write wins over an earlier one. The narrower rules cover one group of controls each. Enabling or
// showing a control changes only its flag, while a refill that makes a choice goes through select
// and so runs that control's handler.
void ChannelEditor::Impl::refillSquelch() {
    // Plain Squelch here is the FullList number 4, the hidden list with every mode; the visible
    // list is ChannelCombo::Squelch, place 8.
    const EditorCombo& source = hidden(Squelch);
    EditorCombo& target = combos[ChannelCombo::Squelch];
    target.items.clear();
    target.index = -1;
    // Items 0 to 4 are read below, so a shorter source leaves the visible list empty with no
    // choice, and its handler does not run.
    if (source.items.size() < 5) return;
    target.items << source.items[0];
    const int kind = checks[ChannelCheck::Reverse].checked ? combos[ChannelCombo::EncodeType].index
                                                           : combos[ChannelCombo::DecodeType].index;
    const int rpga = combos[ChannelCombo::Signalling].index;
    // An unset tone kind (-1) counts as a tone here, because the test is for nonzero. Kind 1 with
    // signalling 0 offers source items 0 and 1; kind 0 with signalling 2 offers items 0 and 2.
    if (kind != 0 && rpga > 0)
        target.items << source.items[1] << source.items[2] << source.items[3] << source.items[4];
    else if (kind != 0)
        target.items << source.items[1];
    else if (rpga >= 1)
        target.items << source.items[2];
    // The mode is matched by text because its position shifts between lists: source item 2 sits at
    // position 1 when the tone kind is 0. A mode no longer offered gives way to the first item.
    selectText(ChannelCombo::Squelch, ListedOrFirst(target.items, source.text()));
}

// The stored value picks an entry of the hidden list, and that entry's text is then looked up in
// the rebuilt list. A text that is not there leaves no choice.
void ChannelEditor::Impl::rebuildColourCode(int i, int16_t ChannelData::*field) {
    EditorCombo& c = combos[i];
    c.items.clear();
    c.index = -1;
    const int v = e().*field;
    showHidden(ColourCodes, v);
    const int count = e().TDMA != 0 ? 15 : 16;
    for (int k = 0; k < count; ++k)
        c.items << QString::number(k);
    // Code 15 has no entry while TDMA is on, as the list then ends at 14, so item 0 is chosen
    // instead of leaving the list without a choice.
    if (count == 15 && v == 15)
        select(i, 0);
    else
        selectText(i, hidden(ColourCodes).text());
}

// Both lists take their length from the same TDMA field, so they are rebuilt together.
void ChannelEditor::Impl::rebuildColourCodes() {
    rebuildColourCode(ChannelCombo::ColourCode, &ChannelData::CC);
    rebuildColourCode(ChannelCombo::TxColourCode, &ChannelData::TXCC);
}

void ChannelEditor::Impl::enableRpgaCodeCombos(int rpga) {
    // The ID list of each optional signal (1 DTMF, 2 2Tone, 3 5Tone, 4 MDC); position 0 and
    // any other value have none.
    static constexpr int CodeCombos[] = {-1, ChannelCombo::DtmfId, ChannelCombo::TwoToneId,
                                         ChannelCombo::FiveToneId, ChannelCombo::MdcId};
    // The MDC list is not disabled here: the common pass of the enables sets it.
    combos[ChannelCombo::DtmfId].enabled = combos[ChannelCombo::TwoToneId].enabled =
        combos[ChannelCombo::FiveToneId].enabled = false;
    // The lower bound keeps out both an unset list (-1) and the -1 placeholder at position 0,
    // neither of which may be used as an array index.
    if (rpga >= 1 && rpga < int(std::size(CodeCombos))) combos[CodeCombos[rpga]].enabled = true;
}

// Report type 1 enables one list and type 2 the other two; with any other index, including -1, all
// three are disabled. Their choices stay as they were.
void ChannelEditor::Impl::setComboEnables() {
    const int kind = combos[ChannelCombo::AprsReportType].index;
    combos[ChannelCombo::AprsPttMode].enabled = kind == 1;
    combos[ChannelCombo::DigitalAprsPttMode].enabled = kind == 2;
    combos[ChannelCombo::AprsReportChannel].enabled = kind == 2;
}

// At most one list per direction ends up visible: receive kind 1 with transmit kind 2 shows
// RxCtcss and TxDcs. Other kinds show no list for their direction.
void ChannelEditor::Impl::showToneCombos() {
    for (auto& c : tones)
        c.visible = false;
    const int rx = combos[ChannelCombo::DecodeType].index;
    const int tx = combos[ChannelCombo::EncodeType].index;
    if (rx == 1) tones[ChannelTone::RxCtcss].visible = true;
    if (rx == 2) tones[ChannelTone::RxDcs].visible = true;
    if (tx == 1) tones[ChannelTone::TxCtcss].visible = true;
    if (tx == 2) tones[ChannelTone::TxDcs].visible = true;
}

void ChannelEditor::Impl::fillModeList(int mode) {
    EditorCombo& c = combos[ChannelCombo::TxPermit];
    // The choice is carried over by position, not by text, because the two sets of items differ.
    // Position 3 of the four-item list has no counterpart among three items and becomes 0.
    const int remembered = c.index;
    c.items.clear();
    c.index = -1;
    // Only the lowest bit counts: types 0 and 2 get the three-item list, 1 and 3 the four-item
    // one.
    if ((mode & 1) == 0) {
        c.caption = T(20027);
        c.items << T(20050) << T(20066) << T(20067);
    } else {
        c.caption = T(20081);
        c.items << T(20082) << T(20083) << T(20084) << T(20088);
    }
    // With nothing chosen before, the list is refilled silently and its handler does not run.
    if (remembered >= 0)
        select(ChannelCombo::TxPermit, remembered < c.items.size() ? remembered : 0);
}

// The multi-key and random-key lists belong to an AES key: with the AES and ARC4 keys in use
// they are usable only while an AES key is chosen; with the basic codes they stay usable.
// Only for the digital and mixed types (type 0 turns them off in the type pass).
void ChannelEditor::Impl::enableKeyOptions() {
    // The key test reads EMG_Key from the edit copy, not the AES list's index, so that field must
    // be up to date before this runs.
    const bool on =
        digiEmgKind() == 0 || (combos[ChannelCombo::EncryptionKind].index == 0 && e().EMG_Key > 0);
    combos[ChannelCombo::MultiKey].enabled = combos[ChannelCombo::RandomKey].enabled = on;
}

void ChannelEditor::Impl::setEnables(int type) {
    const ChannelData& ch = e();
    auto enable = [this](std::initializer_list<int> list, bool on) {
        for (const int i : list)
            combos[i].enabled = on;
    };
    auto enableChecks = [this](std::initializer_list<int> list, bool on) {
        for (const int i : list)
            checks[i].enabled = on;
    };
    auto enableRange = [this](int from, int to, bool on) {
        for (int i = from; i <= to; ++i)
            if (combos[i].exists) combos[i].enabled = on;
    };
    auto enableTones = [this](bool on) {
        for (auto& c : tones)
            c.enabled = on;
        userTone.enabled = on;
    };

    // Common pass.
    combos[ChannelCombo::DecodeType].enabled = true;
    combos[ChannelCombo::AprsTxPath].enabled = ch.AprsUpKind == 1;
    combos[ChannelCombo::FiveToneBot].enabled = combos[ChannelCombo::FiveToneEot].enabled =
        combos[ChannelCombo::Signalling].index == 3;
    combos[ChannelCombo::EncodeType].enabled = true;
    enableTones(true);
    contact.enabled = true;
    combos[ChannelCombo::RadioId].enabled = true;
    // Flag 9 shows both boxes for every type. Without it the analog box is hidden, and the digital
    // one is hidden only for type 0. The type comes from the edit copy, not from the argument.
    checks[ChannelCheck::DigitalAprsRx].visible = !(!extFlag(9) && ch.Type == 0);
    checks[ChannelCheck::AnalogAprsMute].visible = extFlag(9);
    enable({ChannelCombo::DmrMode, ChannelCombo::SmsOption, ChannelCombo::TxInterrupt,
            ChannelCombo::Squelch, ChannelCombo::Signalling},
           true);
    enableChecks({ChannelCheck::SmsConfirm, ChannelCheck::SimplexTdma, ChannelCheck::TalkAlias,
                  ChannelCheck::TalkAliasSend},
                 true);
    enableRpgaCodeCombos(combos[ChannelCombo::Signalling].index);
    enable({ChannelCombo::PttId, ChannelCombo::ColourCode, ChannelCombo::TxColourCode,
            ChannelCombo::Slot, ChannelCombo::GroupList, ChannelCombo::TwoToneDecode,
            ChannelCombo::Scrambler, ChannelCombo::MdcId},
           true);
    // The scrambler choice is recognised by its text, so the list must hold the same language text
    // that T returns now.
    combos[ChannelCombo::ScramblerFrequency].enabled =
        combos[ChannelCombo::Scrambler].text() == T(29979);
    combos[ChannelCombo::CrcIgnore].enabled = true;
    for (int i = 1; i <= 7; ++i)
        checks[i].enabled = true;
    checks[ChannelCheck::Ranging].enabled = true;
    nxdnEnabled = true;
    nxdn.enabled = true;
    // Places 44 to 54 run from NxdnBandwidth to NxdnStatus.
    enableRange(44, 54, true);
    enable({ChannelCombo::MultiKey, ChannelCombo::RandomKey}, true);
    checks[ChannelCheck::Compander].enabled = true;

    // Type pass.
    if (type >= 0 && type <= 3) {
        if (type == 0) {
            nxdnEnabled = false;
            nxdn.enabled = false;
            enableRange(44, 54, false);
            contact.enabled = false;
            enable({ChannelCombo::RadioId, ChannelCombo::ColourCode, ChannelCombo::Slot,
                    ChannelCombo::GroupList, ChannelCombo::DmrMode, ChannelCombo::SmsOption,
                    ChannelCombo::CrcIgnore, ChannelCombo::TxInterrupt, ChannelCombo::TxColourCode},
                   false);
            enableChecks({ChannelCheck::SimplexTdma, ChannelCheck::TdmaAdaptive,
                          ChannelCheck::CallConfirm, ChannelCheck::Ranging,
                          ChannelCheck::SmsConfirm, ChannelCheck::TalkAliasSend,
                          ChannelCheck::TalkAlias},
                         false);
            checks[ChannelCheck::DigitalAprsRx].enabled = true;
            checks[ChannelCheck::AnalogAprsMute].enabled = true;
            combos[ChannelCombo::Bandwidth].enabled = true;
            enable({ChannelCombo::Encryption, ChannelCombo::EncryptionKind, ChannelCombo::AesKey,
                    ChannelCombo::Arc4Key, ChannelCombo::MultiKey, ChannelCombo::RandomKey},
                   false);
        } else {
            checks[ChannelCheck::AnalogAprsMute].enabled = type == 2;
            if (type == 1) {
                enable({ChannelCombo::DecodeType, ChannelCombo::EncodeType, ChannelCombo::Squelch,
                        ChannelCombo::Scrambler, ChannelCombo::ScramblerFrequency,
                        ChannelCombo::FiveToneBot, ChannelCombo::FiveToneEot,
                        ChannelCombo::Signalling},
                       false);
                enableTones(false);
            }
            // For types 1 to 3 this overrides the ID list that the signalling choice enabled in
            // the common pass.
            enable({ChannelCombo::DtmfId, ChannelCombo::TwoToneId, ChannelCombo::FiveToneId,
                    ChannelCombo::PttId, ChannelCombo::TwoToneDecode, ChannelCombo::MdcId},
                   false);
            if (type != 2) enableChecks({ChannelCheck::Reverse, ChannelCheck::Compander}, false);
            // Encryption rule.
            if (digiEmgKind() == 0) {
                combos[ChannelCombo::Encryption].enabled = true;
                enable({ChannelCombo::Arc4Key, ChannelCombo::EncryptionKind, ChannelCombo::AesKey},
                       false);
            } else {
                combos[ChannelCombo::Encryption].enabled = false;
                combos[ChannelCombo::EncryptionKind].enabled = true;
                // Exactly one of the two key lists is usable: the AES list for index 0, the ARC4
                // list for any other index, -1 included.
                const bool aes = combos[ChannelCombo::EncryptionKind].index == 0;
                combos[ChannelCombo::AesKey].enabled = aes;
                combos[ChannelCombo::Arc4Key].enabled = !aes;
            }
            enableKeyOptions();
            // Unlike the plain disables above, force also moves the list to item 0 and runs its
            // handler.
            force(ChannelCombo::Bandwidth);
            // Type 1 had this list disabled above with its choice left alone; types 2 and 3 also
            // lose the choice.
            if (type >= 2) force(ChannelCombo::Signalling);
        }
    }
    // Runs for every type, even one outside 0 to 3, which gets the common pass alone.
    fillModeList(type);
}

} // namespace hrx
