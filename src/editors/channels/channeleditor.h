#pragma once
// The channel editor without widgets: one channel (rows 1-4000), a VFO (rows 4001, 4002) or
// the default-channel template, edited in an edit copy its caller hands it.
//
// The controller holds the state of every control of the dialog by its array index
// (ComboBox1(0..54), ComboBox3(0..3), CheckBox1(0..17), Text1(0..2), Text2, Text3, the two
// contact buttons, the scan-list box) and runs the control handlers itself, in the fixed
// order the interlocks depend on: a control the program changes runs its handler at once,
// exactly as a user's change does. The dialog is a thin view: it fills its widgets from the
// state below with their signals blocked, forwards only the user's input to the methods of
// "User input", and re-reads the state after each call (or on `changed`).

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/viewset.h"
#include "core/records/codeplug.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace hrx {

struct ChannelScanWork;

// One drop-down list.
struct EditorCombo {
    QStringList items;
    int index = -1; // the chosen item; -1 none
    bool enabled = true;
    bool visible = true;
    QString caption; // the label beside it (empty: none)
    QString helpKey; // the quick-help topic of the control

    bool exists = true; // false for ComboBox1(41) and (43)

    QString text() const { return index >= 0 && index < items.size() ? items[index] : QString(); }
};

struct EditorCheck {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    QString caption;
    QString helpKey;
};

struct EditorText {
    QString text;
    bool enabled = true;
    QString caption; // the label beside it
    QString helpKey;
};

struct EditorButton {
    QString caption;
    QString toolTip;
    bool enabled = true;
    bool visible = true;
};

// The pickers' in/out block: the current choice goes in; a pick sets `picked` and the new
// caption (contact name), call-type text and ID.
struct ContactSelection {
    int mode = 0;
    bool picked = false;
    QString caption;
    QString callTypeText;
    int32_t id = 0;
};

// The dialogs the editor opens, installed by the view (tests install their own). A missing
// hook opens nothing.
struct ChannelEditorHooks {
    // The digital and the NXDN contact pickers; they set `picked` on a pick.
    std::function<void(ContactSelection&)> pickContact;
    std::function<void(ContactSelection&)> pickNxdnContact;
    // The channel scan-list dialog over the work list; sets its `dialogResult` on OK.
    std::function<void(ChannelScanWork&)> editScanLists;
    // Redraws one row of a view's grid (Previous and Next redraw the row they leave).
    std::function<void(int view, int row)> redrawRow;
    // Refills whole grids whose lists the reference repair changed (the zones after a
    // channel went in or out of use).
    std::function<void(ViewSet views)> redrawViews;
};

// The dialog's drop-down lists by their place in it, each named after what it edits. The
// numbers are the controls' array indexes and key their help topics and captions.
namespace ChannelCombo {
enum : int {
    Type,
    Power,
    Bandwidth,
    DecodeType,
    EncodeType,
    Contact, // holds the caption of the digital contact button
    RadioId,
    TxPermit,
    Squelch,
    Signalling,
    DtmfId,
    TwoToneId,
    FiveToneId,
    PttId,
    ColourCode,
    Slot,
    ScanList,
    GroupList,
    Encryption,
    AesKey,
    TwoToneDecode,
    AprsPttMode,
    DigitalAprsPttMode,
    AprsReportType,
    AprsReportChannel,
    RoamZone,
    RoamForbid,
    DmrMode,
    Arc4Key,
    MultiKey,
    RandomKey,
    SmsOption,
    FiveToneBot,
    FiveToneEot,
    AprsTxPath,
    EncryptionKind,
    MdcId,
    Scrambler,
    ScramblerFrequency,
    CrcIgnore,
    TxInterrupt,
    Missing41, // no control
    TxColourCode,
    Missing43, // no control
    NxdnBandwidth,
    NxdnSignalling,
    NxdnSquelch,
    NxdnTxBusy,
    NxdnPttId,
    TxRan,
    RxRan,
    NxdnEncryption,
    NxdnGroup,
    NxdnContact,
    NxdnStatus,
};
} // namespace ChannelCombo

// The check boxes.
namespace ChannelCheck {
enum : int {
    TxProhibit,
    Reverse,
    SimplexTdma,
    TdmaAdaptive,
    DigitalAprsRx,
    Spare5, // edits nothing
    CallConfirm,
    TalkAround,
    Alone,
    Ranging,
    IdleTx,
    SmsConfirm,
    RxOnly,
    AutoScan,
    AnalogAprsMute,
    TalkAliasSend,
    Compander,
    TalkAlias,
};
} // namespace ChannelCheck

