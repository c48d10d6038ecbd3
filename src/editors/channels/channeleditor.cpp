#include "editors/channels/channeleditor.h"

#include "editors/channels/channellists.h"
#include "editors/channels/channelscanlist.h"

#include "app/cellformat.h"
#include "app/viewstate.h"
#include "core/lists/defaultnames.h"
#include "core/lists/gridheaders.h"
#include "core/lists/lookups.h"
#include "core/lists/refrepair.h"
#include "core/records/defaultchannel.h"
#include "core/records/programstate.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QTimer>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString T(int key) {
    return GetLanguageText("OTHER", key);
}

// FindComboListText over an item list.
QString FindListText(const QStringList& items, const QString& text, const QString& fallback,
                     const QString& excluded) {
    if (items.isEmpty()) return {};
    for (const QString& item : items) {
        if (!excluded.isEmpty() && text == excluded) {
            if (item != text) return item;
        } else if (item == text) {
            return item;
        }
    }
    return fallback.isEmpty() ? items.first() : fallback;
}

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

struct ChannelEditor::Impl {
    ChannelEditor* q;
    Codeplug& cp;
    ChannelEditorHooks hooks;

    std::array<EditorCombo, ComboCount> c1;
    std::array<EditorCombo, ToneComboCount> c3;
    std::array<EditorCombo, 13> full; // ComboBox2, ComboBox4 .. ComboBox12 by number
    std::array<EditorCheck, CheckCount> cb;
    std::array<EditorText, 3> t1;
    EditorText t2, t3;
    EditorButton contact, nxdn, prev, next;
    QString contactLabel, nxdnLabel, title, ok, cancel;
    std::array<QString, 4> frames;
    bool frame1 = true;
    bool nxdnVisible = false;
    bool nxdnEnabled = true;
    bool scroll = false;
    QStringList list1;

    bool loading = false;
    bool pickerUsed = false;
    int suppressTips = 0;
    bool defaultMode = false;
    bool pending = false;
    SaveAction action = SaveAction::Close;
    QTimer timer;

    Impl(ChannelEditor* owner, Codeplug& codeplug) : q(owner), cp(codeplug) {
        c1[41].exists = c1[43].exists = false;
        c1[41].visible = c1[43].visible = false;
        for (const int i : {5, 16, 25, 53})
            c1[i].visible = false;
        for (const int i : {2, 5, 15})
            cb[i].visible = false;
        for (int i = 0; i < ComboCount; ++i)
            c1[i].helpKey = ComboHelpKey(i);
        for (int i = 0; i < CheckCount; ++i)
            cb[i].helpKey = CheckHelpKey(i);
        for (auto& c : c3)
            c.visible = false;
        c3[0].helpKey = c3[2].helpKey = u"CTCSS/DCSDecode"_s;
        c3[1].helpKey = c3[3].helpKey = u"CTCSS/DCSEncode"_s;
        t1[0].helpKey = u"ReceiveFrequency"_s;
        t1[1].helpKey = u"TransmitFrequency"_s;
        t1[2].helpKey = u"CorrectFrequency(Hz)"_s;
        t2.helpKey = u"CustomCTCSS"_s;
        t3.helpKey = u"ChannelName"_s;
        prev.caption = u"&Previous"_s;
        next.caption = u"&Next"_s;
        timer.setSingleShot(true);
        timer.setInterval(SaveDelayMs);
    }

    ChannelData& e() { return Views().EditChannelData; }
    int view() const { return Program().CurrentView; }
    int curRow() const {
        const int v = std::clamp(Program().CurrentView, 0, ViewCount - 1);
        return Views().CurrentViewRow[v];
    }
    // The record a channel-mode editor works on, kept inside the list.
    int row() const { return std::clamp(curRow(), 1, LastRow); }
    int digiProtocal() const { return cp.Optional_Ex.DigiProtocal; }
    int digiEmgKind() const { return cp.Optional_Ex.DigiEmgKind; }
    bool extFlag(int n) const { return Program().ExtendedFlags[n] != 0; }

    // ---- Programmatic changes raise the control's handler, as a user's change does ----

