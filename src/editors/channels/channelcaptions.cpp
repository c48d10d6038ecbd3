// The channel editor's captions, the quick-help topics of its controls and the item lists
// each load fills.

#include "editors/channels/channeleditorimpl.h"

#include "editors/channels/channellists.h"

#include "core/lists/gridheaders.h"

using namespace Qt::StringLiterals;

namespace hrx {

// The topic is found by position, so a combo added in the middle of the numbering needs its key at
// the same place here. The index is used as it is; callers keep it within 0 to ComboCount - 1, as
// the constructor's loop does. Two combos may share a topic: 14 and 42 both give "ColorCode", 30
// and 53 both give "RandomKey".
QString ChannelEditor::Impl::ComboHelpKey(int i) {
    static const char* const keys[ComboCount] = {"ChannelType",
                                                 "TransmitPower",
                                                 "WideNarrow",
                                                 "CTCSS/DCSDecode",
                                                 "CTCSS/DCSEncode",
                                                 "",
                                                 "DMR/RadioID",
                                                 "TXPermit",
                                                 "SquelchMode",
                                                 "OptionalSignal",
                                                 "DTFMID",
                                                 "2ToneID",
                                                 "5Tone ID",
                                                 "PTTID",
                                                 "ColorCode",
                                                 "Slot",
                                                 "ScanList",
                                                 "ReceiveGroupList",
                                                 "DigitalEncryption",
                                                 "AESEncryptionType",
                                                 "2ToneDecode",
                                                 "AnalogAPRSPTTMode",
                                                 "DigitalAPRSPTTMode",
                                                 "APRSReportType",
                                                 "ReportChannel",
                                                 "",
                                                 "set_tdma_item_en",
                                                 "DMR Mode",
                                                 "ARC4EncryptionType",
                                                 "MultiKey",
                                                 "RandomKey",
                                                 "SMSfor",
                                                 "R5toneBot",
                                                 "R5toneEot",
                                                 "Analog APRS Report Freq",
                                                 "DigitalEncryption",
                                                 "KTC1200",
                                                 "Scrambler",
                                                 "Scrambler - Define scramble",
                                                 "Analog APRS Report Freq",
                                                 "TX Interrupt",
                                                 "",
                                                 "ColorCode",
                                                 "",
                                                 "NX Band Width",
                                                 "NX Optional Signaling",
                                                 "NX Squelch Mode",
                                                 "NX TX Busy",
                                                 "NX PTT ID",
                                                 "NX RAN Encode",
                                                 "NX RAN Decode",
                                                 "NX Encryption",
                                                 "NX Receive Group List",
                                                 "RandomKey",
                                                 "NX Send Status Information Number"};
    return QString::fromLatin1(keys[i]);
}

// Works by position like ComboHelpKey(), with the check box numbers: entry 7 is "TalkAround" and
// entry 12 is "RXONLY". These are topic keys; the captions the user sees come from loadCaptions().
QString ChannelEditor::Impl::CheckHelpKey(int i) {
    static const char* const keys[CheckCount] = {
        "TXProhibit",       "Reverse",    "SimplexTDMA",
        "TDMAAdaptive",     "DigAPRSRx",  "",
        "CallConfirmation", "TalkAround", "Alone",
        "Ranging",          "Idle TX",    "SMS Confirmation",
        "RXONLY",           "Auto Scan",  "Ana APRS Mute",
        "SctTxTalkAliasEn", "Compander",  "Talker Alias"};
    return QString::fromLatin1(keys[i]);
}

// Runs on each load and not just once, because the title carries the row and the mode.
void ChannelEditor::Impl::loadCaptions() {
    // The '&' marks a shortcut letter in Qt button and menu texts; a window title would show it as
    // a plain character, so it is taken out.
    if (defaultMode)
        title = T(29008).remove(u'&');
    else
        title = T(20000) + u"---"_s + GetViewRowNoText(view(), row(), 0);
    nameBox.caption = T(20001);
    userTone.caption = T(20002);
    // The order is the index that frameCaption() takes, 0 to 3.
    frames = {T(20004), T(20005), u"NX"_s, T(20036)};
    for (int i = 0; i < 3; ++i)
        frequencies[i].caption = T(20010 + i);
    for (int i = 0; i < ComboCount; ++i) {
        // A slot without a control gets no caption here. The text key of slot 41 is still used
        // below, for the NXDN contact label.
        if (!combos[i].exists) continue;
        // The keys lie in two runs: combo 19 uses 20039, but combo 20 uses 20150, since the keys
        // from 20040 on belong to the check boxes.
        combos[i].caption = i < 20 ? T(20020 + i) : T(20130 + i);
    }
    // Has to follow the loop, which sets the caption copied here. The constructor hides the
    // contact combo, so its text is kept separately as a label.
    contactLabel = combos[ChannelCombo::Contact].caption;
    nxdnLabel = T(20130 + 41);
    // Two runs again: check box 9 uses 20049 and check box 10 uses 19900.
    for (int i = 0; i < CheckCount; ++i)
        checks[i].caption = i < 10 ? T(20040 + i) : T(19890 + i);
    ok = T(90000);
    cancel = T(90001);
}

// Rebuilds the lists from the codeplug on each load, so that entries changed since the last one
// appear. Every index goes back to -1, nothing chosen, because an old index could point at another
// entry of the new list; load() therefore calls this before showData().
void ChannelEditor::Impl::fillLists() {
    const ChannelLists lists = BuildChannelLists(cp, ctx.bands.CodeplugBandCode);
    for (int i = 0; i < ComboCount; ++i) {
        combos[i].items = lists.visible[i];
        combos[i].index = -1;
    }
    // The bound is the editor's own array, so BuildChannelLists() has to supply at least that many
    // full lists, in the order of the FullList values that fullList() takes.
    for (int n = 0; n < int(full.size()); ++n) {
        full[n].items = lists.full[n];
        full[n].index = -1;
    }
    for (int i = 0; i < ToneComboCount; ++i) {
        tones[i].items = lists.tones[i];
        tones[i].index = -1;
    }
}

QList<int> ChannelEditor::LanguageKeys() {
    return ChannelEditorLanguageKeys();
}

} // namespace hrx