// The tone lists beside the tone kinds, and the three frequency boxes.
namespace ChannelTone {
enum : int { RxCtcss, TxCtcss, RxDcs, TxDcs };
} // namespace ChannelTone
namespace ChannelFrequency {
enum : int { Rx, Tx, Correction };
} // namespace ChannelFrequency

class ChannelEditor : public QObject {
    Q_OBJECT

public:
    // Array sizes; ChannelCombo::Missing41 and Missing43 do not exist.
    static constexpr int ComboCount = ChannelCombo::NxdnStatus + 1;
    static constexpr int ToneComboCount = 4;
    static constexpr int CheckCount = ChannelCheck::TalkAlias + 1;
    static constexpr int LastRow = 4002;
    // The save runs this long after OK, Previous or Next.
    static constexpr int SaveDelayMs = 200;

    // Hidden full lists, named by their dialog numbers (ComboBox2, ComboBox4 ... ComboBox12).
    enum FullList {
        AesKeys = 2,
        Squelch = 4,
        FiveTone = 5,
        Arc4Keys = 6,
        ColourCodes = 7,
        NxdnEncryption = 8,
        NxdnGroups = 9,
        NxdnContacts = 10,
        NxdnStatus = 11,
        ChannelTypes = 12
    };

    // `edit`: the edit copy the editor shows and changes; `scanWork`: the scan-list work list
    // of that copy, which the scan-list dialog edits.
    ChannelEditor(Codeplug& cp, ChannelData& edit, ChannelScanWork& scanWork,
                  QObject* parent = nullptr);
    ~ChannelEditor() override;

    void setHooks(ChannelEditorHooks hooks);

    // The load sequence on the record of the context's row of its view, or on the template
    // in default-channel mode. The context is what the shell knows when the editor opens.
    void open(const EditorContext& context);

    // ---- State of the controls ----
    const EditorCombo& combo(int index) const;     // ComboBox1(index)
    const EditorCombo& toneCombo(int index) const; // ComboBox3(index)
    const EditorCombo& fullList(FullList list) const;
    const EditorCheck& check(int index) const; // CheckBox1(index)
    const EditorText&
    frequencyBox(int index) const;                 // Text1(0) receive, (1) transmit, (2) correction
    const EditorText& userToneBox() const;         // Text2
    const EditorText& nameBox() const;             // Text3
    const EditorButton& contactButton() const;     // Command_Contact
    const EditorButton& nxdnContactButton() const; // Command1
    const EditorButton& previousButton() const;
    const EditorButton& nextButton() const;
    QString contactLabel() const;     // Label5(5)
    QString nxdnContactLabel() const; // Label5(41)
    QString windowTitle() const;
    QString okCaption() const;
    QString cancelCaption() const;
    // The captions of the digital, analog and NXDN frames and of the scan-list frame.
    QString frameCaption(int index) const; // 0 digital, 1 analog, 2 NXDN, 3 scan lists
    bool settingsEnabled() const;          // Frame1: every setting but the name
    bool nxdnFrameVisible() const;
    bool nxdnFrameEnabled() const;
    QStringList scanListNames() const; // List1
    bool focusTipsSuppressed() const;  // SuppressTips: no tips on Text1 and ComboBox1
    bool savePending() const;
    int row() const; // the record shown, 1-based (0 in default-channel mode)

    // The edit copy.
    const ChannelData& edit() const;

    // ---- User input ----
    void chooseItem(int index, int listIndex);              // ComboBox1(index)
    void chooseTone(int index, int listIndex);              // ComboBox3(index)
    void setChecked(int index, bool checked);               // CheckBox1(index)
    void editFrequencyText(int index, const QString& text); // typing, no check yet
    void leaveFrequencyBox(int index);                      // any of the three: checks all three
    void editUserToneText(const QString& text);
    void leaveUserToneBox();
    void enterNameBox();                    // proposes a name into an empty box
    void editNameText(const QString& text); // byte limit; enables the settings
    void pickContact();
    void pickNxdnContact();
    void editScanLists();
    // OK saves; Previous and Next save only a channel the user changed (ShownValues) and then
    // move on.
    void pressOk();
    void pressPrevious();
    void pressNext();
    void pressCancel();

    // The save the timer runs; public so that tests need not wait. False when refused (the
    // name check) or when nothing was pending.
    bool runSave();

    // The user-defined CTCSS text corrected: 50.0..260.0, one decimal; the built-in template's
    // tone (251.1) for no number.
    static QString CheckDefinedCtcss(const QString& text);
    // Every language key the editor asks for (captions, items, messages).
    static QList<int> LanguageKeys();

signals:
    // After any change of the state above (the view re-reads it).
    void changed();
    // The dialog closes; `saved` is false for Cancel.
    void finished(bool saved);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace hrx