    void select(int i, int index) {
        EditorCombo& c = c1[i];
        c.index = index >= 0 && index < c.items.size() ? index : -1;
        click(i);
    }
    // Shows item v; item 0 for a value outside the list (GetComboListText).
    void showIndex(int i, int v) { select(i, v >= 0 && v < c1[i].items.size() ? v : 0); }
    void selectText(int i, const QString& text) { select(i, int(c1[i].items.indexOf(text))); }
    void setTextIfListed(int i, const QString& text) {
        const QString r = FindListText(c1[i].items, text, QString(), QString());
        select(i, r.isEmpty() ? -1 : int(c1[i].items.indexOf(r)));
    }
    EditorCombo& hidden(int n) { return full[n]; }
    void showHidden(int n, int v) {
        EditorCombo& h = hidden(n);
        h.index = h.items.isEmpty() ? -1 : (v >= 0 && v < h.items.size() ? v : 0);
    }
    // Rule "Full list": the hidden list shows v, the visible one its text or else item 0.
    void showFull(int i, int n, int v) {
        showHidden(n, v);
        const int at = int(c1[i].items.indexOf(hidden(n).text()));
        select(i, at >= 0 ? at : 0);
    }
    int storeFull(int i, int n) {
        EditorCombo& h = hidden(n);
        h.index = c1[i].index < 0 ? -1 : int(h.items.indexOf(c1[i].text()));
        return h.index;
    }
    void showNumber(int i, int v) { setTextIfListed(i, QString::number(v)); }
    void tone(int i, int v) {
        EditorCombo& c = c3[i];
        c.index = c.items.isEmpty() ? -1 : (v >= 0 && v < c.items.size() ? v : 0);
        toneClick(i);
    }
    void setCheck(int i, bool on) {
        cb[i].checked = on;
        checkClick(i);
    }
    void setNameText(const QString& text) {
        t3.text = text;
        nameChanged();
    }

    // ---- Handlers ----

    void click(int i);
    void toneClick(int i);
    void checkClick(int i);
    void nameChanged();

    // ---- Rules ----

    void refillSquelch();
    void rebuildColourCodes();
    void rebuildColourCode(int i, int16_t ChannelData::*field);
    void enableRpgaCodeCombos(int rpga);
    void setComboEnables();
    void showToneCombos();
    void fillModeList(int mode);
    void setEnables(int type);
    void force(int i) {
        c1[i].enabled = false;
        select(i, 0);
    }

    // ---- Load sequence ----

    void load();
    void loadCaptions();
    void fillLists();
    void showData();
    void showContactButtons();

    // ---- Boxes, pickers, save ----

    void checkFreTexts();
    std::optional<int> resolveContact(const EditorButton& button, bool nxdnList) const;
    bool save();

    static QString ComboHelpKey(int i);
    static QString CheckHelpKey(int i);
};

// ---------------------------------------------------------------------------------------
// Help keys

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

// ---------------------------------------------------------------------------------------
// Click handlers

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
    // The multi-key and random-key lists follow the enable rules alone (setEnables).
    case 19:
        ch.EMG_Key = int16_t(storeFull(19, AesKeys));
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

void ChannelEditor::Impl::nameChanged() {
    const QString limited = LimitNameText(t3.text);
    if (limited != t3.text) t3.text = limited;
    frame1 = !CutNull(t3.text).isEmpty();
}

// ---------------------------------------------------------------------------------------
// Rules

void ChannelEditor::Impl::refillSquelch() {
    const EditorCombo& source = hidden(Squelch);
    EditorCombo& target = c1[8];
    target.items.clear();
    target.index = -1;
    if (source.items.size() < 5) return;
    target.items << source.items[0];
    const int kind = cb[1].checked ? c1[4].index : c1[3].index;
    const int rpga = c1[9].index;
    if (kind != 0 && rpga > 0)
        target.items << source.items[1] << source.items[2] << source.items[3] << source.items[4];
    else if (kind != 0)
        target.items << source.items[1];
    else if (rpga >= 1)
        target.items << source.items[2];
    selectText(8, FindListText(target.items, source.text(), QString(), QString()));
}

void ChannelEditor::Impl::rebuildColourCode(int i, int16_t ChannelData::*field) {
    EditorCombo& c = c1[i];
    c.items.clear();
    c.index = -1;
    const int v = e().*field;
    showHidden(ColourCodes, v);
    const int count = e().TDMA != 0 ? 15 : 16;
    for (int k = 0; k < count; ++k)
        c.items << QString::number(k);
    if (count == 15 && v == 15)
        select(i, 0);
    else
        selectText(i, hidden(ColourCodes).text());
}

void ChannelEditor::Impl::rebuildColourCodes() {
    rebuildColourCode(14, &ChannelData::CC);
    rebuildColourCode(42, &ChannelData::TXCC);
}

