#include "editors/channels/broadcasteditor.h"

#include "core/lists/refrepair.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <cmath>

namespace hrx {

namespace {

// What the two editors differ in.
struct BandForm {
    int view;
    int records; // the last one is the VFO
    int titleKey;
    int frequencyLength;
    int decimals;
    const char16_t* namePrefix;
    // A record not in use shows its default name at once (AM) or an empty box (FM).
    bool defaultNameShown;
};

const BandForm& FormOf(BroadcastBand band) {
    static const BandForm fm{FmChannelView, FmVfo + 1, 21300, 6, 2, u"FM-", false};
    static const BandForm am{AmChannelView, AmVfo + 1, 21301, 9, 5, u"AM-", true};
    return band == BroadcastBand::Fm ? fm : am;
}

QString DefaultName(BroadcastBand band, int n) {
    return QString::fromUtf16(FormOf(band).namePrefix) +
           QStringLiteral("%1").arg(n, 3, 10, QChar(u'0'));
}

// Runs `f` on element `index` of the band's list; both record types have the same fields.
template <class F> void WithRecord(Codeplug& cp, BroadcastBand band, int index, F&& f) {
    if (band == BroadcastBand::Fm)
        f(cp.Fmdata[index]);
    else
        f(cp.Amdata[index]);
}

} // namespace

QString FormatBroadcastFre(BroadcastBand band, const QString& text, const BandLimits& limits) {
    if (band == BroadcastBand::Fm) return FormatFMFre(text, limits);
    double v = 0;
    if (!IsNumericText(text, &v) || !std::isfinite(v)) return QString();
    if (v < limits.AmFreMin || v > limits.AmFreMax) {
        Report(OtherText(2001), ReportIcon::Warning);
        v = v < limits.AmFreMin ? limits.AmFreMin : limits.AmFreMax;
    }
    return FormatFixed(v, 5);
}

BroadcastChannelEditor::BroadcastChannelEditor(Codeplug& cp, BroadcastBand band,
                                               const EditorContext& context)
    : FramedEditor(RecordFrame(FormOf(band).view, FormOf(band).records, context.row)), cp_(cp),
      band_(band), limits_(context.bands) {}

void BroadcastChannelEditor::load() {
    scanChoices_ = {OtherText(21350), OtherText(21351)};
    // A channel not in use starts on the second scan choice; the VFO's is fixed on the first.
    scan_ = isVfo() ? 0 : 1;
    frequency_.clear();
    name_.clear();
    WithRecord(cp_, band_, frame_.index(), [&](const auto& r) {
        if (r.Valid < 1) {
            if (FormOf(band_).defaultNameShown) name_ = DefaultName(band_, frame_.row());
            return;
        }
        frequency_ = FormatFixed(r.RxFre, FormOf(band_).decimals);
        name_ = r.Name.text();
        scan_ = r.Scan >= 0 && r.Scan < scanChoices_.size() ? r.Scan : 0;
    });
    shown_.keep(shownValues());
}

QString BroadcastChannelEditor::title() const {
    return frame_.title(FormOf(band_).titleKey);
}

QString BroadcastChannelEditor::frequencyCaption() const {
    return OtherText(21310);
}
QString BroadcastChannelEditor::nameCaption() const {
    return OtherText(21311);
}
QString BroadcastChannelEditor::scanCaption() const {
    return OtherText(21320);
}
int BroadcastChannelEditor::frequencyLength() const {
    return FormOf(band_).frequencyLength;
}

void BroadcastChannelEditor::leaveFrequency() {
    frequency_ = FormatBroadcastFre(band_, frequency_, limits_);
}

void BroadcastChannelEditor::chooseScan(int row) {
    if (scanEnabled() && row >= 0 && row < scanChoices_.size()) scan_ = row;
}

SaveResult BroadcastChannelEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    // A value typed and saved without leaving the box is tested too.
    leaveFrequency();
    WithRecord(cp_, band_, frame_.index(), [&](auto& r) {
        if (frequency_.isEmpty()) {
            // A channel goes out of use and keeps the rest; the VFO keeps its record.
            if (!isVfo()) r.Valid = 0;
            return;
        }
        r.RxFre = frequency_.toDouble();
        r.Scan = int16_t(scan_);
        const QString name = CutNull(name_);
        r.Name.set(name.isEmpty() ? DefaultName(band_, frame_.row()) : name);
        r.Valid = 1;
    });
    if (band_ == BroadcastBand::Fm)
        UpdateFmRefs(cp_);
    else
        UpdateAMWorkZoneRef(cp_);
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
