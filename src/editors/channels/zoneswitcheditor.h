#pragma once
// The position-based zone switch editor without widgets: one of the 32 zone switches
// (view 7), its on/off state, zone, centre point and radius, edited in a copy of the record.
// The centre point is shown in two forms on two pages, whole degrees with minutes (page 0,
// the form the record keeps) and decimal degrees (page 1); leaving a coordinate box or the
// page corrects the box and brings the other page in step. Nothing is refused: values out
// of range are corrected in place, and a typed on/off or zone text that names no row keeps
// the stored value.
//
// The radius is shown in feet when the working optional settings say distances are in feet.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int ZoneSwitchView = ViewNumber(View::ZoneSwitches);

class ZoneSwitchEditor : public FramedEditor {
public:
    // The coordinate boxes: page 0 minutes, page 1 decimal degrees.
    enum Box {
        LatitudeMinutes = 0,
        LongitudeMinutes = 1,
        LatitudeDegrees = 2,
        LongitudeDegrees = 3
    };
    enum Axis { Latitude = 0, Longitude = 1 };

    ZoneSwitchEditor(Codeplug& cp, const EditorContext& context);

    // Shows the record of the frame's row; runs again after Previous and Next.
    void load();

    // ---- What the dialog shows ----
    QString title() const { return frame_.title(22030); }
    bool feet() const;
    static QStringList OnOffItems();
    // The names of the zones in use, in zone order, then "Off".
    const QStringList& zoneItems() const { return zoneItems_; }
    // The hemisphere texts of an axis (N/S, E/W); the degree rows 0 to 90 or 0 to 180.
    static QStringList HemisphereItems(Axis axis);
    static int DegreeMaximum(Axis axis);
    const QString& onOffText() const { return onOffText_; }
    const QString& zoneText() const { return zoneText_; }
    int degree(Axis axis) const { return degree_[axis]; }
    int hemisphere(Axis axis) const { return hemisphere_[axis]; }
    const QString& box(Box b) const { return boxes_[b]; }
    const QString& radius() const { return radius_; }
    int page() const { return page_; }

    // ---- User input ----
    void setOnOffText(const QString& text) { onOffText_ = text; }
    void setZoneText(const QString& text) { zoneText_ = text; }
    void chooseDegree(Axis axis, int row);
    // Both pages show the same hemisphere.
    void chooseHemisphere(Axis axis, int row);
    void editBox(Box b, const QString& text) { boxes_[b] = text; }
    // Leaving a coordinate box: its correction, then the other page follows.
    void leaveBox(Box b);
    void editRadius(const QString& text) { radius_ = text; }
    void leaveRadius();
    // The tab control changes to `page`: the page left is corrected and converted first.
    void changePage(int page);

    // OK first corrects the coordinate boxes of the page shown; Previous and Next save as the
    // boxes stand. The save never refuses.
    SaveResult save(SaveAction action);

private:
    void convertFromPage(int page);
    void correctPage(int page);
    int zonePosition(const QString& text, int previous) const;
    using Shown = std::tuple<QString, QString, std::array<int, 2>, std::array<int, 2>,
                             std::array<QString, 4>, QString>;
    Shown shownValues() const {
        return {onOffText_, zoneText_, degree_, hemisphere_, boxes_, radius_};
    }

    Codeplug& cp_;
    RecordCopy<decltype(Codeplug::STR_ZONE_BARS)> copy_;
    QStringList zoneItems_;
    QString onOffText_;
    QString zoneText_;
    std::array<int, 2> degree_{};
    std::array<int, 2> hemisphere_{};
    std::array<QString, 4> boxes_;
    QString radius_;
    int page_ = 0;
    ShownValues<Shown> shown_;
};

} // namespace hrx