void ChannelEditor::Impl::enableRpgaCodeCombos(int rpga) {
    c1[10].enabled = c1[11].enabled = c1[12].enabled = false;
    switch (rpga) {
    case 1:
        c1[10].enabled = true;
        break;
    case 2:
        c1[11].enabled = true;
        break;
    case 3:
        c1[12].enabled = true;
        break;
    case 4:
        c1[36].enabled = true;
        break;
    default:
        break;
    }
}

void ChannelEditor::Impl::setComboEnables() {
    const int kind = c1[23].index;
    c1[21].enabled = kind == 1;
    c1[22].enabled = kind == 2;
    c1[24].enabled = kind == 2;
}

void ChannelEditor::Impl::showToneCombos() {
    for (auto& c : c3)
        c.visible = false;
    const int rx = c1[3].index;
    const int tx = c1[4].index;
    if (rx == 1) c3[0].visible = true;
    if (rx == 2) c3[2].visible = true;
    if (tx == 1) c3[1].visible = true;
    if (tx == 2) c3[3].visible = true;
}

void ChannelEditor::Impl::fillModeList(int mode) {
    EditorCombo& c = c1[7];
    const int remembered = c.index;
    c.items.clear();
    c.index = -1;
    if ((mode & 1) == 0) {
        c.caption = T(20027);
        c.items << T(20050) << T(20066) << T(20067);
    } else {
        c.caption = T(20081);
        c.items << T(20082) << T(20083) << T(20084) << T(20088);
    }
    if (remembered >= 0) select(7, remembered < c.items.size() ? remembered : 0);
}

void ChannelEditor::Impl::setEnables(int type) {
    const ChannelData& ch = e();
    auto enable = [this](std::initializer_list<int> list, bool on) {
        for (const int i : list)
            c1[i].enabled = on;
    };
    auto enableChecks = [this](std::initializer_list<int> list, bool on) {
        for (const int i : list)
            cb[i].enabled = on;
    };
    auto enableRange = [this](int from, int to, bool on) {
        for (int i = from; i <= to; ++i)
            if (c1[i].exists) c1[i].enabled = on;
    };
    auto enableTones = [this](bool on) {
        for (auto& c : c3)
            c.enabled = on;
        t2.enabled = on;
    };

    // Common pass.
    c1[3].enabled = true;
    c1[34].enabled = ch.AprsUpKind == 1;
    c1[32].enabled = c1[33].enabled = c1[9].index == 3;
    c1[4].enabled = true;
    enableTones(true);
    contact.enabled = true;
    c1[6].enabled = true;
    cb[4].visible = !(!extFlag(9) && ch.Type == 0);
    cb[14].visible = extFlag(9);
    enable({27, 31, 40, 8, 9}, true);
    enableChecks({11, 2, 17, 15}, true);
    enableRpgaCodeCombos(c1[9].index);
    enable({13, 14, 42, 15, 17, 20, 37, 36}, true);
    c1[38].enabled = c1[37].text() == T(29979);
    c1[39].enabled = true;
    for (int i = 1; i <= 7; ++i)
        cb[i].enabled = true;
    cb[9].enabled = true;
    nxdnEnabled = true;
    nxdn.enabled = true;
    enableRange(44, 54, true);
    enable({29, 30}, true);
    cb[16].enabled = true;

    // Type pass.
    if (type >= 0 && type <= 3) {
        if (type == 0) {
            nxdnEnabled = false;
            nxdn.enabled = false;
            enableRange(44, 54, false);
            contact.enabled = false;
            enable({6, 14, 15, 17, 27, 31, 39, 40, 42}, false);
            enableChecks({2, 3, 6, 9, 11, 15, 17}, false);
            cb[4].enabled = true;
            cb[14].enabled = true;
            c1[2].enabled = true;
            enable({18, 35, 19, 28, 29, 30}, false);
        } else {
            cb[14].enabled = type == 2;
            if (type == 1) {
                enable({3, 4, 8, 37, 38, 32, 33, 9}, false);
                enableTones(false);
            }
            enable({10, 11, 12, 13, 20, 36}, false);
            if (type != 2) enableChecks({1, 16}, false);
            // Encryption rule.
            if (digiEmgKind() == 0) {
                c1[18].enabled = true;
                enable({28, 35, 19}, false);
            } else {
                c1[18].enabled = false;
                c1[35].enabled = true;
                const bool aes = c1[35].index == 0;
                enable({19, 29, 30}, aes);
                c1[28].enabled = !aes;
            }
            force(2);
            if (type >= 2) force(9);
        }
    }
    fillModeList(type);
}

