#pragma once
// The channel editor's private state and the helpers its sources share. The sources, in the
// order a newcomer reads them:
//   channeleditor.cpp   life cycle, the load sequence, the save, OK / Previous / Next and the
//                       state the view reads
//   channelcaptions.cpp captions, help topics and the item lists a load fills
//   channelshow.cpp     a record into the controls, in the order the interlocks need
//   channelhandlers.cpp the control handlers: each stores its control into the edit copy and
//                       runs its interlocks
//   channelenables.cpp  the enable rules and the lists they refill
//   channelboxes.cpp    the frequency, correction, user CTCSS and name boxes
//   channelpickers.cpp  the contact pickers and the scan-list dialog

#include "editors/channels/channeleditor.h"

#include "core/services/language.h"

#include <QTimer>

#include <algorithm>
#include <optional>

namespace hrx {

struct ChannelEditor::Impl {
    ChannelEditor* q;
    Codeplug& cp;
    ChannelData& edit;         // the edit copy
    ChannelScanWork& scanWork; // the scan lists of the edit copy
    ChannelEditorHooks hooks;

    std::array<EditorCombo, ComboCount> combos;
    std::array<EditorCombo, ToneComboCount> tones;
    std::array<EditorCombo, 13> full; // ComboBox2, ComboBox4 .. ComboBox12 by number
    std::array<EditorCheck, CheckCount> checks;
    std::array<EditorText, 3> frequencies;
    EditorText userTone, nameBox;
    EditorButton contact, nxdn, prev, next;
    QString contactLabel, nxdnLabel, title, ok, cancel;
    std::array<QString, 4> frames;
    bool frame1 = true;
    bool nxdnVisible = false;
    bool nxdnEnabled = true;
    QStringList list1;

    bool loading = false;
    bool pickerUsed = false;
    int suppressTips = 0;
    bool defaultMode = false;
    bool pending = false;
    SaveAction action = SaveAction::Close;
    QTimer timer;
    // What the load showed: the edit copy and the texts a save reads besides it.
    struct Shown {
        ChannelData edit;
        QString name, contact, contactTip, nxdnContact, nxdnContactTip, userTone;
        std::array<QString, 3> frequencies;
        bool operator==(const Shown&) const = default;
    };
    ShownValues<Shown> shown;

    // What the shell handed the editor when it opened; `current` is the row shown, stepped
    // by Previous and Next.
    EditorContext ctx;
    int current = 1;

    Impl(ChannelEditor* owner, Codeplug& codeplug, ChannelData& editCopy,
         ChannelScanWork& scanList);

    ChannelData& e() { return edit; }
    int view() const { return ctx.view; }
    int curRow() const { return current; }
    // The record a channel-mode editor works on, kept inside the list.
    int row() const { return std::clamp(curRow(), 1, LastRow); }
    int digiProtocal() const { return cp.Optional_Ex.DigiProtocal; }
    int digiEmgKind() const { return cp.Optional_Ex.DigiEmgKind; }
    bool extFlag(int n) const { return ctx.extendedFlag(n); }

    // ---- Programmatic changes raise the control's handler, as a user's change does ----

    void select(int i, int index) {
        EditorCombo& c = combos[i];
        c.index = index >= 0 && index < c.items.size() ? index : -1;
        click(i);
    }
    // Shows item v; item 0 for a value outside the list.
    void showIndex(int i, int v) { select(i, v >= 0 && v < combos[i].items.size() ? v : 0); }
    void selectText(int i, const QString& text) { select(i, int(combos[i].items.indexOf(text))); }
    // Shows the item equal to `text`, else item 0; none for an empty list or an empty item.
    void setTextIfListed(int i, const QString& text) {
        const QString r = ListedOrFirst(combos[i].items, text);
        select(i, r.isEmpty() ? -1 : int(combos[i].items.indexOf(r)));
    }
    EditorCombo& hidden(int n) { return full[n]; }
    void showHidden(int n, int v) {
        EditorCombo& h = hidden(n);
        h.index = h.items.isEmpty() ? -1 : (v >= 0 && v < h.items.size() ? v : 0);
    }
    // Rule "Full list": the hidden list shows v, the visible one its text or else item 0.
    void showFull(int i, int n, int v) {
        showHidden(n, v);
        const int at = int(combos[i].items.indexOf(hidden(n).text()));
        select(i, at >= 0 ? at : 0);
    }
    int storeFull(int i, int n) {
        EditorCombo& h = hidden(n);
        h.index = combos[i].index < 0 ? -1 : int(h.items.indexOf(combos[i].text()));
        return h.index;
    }
    void showNumber(int i, int v) { setTextIfListed(i, QString::number(v)); }
    void tone(int i, int v) {
        EditorCombo& c = tones[i];
        c.index = c.items.isEmpty() ? -1 : (v >= 0 && v < c.items.size() ? v : 0);
        toneClick(i);
    }
    void setCheck(int i, bool on) {
        checks[i].checked = on;
        checkClick(i);
    }
    void setNameText(const QString& text) {
        nameBox.text = text;
        nameChanged();
    }

    // ---- Handlers (channelhandlers.cpp; the name box's in channelboxes.cpp) ----

    void click(int i);
    void toneClick(int i);
    void checkClick(int i);
    void nameChanged();

    // ---- Rules (channelenables.cpp) ----

    void refillSquelch();
    void rebuildColourCodes();
    void rebuildColourCode(int i, int16_t ChannelData::*field);
    void enableRpgaCodeCombos(int rpga);
    void setComboEnables();
    void showToneCombos();
    void fillModeList(int mode);
    void setEnables(int type);
    void enableKeyOptions();
    void force(int i) {
        combos[i].enabled = false;
        select(i, 0);
    }

    // ---- Load sequence (channeleditor.cpp, channelcaptions.cpp, channelshow.cpp) ----

    void load();
    void loadCaptions();
    void fillLists();
    void showData();
    void showContactButtons();

    // ---- Boxes (channelboxes.cpp), pickers (channelpickers.cpp), save (channeleditor.cpp) ----

    void checkFreTexts();
    std::optional<int> resolveContact(const EditorButton& button, bool nxdnList) const;
    std::optional<int> pickInto(EditorButton& button,
                                const std::function<void(ContactSelection&)>& picker,
                                bool nxdnList);
    bool save();
    // The name check, the write into the list and the reference repair of a save; false when
    // the name check refused it.
    bool store();
    // Call_ID from the contact button's caption and tool tip.
    void resolveCallId();
    Shown shownNow() const {
        return {edit,
                nameBox.text,
                contact.caption,
                contact.toolTip,
                nxdn.caption,
                nxdn.toolTip,
                userTone.text,
                {frequencies[0].text, frequencies[1].text, frequencies[2].text}};
    }
    // The save runs SaveDelayMs from now; the action `then` follows it.
    void scheduleSave(SaveAction then);

    // ---- Shared helpers ----

    // The editor's texts in the language file.
    static QString T(int key) { return GetLanguageText("OTHER", key); }
    // `text` when the items hold it, else the first item; empty for no items.
    static QString ListedOrFirst(const QStringList& items, const QString& text) {
        return items.contains(text) ? text : items.value(0);
    }
    // The quick-help topics of the controls (channelcaptions.cpp).
    static QString ComboHelpKey(int i);
    static QString CheckHelpKey(int i);
};

} // namespace hrx
