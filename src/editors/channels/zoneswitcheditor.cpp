/*
 * Edits one zone switch through plain values: load() unpacks the record copy into texts and row
 * numbers, the user's input changes those, and save() packs them back. Degree and hemisphere are
 * shared by both pages, while the minutes boxes and the decimal boxes are two texts for the same
 * point. convertFromPage() keeps the two in step, taking the page it is given as the source, so it
 * has to run on the page the user worked on. The record is filled from degree and minutes alone,
 * so decimal input counts only once it has been converted.
 */
#include "editors/channels/zoneswitcheditor.h"

#include "editors/channels/zoneswitchfields.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

namespace {

// The zone byte that stands for "Off" instead of a zone position.
constexpr int OffZone = 255;
const QString OffText = QStringLiteral("Off");

} // namespace

ZoneSwitchEditor::ZoneSwitchEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(ZoneSwitchView, int(cp.STR_ZONE_BARS.size()), context.row)), cp_(cp),
      copy_(cp.STR_ZONE_BARS) {}

bool ZoneSwitchEditor::feet() const {
    // The working settings, not the optional settings dialog's edit copy: that copy holds
    // zeros until the dialog was first shown and keeps another codeplug's unit after a load.
    return (cp_.CodeplugSettings.option.Ext_Opt1 & 4) != 0;
}

QStringList ZoneSwitchEditor::OnOffItems() {
    return {OtherText(299978), OtherText(299979)};
}

QStringList ZoneSwitchEditor::HemisphereItems(Axis axis) {
    return axis == Latitude ? QStringList{OtherText(22040), OtherText(22041)}
                            : QStringList{OtherText(22042), OtherText(22043)};
}

int ZoneSwitchEditor::DegreeMaximum(Axis axis) {
    return axis == Latitude ? LatitudeMax : LongitudeMax;
}

void ZoneSwitchEditor::load() {
    copy_.load(frame_.index());
    const STR_ZONE_BARS& z = copy_.record();

    // Only zones in use are offered; a zone that is out of use keeps no row.
    zoneItems_.clear();
    for (int p = 0; p < cp_.zones.size(); ++p) {
        const QString name = GetZoneName(cp_, p);
        if (!name.trimmed().isEmpty()) zoneItems_ << name;
    }
    zoneItems_ << OffText;

    const QStringList onOff = OnOffItems();
    // A stored value beyond the two texts shows as the first of them.
    onOffText_ = z.OnOff < onOff.size() ? onOff[z.OnOff] : onOff[0];
    zoneText_ = z.Zone == OffZone ? OffText : GetZoneName(cp_, z.Zone);

    const auto inRows = [](int value, int last) { return value >= 0 && value <= last ? value : 0; };
    hemisphere_ = {inRows(z.LatiKind, 1), inRows(z.LongtiKind, 1)};
    degree_ = {std::clamp<int>(z.LatiDegree, 0, LatitudeMax),
               std::clamp<int>(z.LongtiDegree, 0, LongitudeMax)};
    // The decimal boxes are worked out from the clamped degree and the stored minutes. Degree 12
    // with minutes 30 and 50 hundredths is 30.5 minutes, so 12 + 30.5 / 60 shows as "12.50833".
    const double latMinutes = StoredMinutesValue(z.LatiMinInt, z.LatiMinMark);
    const double lonMinutes = StoredMinutesValue(z.LongtiMinInt, z.LongtiMinMark);
    boxes_[LatitudeMinutes] = MinutesText(latMinutes);
    boxes_[LongitudeMinutes] = MinutesText(lonMinutes);
    boxes_[LatitudeDegrees] = DecimalDegreesText(JoinDegrees(degree_[Latitude], latMinutes));
    boxes_[LongitudeDegrees] = DecimalDegreesText(JoinDegrees(degree_[Longitude], lonMinutes));
    radius_ = RadiusText(z.Radius, feet());
    // Has to come last: save() compares the shown values with this snapshot to tell whether the
    // user changed something.
    shown_.keep(shownValues());
}

void ZoneSwitchEditor::chooseDegree(Axis axis, int row) {
    // The decimal box is not touched here; it follows at the next conversion from page 0.
    if (row >= 0 && row <= DegreeMaximum(axis)) degree_[axis] = row;
}

void ZoneSwitchEditor::chooseHemisphere(Axis axis, int row) {
    if (row == 0 || row == 1) hemisphere_[axis] = row;
}