// ---------------------------------------------------------------------------------------
// Load sequence

void ChannelEditor::Impl::load() {
    loading = true;
    defaultMode = Program().IsDefaultChannelMode;
    nxdnVisible = Program().NxdnEnabled;
    loadCaptions();
    fillLists();
    showData();
    prev.visible = next.visible = !defaultMode;
    const NavigationState nav = NavigationFor(curRow(), LastRow);
    prev.enabled = nav.previousEnabled;
    next.enabled = nav.nextEnabled;
    for (int i = 21; i <= 24; ++i)
        c1[i].visible = extFlag(8);
    cb[3].visible = true;
    // Starting states of the encryption lists; the multi-key and random-key lists are left
    // to the enable rules below.
    const bool digital = c1[0].index != 0;
    const bool keys = digiEmgKind() != 0;
    c1[18].enabled = digital && !keys;
    c1[35].enabled = digital && keys;
    c1[19].enabled = digital && keys && c1[35].index == 0;
    c1[28].enabled = digital && keys && c1[35].index != 0;
    loading = false;
    c1[32].enabled = c1[33].enabled = c1[9].index == 3;
    scroll = Program().IsScreen800x600;
    setEnables(e().Type);
}

void ChannelEditor::Impl::loadCaptions() {
    if (defaultMode)
        title = T(29008).remove(u'&');
    else
        title = T(20000) + u"---"_s + GetViewRowNoText(view(), row(), 0);
    t3.caption = T(20001);
    t2.caption = T(20002);
    frames = {T(20004), T(20005), u"NX"_s, T(20036)};
    for (int i = 0; i < 3; ++i)
        t1[i].caption = T(20010 + i);
    for (int i = 0; i < ComboCount; ++i) {
        if (!c1[i].exists) continue;
        c1[i].caption = i < 20 ? T(20020 + i) : T(20130 + i);
    }
    contactLabel = c1[5].caption;
    nxdnLabel = T(20130 + 41);
    for (int i = 0; i < CheckCount; ++i)
        cb[i].caption = i < 10 ? T(20040 + i) : T(19890 + i);
    ok = T(90000);
    cancel = T(90001);
}

void ChannelEditor::Impl::fillLists() {
    const ChannelLists lists = BuildChannelLists(cp);
    for (int i = 0; i < ComboCount; ++i) {
        c1[i].items = lists.visible[i];
        c1[i].index = -1;
    }
    for (int n = 0; n < int(full.size()); ++n) {
        full[n].items = lists.full[n];
        full[n].index = -1;
    }
    for (int i = 0; i < ToneComboCount; ++i) {
        c3[i].items = lists.tones[i];
        c3[i].index = -1;
    }
}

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

// ---------------------------------------------------------------------------------------
// Boxes, pickers and the save

void ChannelEditor::Impl::checkFreTexts() {
    ChannelData& ch = e();
    t1[0].text = CheckAndFormatFre(t1[0].text, ch.RX_Fre, true);
    ch.RX_Fre = t1[0].text.toDouble();
    t1[1].text = CheckAndFormatFre(t1[1].text, 0.0, false);
    const double tx = t1[1].text.toDouble();
    if (tx > ch.RX_Fre) {
        ch.Dup = 1;
        ch.Offset_Fre = tx - ch.RX_Fre;
    } else if (tx < ch.RX_Fre) {
        ch.Dup = 2;
        ch.Offset_Fre = ch.RX_Fre - tx;
    } else {
        ch.Dup = 0;
        ch.Offset_Fre = 0;
    }
    if (ch.Dup >= 1) {
        setCheck(7, false);
        ch.TalkAround = 0;
    }
    t1[2].text = GetLimitedTensText(t1[2].text, 0);
    ch.Offset_Fre_Ex = GetTextDiv10(t1[2].text);
}

// The contact a button names: its caption is the contact's name, its tool tip the ID, a
// blank and the call-type text. Nothing when no used contact matches.
std::optional<int> ChannelEditor::Impl::resolveContact(const EditorButton& button,
                                                       bool nxdnList) const {
    int32_t id = 0;
    QString rest;
    SplitContactText(button.toolTip, id, rest);
    const int callType = GetCallTypeFromText(rest);
    const int found = nxdnList ? FindNxdnContactByName(cp, button.caption, -1, false, id, callType)
                               : FindContactByName(cp, button.caption, -1, false, id, callType);
    if (found < 0) return std::nullopt;
    return found;
}

