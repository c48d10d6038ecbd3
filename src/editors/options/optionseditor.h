#pragma once
// The optional settings dialog without widgets: the item engine over the edit copies, and
// the text boxes (power-on text, password, frequency ranges, tone tips, GPS example text).
//
// load() takes the copies from the working codeplug and shows everything; nothing is written
// back until accept(). A box that the user has not edited keeps the stored value it shows,
// and an item keeps its stored value until the user chooses a row (optionengine.h), so that
// opening and OK leave the codeplug as it was.

#include "optionboxes.h"
#include "optionengine.h"

#include <QString>

#include <array>

namespace hrx {

// The shell's edit copies, which outlast the dialog (the zone switch editor reads the option
// copy): load() fills them, accept() and cancel() leave the dialog's values in them.
struct OptionEditCopies {
    option& opt;
    Optional_Ex& ex;
    ToneTip& tones;
};

// The texts of a row of boxes, each marked when typed into: leaving a box checks its text only
// when the user changed it since it was last left.
template <size_t N> struct EditedTexts {
    std::array<QString, N> text{};
    std::array<bool, N> edited{};

    void edit(int box, const QString& typed) {
        text.at(size_t(box)) = typed;
        edited.at(size_t(box)) = true;
    }
    // True when the box was typed into since it was last left; the mark is cleared.
    bool leave(int box) {
        if (!edited.at(size_t(box))) return false;
        edited[size_t(box)] = false;
        return true;
    }
};

class OptionsEditor {
public:
    OptionsEditor(Codeplug& cp, const EditorContext& context, bool defaultEdition,
                  OptionEditCopies copies);

    void load();

    // Items.
    const OptionEdit& items() const { return edit_; }
    OptionEdit& items() { return edit_; }
    void choose(int item, int row) { OptionEngine::choose(edit_, item, row); }
    // The page rules of the tab that became current.
    void showTab(int tab) { OptionEngine::applyPageRules(edit_, tab); }

    // Power-on text, one character per box.
    const QString& powerOnBox(int box) const { return powerOn_.at(size_t(box)); }
    void editPowerOnBox(int box, const QString& text) { powerOn_.at(size_t(box)) = text; }
    // Password (digits).
    const QString& password() const { return password_; }
    void editPassword(const QString& text) { password_ = text; }

    // Frequency ranges: edit() as the user types, leave() when the box loses the focus
    // (checks, stores and orders only what was edited).
    const QString& rangeBox(int box) const { return range_.text.at(size_t(box)); }
    void editRangeBox(int box, const QString& text);
    void leaveRangeBox(int box);

    // Tone tips, box = 5 * table + row.
    const QString& toneFreqBox(int box) const { return toneFreq_.text.at(size_t(box)); }
    const QString& toneTimeBox(int box) const { return toneTime_.text.at(size_t(box)); }
    void editToneFreqBox(int box, const QString& text);
    void editToneTimeBox(int box, const QString& text);
    void leaveToneFreqBox(int box);
    void leaveToneTimeBox(int box);
    // Corrects every edited tone-tip box and stores the rows that changed into the copy.
    void checkToneTips();
    // Play: checkToneTips(), then the rows of table t (0-4: S, E, O, A, B).
    std::array<ToneTipRow, 5> toneTipToPlay(int table);
    const ToneTip& toneTips() const { return edit_.tones; }

    // GPS example text.
    const QString& gpsText() const { return gps_; }
    void editGpsText(const QString& text) { gps_ = text; }

    // OK: stores the boxes, writes the copies into the working codeplug.
    void accept();
    // Cancel: nothing is written to the codeplug.
    void cancel();

private:
    option& opt() { return edit_.opt; }
    Optional_Ex& ex() { return edit_.ex; }
    float rangeField(int box) const;
    void setRangeField(int box, double value);
    void orderPair(int first);
    void keepInShellCopies();

    Codeplug& cp_;
    OptionEditCopies copies_;
    OptionEdit edit_;
    std::array<QString, PowerOnBoxCount> powerOn_{};
    std::array<QString, PowerOnBoxCount> powerOnShown_{};
    QString password_, passwordShown_;
    EditedTexts<RangeBoxCount> range_;
    EditedTexts<ToneTipBoxCount> toneFreq_, toneTime_;
    QString gps_, gpsShown_;
};

} // namespace hrx
