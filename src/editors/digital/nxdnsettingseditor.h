#pragma once
// The NXDN settings page without widgets (Frm_X_NxdnSetting): a copy of the NXDN settings
// record, five text boxes and thirty-five lists (eighteen of them hidden), written back by OK
// alone; fields the page does not edit go back unchanged.
//
// Each list gives back its stored value unless the user chose an entry, so a value the list
// has no entry for, in a hidden list above all, survives an OK without edits. An ID box is held
// to 1..65519 when it is left, whatever number it holds; OK refuses, with a message, an ID box
// holding anything but digits (a pasted text), and keeps the stored ID of a box left empty or
// unchanged.

#include "editors/digital/digitalboxes.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

class NxdnSettingsEditor {
public:
    static constexpr int Boxes = 5;  // Text1(0..4)
    static constexpr int Lists = 35; // Combo2(0..34)
    static constexpr int AliasBox = 4;
    static constexpr int32_t LowestId = 1;
    static constexpr int32_t HighestId = 65519;
    // The boxes' lengths: what can be typed, and, after a change, bytes in the code page.
    static constexpr int BoxChars[Boxes] = {8, 16, 16, 16, 14};

    explicit NxdnSettingsEditor(Codeplug& cp);

    void load();

    static QString title();
    static QString boxLabel(int box);   // Label1(i)
    static QString listLabel(int list); // lblID(j)
    static QString boxHelpKey(int box);
    static QString listHelpKey(int list);
    static QStringList items(int list);
    // Hidden lists still show and store their fields; Text1(3)'s label is hidden too.
    static bool listShown(int list);

    const QString& text(int box) const { return texts_[box]; }
    int row(int list) const { return choices_[list].row(); }
    bool listEnabled(int list) const;

    void editText(int box, const QString& text);
    void leaveBox(int box);
    void choose(int list, int row) { choices_[list].choose(row); }
    // Boxes 0 to 3 take digits (Enter moves on); the alias box takes everything.
    static KeyDecision FilterKey(int box, int code);

    // OK: writes the copy back; false, after a message, when an ID box holds no number.
    bool ok();
    const nxdxSetting& copy() const { return copy_; }

private:
    Codeplug& cp_;
    nxdxSetting copy_{};
    std::array<QString, Boxes> texts_;
    std::array<QString, Boxes> shown_; // what load showed
    std::array<StoredChoice, Lists> choices_;
};

} // namespace hrx