bool ChannelEditor::Impl::save() {
    ChannelData& ch = e();
    // A caption that names no used contact keeps the channel's contact, and the user is told.
    auto resolveCallId = [this, &ch] {
        if (const auto found = resolveContact(contact, false))
            ch.Call_ID = *found;
        else if (!CutNull(contact.caption).isEmpty())
            Report(T(99016) + u' ' + contact.caption);
    };
    if (defaultMode) {
        ch.Name.set(CutNull(t3.text) + QChar(u'\0'));
        resolveCallId();
        DefaultChannel() = ch;
        if (!SaveDefaultChannel()) Report(T(99018));
        emit q->finished(true);
        return true;
    }
    const int n0 = row();
    const int index = n0 - 1;
    const int oldValid = cp.ChannelData[index].Valid;
    const QString name = CutNull(t3.text);
    if (!name.isEmpty()) {
        if (Program().SameName <= 0) {
            if (!IsNameUnique(cp, index, view(), name)) {
                Report(T(99000));
                return false;
            }
        } else if (!IsChannelUnique(cp, index, name, ch)) {
            Report(T(99013));
            return false;
        }
        resolveCallId();
        ch.Name.set(name + QChar(u'\0'));
        ch.Valid = 1;
        cp.ChannelData[index] = ch;
    } else if (index < ChannelCount) {
        cp.ChannelData[index].Valid = 0;
    }
    const ViewSet views = UpdateChannelRefs(cp, n0, oldValid);
    if (hooks.redrawViews && !views.empty()) hooks.redrawViews(views);
    if (action == SaveAction::Close) {
        emit q->finished(true);
        return true;
    }
    if (hooks.redrawRow) hooks.redrawRow(view(), n0);
    Views().CurrentViewRow[std::clamp(view(), 0, ViewCount - 1)] = RowAfterSave(n0, action);
    load();
    return true;
}

// ---------------------------------------------------------------------------------------
// Public face

ChannelEditor::ChannelEditor(Codeplug& cp, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(this, cp)) {
    connect(&d->timer, &QTimer::timeout, this, [this] {
        runSave();
        emit changed();
    });
}

ChannelEditor::~ChannelEditor() = default;

void ChannelEditor::setHooks(ChannelEditorHooks hooks) {
    d->hooks = std::move(hooks);
}

void ChannelEditor::open() {
    d->load();
    emit changed();
}

