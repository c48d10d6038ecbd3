#pragma once
// The two dialogs over the extended-function switches (Program().ExtendedFlags, kept in
// "Init.EXT"), without their widgets:
// - "Frm_Extended": switches 0-4, the optional columns of the digital contact list, captioned
//   with those columns' headers;
// - "Frm_Annex": switches 5-10, optional radio features, with fixed English captions.
// A form works on its own copy of the boxes; only OK writes the switches back (1 for a ticked
// box, 0 otherwise) and saves the whole block, so bytes beyond the form's range come back as
// they were read.

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

namespace hrx {

class SwitchForm {
public:
    enum class Kind { Extended, Annex };

    explicit SwitchForm(Kind kind);

    Kind kind() const { return kind_; }
    QString formName() const;
    QString windowTitle() const;
    // The label above the boxes ("Frm_Extended" only; empty for the other form).
    QString label() const;

    int boxCount() const { return int(boxes_.size()); }
    // The switch index behind box i.
    int switchIndex(int box) const { return first_ + box; }
    QString caption(int box) const;
    bool checked(int box) const;
    void setChecked(int box, bool on);

    // OK: the boxes into the switches and "Init.EXT" written. False when the file could not be
    // written; the switches in memory hold the new values either way.
    bool accept();
    // True once OK was pressed (what "Frm_Annex" tells its caller: the tree is then rebuilt).
    bool saved() const { return saved_; }

private:
    Kind kind_;
    int first_ = 0;
    QList<bool> boxes_;
    bool saved_ = false;
};

// Columns 4, 6, 7, 8 and 9 of the digital contact grid (view 5) with the widths in twips that
// switches 0-4 give them: their layout width when on, 0 (hidden) when off.
std::array<std::pair<int, int>, 5>
SwitchedContactColumns(const std::array<uint8_t, 100>& extendedFlags);

// Every language key the two forms ask for (section "OTHER").
QList<int> SwitchFormLanguageKeys();

} // namespace hrx
