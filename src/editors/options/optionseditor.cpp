// The optional settings dialog's controller (optionseditor.h).

#include "optionseditor.h"

#include "core/records/fixedtext.h"

#include <array>

namespace hrx {
namespace {

ToneTipRow& ToneRow(ToneTip& t, int box) {
    // The order of the tables fixes the box numbers: box 7 is row 2 of ToneTip_E (7 / 5 = 1, 7 % 5
    // = 2). Pointers are used so that the returned reference leads into the caller's record and
    // can be written through. The box must lie in 0-24.
    std::array<ToneTipRow, 5>* tables[] = {&t.ToneTip_S, &t.ToneTip_E, &t.ToneTip_O, &t.ToneTip_A,
                                           &t.ToneTip_B};
    return (*tables[box / 5])[size_t(box % 5)];
}

// A text field ends with a NUL when the text is shorter than the field, then blanks.
template <int N> void SetWithNul(FixedText<N>& field, const QString& text) {
    field.set(text + QChar(u'\0'));
}

} // namespace

OptionsEditor::OptionsEditor(Codeplug& cp, const EditorContext& context, bool defaultEdition,
                             OptionEditCopies copies)
    : cp_(cp), copies_(copies), edit_(cp, context, defaultEdition) {}

// The edit copies are filled first because the engine and the box texts below read from them, not
// from the codeplug. Only the GPS text comes straight from the codeplug, as it has no edit copy.
void OptionsEditor::load() {
    edit_.opt = cp_.CodeplugSettings.option;
    edit_.ex = cp_.Optional_Ex;
    edit_.tones = cp_.ToneTip;
    edit_.aprsFixPosition = cp_.APRS_Information.FixPoinsion;
    keepInShellCopies();
    OptionEngine::open(edit_);

    const QString line1 = edit_.opt.Start_Char.raw();
    const QString line2 = edit_.opt.Start_Char2.raw();
    // Both lines share one array, the second starting at PowerOnLineLength. A position past the
    // end of a stored line gives an empty box.
    for (int i = 0; i < PowerOnLineLength; ++i) {
        powerOn_[size_t(i)] = CutNull(line1.mid(i, 1));
        powerOn_[size_t(PowerOnLineLength + i)] = CutNull(line2.mid(i, 1));
    }
    // The texts as first shown are kept beside the edited ones; accept() compares the two and
    // leaves the stored bytes of an unchanged text alone.
    powerOnShown_ = powerOn_;
    password_ = passwordShown_ = edit_.opt.Password_Char.text();
    for (int i = 0; i < RangeBoxCount; ++i)
        range_.text[size_t(i)] = i < 4 ? SingleFreqText(rangeField(i)) : [&] {
            // Boxes 4-11 are read from the double fields directly because rangeField() returns a
            // float and would round them. The order must match RepeaterRangeFields.
            const double* doubles[] = {&ex().AutoRepFreq0,     &ex().AutoRepFreq1,
                                       &ex().AutoRepFreq2,     &ex().AutoRepFreq3,
                                       &ex().AutoRepMinFreqV2, &ex().AutoRepMaxFreqV2,
                                       &ex().AutoRepMinFreqU2, &ex().autoRepMaxFreqU2};
            return DoubleFreqText(*doubles[i - 4]);
        }();
    range_.edited.fill(false);
    for (int b = 0; b < ToneTipBoxCount; ++b) {
        const ToneTipRow& row = ToneRow(edit_.tones, b);
        toneFreq_.text[size_t(b)] = QString::number(row.Freq);
        toneTime_.text[size_t(b)] = QString::number(row.Time);
    }
    toneFreq_.edited.fill(false);
    toneTime_.edited.fill(false);
    gps_ = gpsShown_ = cp_.GpsExampleText.text();
}

// ---- Frequency ranges ----

namespace {

// The fields of the range boxes: the VFO scan limits (boxes 0-3), then the auto-repeater
// frequencies and band limits (boxes 4-11).
constexpr std::array<float option::*, 4> VfoScanFields{
    &option::VfoScanFreq0, &option::VfoScanFreq1, &option::VfoScanFreq2, &option::VfoScanFreq3};
// The order matters beyond storage: leaveRangeBox() compares a band limit with the box four places
// before it, so box 8 (AutoRepMinFreqV2) is set against box 4 (AutoRepFreq0).
constexpr std::array<double Optional_Ex::*, 8> RepeaterRangeFields{
    &Optional_Ex::AutoRepFreq0,     &Optional_Ex::AutoRepFreq1,     &Optional_Ex::AutoRepFreq2,
    &Optional_Ex::AutoRepFreq3,     &Optional_Ex::AutoRepMinFreqV2, &Optional_Ex::AutoRepMaxFreqV2,
    &Optional_Ex::AutoRepMinFreqU2, &Optional_Ex::autoRepMaxFreqU2};

bool IsVfoScanBox(int box) {
    return box >= 0 && box < int(VfoScanFields.size());
}

// A box number outside 0-11 takes the last field.
double Optional_Ex::*RepeaterRangeField(int box) {
    // Box 4 gives index 0 and box 11 index 7; box 12 or -1 falls outside and also ends at index 7.
    const int i = box - int(VfoScanFields.size());
    const int last = int(RepeaterRangeFields.size()) - 1;
    return RepeaterRangeFields[size_t(i >= 0 && i < last ? i : last)];
}

} // namespace

float OptionsEditor::rangeField(int box) const {
    if (IsVfoScanBox(box)) return edit_.opt.*VfoScanFields[size_t(box)];
    return float(edit_.ex.*RepeaterRangeField(box));
}

void OptionsEditor::setRangeField(int box, double value) {
    if (IsVfoScanBox(box))
        opt().*VfoScanFields[size_t(box)] = float(value);
    else
        ex().*RepeaterRangeField(box) = value;
}

void OptionsEditor::editRangeBox(int box, const QString& text) {
    range_.edit(box, text);
}

void OptionsEditor::leaveRangeBox(int box) {
    // The mark is cleared here, so a second call without new typing does nothing. That lets
    // accept() call this for every box.
    if (!range_.leave(box)) return;
    const BandLimits& limits = edit_.context().bands;
    const int band = RangeBoxAt(box).band;
    // The field still holds the value from before the edit at this point, and the check gets it
    // along with the typed text.
    QString text = CheckRangeText(range_.text[size_t(box)], band, rangeField(box), limits);
    // Applies to the second ranges only: box 9 with the same text as box 5 is shifted before it is
    // stored. The texts are compared, not the numbers.
    if (box >= 8 && text == range_.text[size_t(box - 4)])
        text = ShiftSecondRangeText(text, band, limits);
    range_.text[size_t(box)] = text;
    setRangeField(box, text.toDouble());
    // Clearing the lowest bit gives the first box of the pair: 4 and 5 both give 4. Boxes 8-11 are
    // not put in order.
    if (box < 8) orderPair(box & ~1);
}

// The two limits of a range in ascending order. A VFO pair is single precision; a repeater
// pair moves its upper value unchanged and its lower one through single precision.
void OptionsEditor::orderPair(int first) {
    if (first < 4) {
        const float a = rangeField(first), b = rangeField(first + 1);
        if (a <= b) return;
        setRangeField(first, b);
        setRangeField(first + 1, a);
        range_.text[size_t(first)] = SingleFreqText(b);
        range_.text[size_t(first + 1)] = SingleFreqText(a);
        return;
    }
    double* fields[] = {&ex().AutoRepFreq0, &ex().AutoRepFreq1, &ex().AutoRepFreq2,
                        &ex().AutoRepFreq3};
    // `first` must be 4 or 6 here, giving fields 0 and 1 or 2 and 3. Both names are references
    // into the edit copy, so the upper value has to be saved before it is overwritten.
    double& lower = *fields[first - 4];
    double& upper = *fields[first - 3];
    if (lower <= upper) return;
    const double movedDown = upper;
    upper = double(float(lower));
    lower = movedDown;
    range_.text[size_t(first)] = DoubleFreqText(lower);
    range_.text[size_t(first + 1)] = DoubleFreqText(upper);
}

// ---- Tone tips ----

void OptionsEditor::editToneFreqBox(int box, const QString& text) {
    toneFreq_.edit(box, text);
}

void OptionsEditor::editToneTimeBox(int box, const QString& text) {
    toneTime_.edit(box, text);
}

void OptionsEditor::leaveToneFreqBox(int box) {
    if (!toneFreq_.leave(box)) return;
    toneFreq_.text[size_t(box)] = FixToneFreqText(toneFreq_.text[size_t(box)]);
}

void OptionsEditor::leaveToneTimeBox(int box) {
    if (!toneTime_.leave(box)) return;
    toneTime_.text[size_t(box)] = FixToneTimeText(toneTime_.text[size_t(box)]);
}

void OptionsEditor::checkToneTips() {
    for (int b = 0; b < ToneTipBoxCount; ++b) {
        leaveToneFreqBox(b);
        leaveToneTimeBox(b);
        // A box showing its stored value keeps it, also one the checks would correct.
        ToneTipRow& row = ToneRow(edit_.tones, b);
        // The comparison uses the text after correction. Text that is not a whole number would be
        // stored as 0 by toInt().
        if (toneFreq_.text[size_t(b)] != QString::number(row.Freq))
            row.Freq = toneFreq_.text[size_t(b)].toInt();
        if (toneTime_.text[size_t(b)] != QString::number(row.Time))
            row.Time = toneTime_.text[size_t(b)].toInt();
    }
}

std::array<ToneTipRow, 5> OptionsEditor::toneTipToPlay(int table) {
    // Edits still pending in the boxes are stored first, so that what is played matches what is
    // typed. Table 2 then reads boxes 10 to 14.
    checkToneTips();
    std::array<ToneTipRow, 5> rows{};
    for (int r = 0; r < 5; ++r)
        rows[size_t(r)] = ToneRow(edit_.tones, 5 * table + r);
    return rows;
}

// ---- OK and Cancel ----

void OptionsEditor::accept() {
    for (int line = 0; line < 2; ++line) {
        bool edited = false;
        QString text;
        for (int i = 0; i < PowerOnLineLength; ++i) {
            const size_t box = size_t(line * PowerOnLineLength + i);
            edited = edited || powerOn_[box] != powerOnShown_[box];
            // An empty box becomes a blank so that the characters after it keep their places: "A",
            // empty, "B" gives "A B". One edited box rewrites its whole line, but not the other
            // line.
            text += powerOn_[box].isEmpty() ? QStringLiteral(" ") : powerOn_[box].left(1);
        }
        if (edited) SetWithNul(line == 0 ? opt().Start_Char : opt().Start_Char2, text);
    }
    if (password_ != passwordShown_) SetWithNul(opt().Password_Char, CutNull(password_));
    checkToneTips();
    // Catches a box that was typed into and has not been left yet. Ascending order matters: boxes
    // 4-7 get their final texts before boxes 8-11 are compared with them.
    for (int box = 0; box < RangeBoxCount; ++box)
        leaveRangeBox(box);

    cp_.Optional_Ex = edit_.ex;
    cp_.ToneTip = edit_.tones;
    // Written straight into the codeplug, since the edit copies do not hold this text.
    if (gps_ != gpsShown_) SetWithNul(cp_.GpsExampleText, CutNull(gps_));
    cp_.APRS_Information.FixPoinsion = edit_.aprsFixPosition;
    cp_.CodeplugSettings.option = edit_.opt;
    keepInShellCopies();
}

void OptionsEditor::cancel() {
    // Power-on, password and GPS texts are not included, because they reach the records only in
    // accept(). Item choices and boxes already left are.
    keepInShellCopies();
}

void OptionsEditor::keepInShellCopies() {
    // The members are references, so these assignments overwrite the shell's own records. The APRS
    // fixed position has no shell copy.
    copies_.opt = edit_.opt;
    copies_.ex = edit_.ex;
    copies_.tones = edit_.tones;
}

} // namespace hrx