const EditorCombo& ChannelEditor::combo(int index) const {
    return d->c1[std::clamp(index, 0, ComboCount - 1)];
}
const EditorCombo& ChannelEditor::toneCombo(int index) const {
    return d->c3[std::clamp(index, 0, ToneComboCount - 1)];
}
const EditorCombo& ChannelEditor::fullList(FullList list) const {
    return d->full[list];
}
const EditorCheck& ChannelEditor::check(int index) const {
    return d->cb[std::clamp(index, 0, CheckCount - 1)];
}
const EditorText& ChannelEditor::frequencyBox(int index) const {
    return d->t1[std::clamp(index, 0, 2)];
}
const EditorText& ChannelEditor::userToneBox() const {
    return d->t2;
}
const EditorText& ChannelEditor::nameBox() const {
    return d->t3;
}
const EditorButton& ChannelEditor::contactButton() const {
    return d->contact;
}
const EditorButton& ChannelEditor::nxdnContactButton() const {
    return d->nxdn;
}
const EditorButton& ChannelEditor::previousButton() const {
    return d->prev;
}
const EditorButton& ChannelEditor::nextButton() const {
    return d->next;
}
QString ChannelEditor::contactLabel() const {
    return d->contactLabel;
}
QString ChannelEditor::nxdnContactLabel() const {
    return d->nxdnLabel;
}
QString ChannelEditor::windowTitle() const {
    return d->title;
}
QString ChannelEditor::okCaption() const {
    return d->ok;
}
QString ChannelEditor::cancelCaption() const {
    return d->cancel;
}
QString ChannelEditor::frameCaption(int index) const {
    return d->frames[std::clamp(index, 0, 3)];
}
bool ChannelEditor::settingsEnabled() const {
    return d->frame1;
}
bool ChannelEditor::nxdnFrameVisible() const {
    return d->nxdnVisible;
}
bool ChannelEditor::nxdnFrameEnabled() const {
    return d->nxdnEnabled;
}
bool ChannelEditor::scrollBarVisible() const {
    return d->scroll;
}
QStringList ChannelEditor::scanListNames() const {
    return d->list1;
}
bool ChannelEditor::focusTipsSuppressed() const {
    return d->suppressTips != 0;
}
bool ChannelEditor::savePending() const {
    return d->pending;
}
bool ChannelEditor::isDefaultChannelMode() const {
    return d->defaultMode;
}
int ChannelEditor::row() const {
    return d->defaultMode ? 0 : d->row();
}
const ChannelData& ChannelEditor::edit() const {
    return d->e();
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

void ChannelEditor::editFrequencyText(int index, const QString& text) {
    d->t1[std::clamp(index, 0, 2)].text = text;
    emit changed();
}

void ChannelEditor::leaveFrequencyBox(int /*index*/) {
    d->checkFreTexts();
    emit changed();
}

void ChannelEditor::editUserToneText(const QString& text) {
    d->t2.text = text;
    emit changed();
}

void ChannelEditor::leaveUserToneBox() {
    d->t2.text = CheckDefinedCtcss(d->t2.text);
    d->e().Define_CTCSS = int16_t(RoundHalfEven(d->t2.text.toDouble() * 10.0));
    emit changed();
}

void ChannelEditor::enterNameBox() {
    if (CutNull(d->t3.text).isEmpty()) d->setNameText(GetNewChannelName(d->cp, d->curRow() - 1));
    emit changed();
}

void ChannelEditor::editNameText(const QString& text) {
    d->setNameText(text);
    emit changed();
}

void ChannelEditor::pickContact() {
    d->pickerUsed = true;
    if (d->e().Type == 1) d->suppressTips = 1;
    ContactSelection sel;
    sel.mode = 0;
    sel.caption = d->contact.caption;
    SplitContactText(d->contact.toolTip, sel.id, sel.callTypeText);
    if (d->hooks.pickContact) d->hooks.pickContact(sel);
    if (sel.picked) {
        d->contact.caption = sel.caption;
        d->contact.toolTip = IntText(sel.id) + u' ' + sel.callTypeText;
        if (const auto found = d->resolveContact(d->contact, false)) d->e().Call_ID = *found;
    }
    emit changed();
}

void ChannelEditor::pickNxdnContact() {
    d->pickerUsed = true;
    if (d->e().Type == 1) d->suppressTips = 1;
    ContactSelection sel;
    sel.mode = 0;
    sel.caption = d->nxdn.caption;
    SplitContactText(d->nxdn.toolTip, sel.id, sel.callTypeText);
    if (d->hooks.pickNxdnContact) d->hooks.pickNxdnContact(sel);
    if (sel.picked) {
        d->nxdn.caption = sel.caption;
        d->nxdn.toolTip = IntText(sel.id) + u' ' + sel.callTypeText;
        if (const auto found = d->resolveContact(d->nxdn, true)) d->e().NxdnIdNum = int16_t(*found);
    }
    emit changed();
}

void ChannelEditor::editScanLists() {
    ChannelScanWork& work = ScanListWork();
    work.dialogResult = false;
    if (d->hooks.editScanLists) d->hooks.editScanLists(work);
    if (work.dialogResult) {
        work.count = std::clamp(work.count, 0, ChannelScanSlots);
        SaveChannelScanList(d->e().ScanList2);
        d->list1 = ChannelScanListNames(d->cp);
    }
    emit changed();
}

void ChannelEditor::pressOk() {
    d->e().Power = int16_t(d->c1[1].index);
    d->action = SaveAction::Close;
    d->pending = true;
    d->timer.start();
}

void ChannelEditor::pressPrevious() {
    if (!d->prev.enabled || !d->prev.visible) return;
    d->action = SaveAction::Previous;
    d->pending = true;
    d->timer.start();
}

void ChannelEditor::pressNext() {
    if (!d->next.enabled || !d->next.visible) return;
    d->action = SaveAction::Next;
    d->pending = true;
    d->timer.start();
}

void ChannelEditor::pressCancel() {
    d->timer.stop();
    d->pending = false;
    emit finished(false);
}

bool ChannelEditor::runSave() {
    d->timer.stop();
    if (!d->pending) return false;
    d->pending = false;
    return d->save();
}

QString ChannelEditor::CheckDefinedCtcss(const QString& text) {
    double v = 0;
    if (!IsNumericText(text, &v)) v = 251.1;
    return FormatFixed(std::clamp(v, 50.0, 260.0), 1);
}

QList<int> ChannelEditor::LanguageKeys() {
    return ChannelEditorLanguageKeys();
}

} // namespace hrx