void ZoneSwitchEditor::convertFromPage(int page) {
    if (page == 0) {
        for (Axis a : {Latitude, Longitude}) {
            const Box minutes = a == Latitude ? LatitudeMinutes : LongitudeMinutes;
            const Box degrees = a == Latitude ? LatitudeDegrees : LongitudeDegrees;
            boxes_[degrees] =
                DecimalDegreesText(JoinDegrees(degree_[a], BoxValue(boxes_[minutes])));
        }
        return;
    }
    for (Axis a : {Latitude, Longitude}) {
        const Box minutes = a == Latitude ? LatitudeMinutes : LongitudeMinutes;
        const Box degrees = a == Latitude ? LatitudeDegrees : LongitudeDegrees;
        // leaveBox() corrects only its own box but both axes are converted, so the other box may
        // still hold raw text and has to be brought into range here.
        const double value = std::clamp(BoxValue(boxes_[degrees]), 0.0, double(DegreeMaximum(a)));
        // "12.50833" gives degree 12 and 0.50833 * 60 = 30.4998 minutes, shown as "30.50".
        const DegreesMinutes dm = SplitDecimalDegrees(value);
        degree_[a] = std::min(dm.degree, DegreeMaximum(a));
        boxes_[minutes] = dm.minutes;
    }
}

void ZoneSwitchEditor::leaveBox(Box b) {
    switch (b) {
    case LatitudeDegrees:
    case LongitudeDegrees: {
        const Axis a = b == LatitudeDegrees ? Latitude : Longitude;
        boxes_[b] = CorrectDecimalDegrees(boxes_[b], DegreeMaximum(a));
        convertFromPage(1);
        return;
    }
    case LatitudeMinutes:
    case LongitudeMinutes: {
        const Axis a = b == LatitudeMinutes ? Latitude : Longitude;
        // At 90 or 180 degrees the minutes become "00.00", since more would put the point past the
        // end of the axis.
        boxes_[b] = CorrectMinutes(boxes_[b], degree_[a] == DegreeMaximum(a));
        convertFromPage(0);
        return;
    }
    }
}

void ZoneSwitchEditor::correctPage(int page) {
    if (page == 0) {
        boxes_[LatitudeMinutes] =
            CorrectMinutes(boxes_[LatitudeMinutes], degree_[Latitude] == LatitudeMax);
        boxes_[LongitudeMinutes] =
            CorrectMinutes(boxes_[LongitudeMinutes], degree_[Longitude] == LongitudeMax);
    } else {
        boxes_[LatitudeDegrees] = CorrectDecimalDegrees(boxes_[LatitudeDegrees], LatitudeMax);
        boxes_[LongitudeDegrees] = CorrectDecimalDegrees(boxes_[LongitudeDegrees], LongitudeMax);
    }
    // Converting comes after correcting, so the other page receives the corrected values.
    convertFromPage(page);
}

void ZoneSwitchEditor::changePage(int page) {
    if (page == page_ || page < 0 || page > 1) return;
    // Runs before page_ changes, because page_ still names the page whose boxes are the source.
    correctPage(page_);
    page_ = page;
}

void ZoneSwitchEditor::leaveRadius() {
    // A text that is no number falls back to the radius in the record copy, not to an earlier
    // typed one.
    radius_ = CorrectRadius(radius_, feet(), copy_.record().Radius);
}

int ZoneSwitchEditor::zonePosition(const QString& text, int previous) const {
    // A blank text matches no zone, and of several zones with the same name the first one is
    // taken.
    for (int p = 0; p < cp_.zones.size(); ++p)
        if (!text.trimmed().isEmpty() && GetZoneName(cp_, p) == text) return p;
    if (text == OffText) return OffZone;
    return previous;
}

SaveResult ZoneSwitchEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    if (action == SaveAction::Close) correctPage(page_);
    STR_ZONE_BARS& z = copy_.edit();
    // indexOf gives -1 for a typed text that is neither entry, and the stored state then stays.
    const int onOff = int(OnOffItems().indexOf(onOffText_));
    if (onOff >= 0) z.OnOff = uint8_t(onOff);
    z.Zone = uint8_t(zonePosition(zoneText_, z.Zone));
    z.LatiDegree = int16_t(degree_[Latitude]);
    z.LatiKind = int16_t(hemisphere_[Latitude]);
    z.LongtiDegree = int16_t(degree_[Longitude]);
    z.LongtiKind = int16_t(hemisphere_[Longitude]);
    // Read from the page 0 boxes whichever page is shown.
    const StoredMinutes lat = StoreMinutes(BoxValue(boxes_[LatitudeMinutes]));
    const StoredMinutes lon = StoreMinutes(BoxValue(boxes_[LongitudeMinutes]));
    z.LatiMinInt = lat.whole;
    z.LatiMinMark = lat.hundredths;
    z.LongtiMinInt = lon.whole;
    z.LongtiMinMark = lon.hundredths;
    // z.Radius still holds the old metres here, which are kept when the box holds no number.
    z.Radius = RadiusMetres(radius_, feet(), z.Radius);
    // Written back before finishSave(), whose callback runs load() and so replaces the contents of
    // the copy.
    copy_.writeBack();

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
