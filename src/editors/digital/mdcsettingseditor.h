#pragma once
// The MDC1200 settings page without widgets (Frm_MDC): a copy of the whole MDC1200 record,
// its ten settings and its call list (MdcCallList), written back by OK alone.
//
// The lists and check boxes give back the stored value unless the user changed them, so a
// value the page cannot show (from the radio or a file) survives an OK without edits. OK
// refuses, with a message, an individual ID box left empty or holding anything but
// hexadecimal digits (a pasted text), and a group-ID box holding such a text; an empty
// group-ID box stores 0.

#include "editors/digital/digitalboxes.h"
#include "editors/digital/mdccalllist.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace hrx {

class MdcSettingsEditor {
public:
    // The lists, by the index of their control (Combo1(i)).
    enum List { PreTime = 0, ResetTime = 1, AckWait = 2, Resend = 3, MonitorTime = 6 };
    enum Check { SideTone = 1, KillAllowed = 2, MonitorAllowed = 3 }; // Check1..Check3
    enum Box { PrivateIdBox = 0, GroupIdBox = 1 };                    // txtText1(0), (1)

    explicit MdcSettingsEditor(Codeplug& cp);
    // The call list works on this editor's own copy.
    MdcSettingsEditor(const MdcSettingsEditor&) = delete;
    MdcSettingsEditor& operator=(const MdcSettingsEditor&) = delete;

    // Copies the record in and shows it.
    void load();

    // Captions: the dialog, the two tabs and Check1 are read from the language file alone.
    static QString title();
    static QString tabCaption(int tab);  // 0, 1
    static QString labelText(int label); // Label1(0..5), (11)
    static QString checkText(Check check);
    static QString toolTip(const QString& controlName);
    static QStringList items(List list);

    int row(List list) const { return choices_[slot(list)].row(); }
    void choose(List list, int row) { choices_[slot(list)].choose(row); }
    bool checked(Check check) const;
    void setChecked(Check check, bool on);
    const QString& text(Box box) const { return texts_[box]; }
    // A box changed: the text comes back through the hexadecimal key rule, at most four
    // (private) or three (group) digits.
    void editText(Box box, const QString& text);
    void leaveBox(Box box);

    MdcCallList& callList() { return calls_; }
    const MdcCallList& callList() const { return calls_; }

    // OK: the boxes' leave rules, the commit of the grid's open editor, then the whole copy
    // back into the working record. False, after a message, when an ID box is refused; the
    // page then stays open with nothing written.
    bool ok();
    const mdc& copy() const { return copy_; }

private:
    static int slot(List list) { return list == MonitorTime ? 4 : int(list); }

    Codeplug& cp_;
    mdc copy_{};
    MdcCallList calls_;
    std::array<StoredChoice, 5> choices_;
    std::array<std::optional<bool>, 3> checks_; // the user's choice, else the stored value
    std::array<QString, 2> texts_;
};

} // namespace hrx
