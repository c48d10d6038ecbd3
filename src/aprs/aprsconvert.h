#pragma once
// The APRS settings page's conversions between record fields and the texts it shows, as
// pure functions. An unedited text stores the value it was shown from: a position shown
// in decimal degrees comes back to the same degrees, minutes and hundredths, and an
// altitude shown in metres comes back to the same feet.

#include <QString>

#include <cstdint>

namespace hrx {

struct BandLimits;

// One coordinate of a fixed position: whole degrees, whole minutes, hundredths of a minute.
struct AprsCoordinate {
    int16_t degree = 0;
    int16_t minInt = 0;
    int16_t minMark = 0;
    bool operator==(const AprsCoordinate&) const = default;
};

// Degree + (MinInt + MinMark x 0.01) / 60 as "#0.00000".
QString AprsCoordinateText(const AprsCoordinate& c);
// The coordinate of a decimal-degree text. A text that is the shown form of a coordinate
// gives that coordinate; any other value is cut to whole hundredths of a minute toward zero
// (23.99999 gives 23 degrees 59.99 minutes). The hundredths are at most 99.
AprsCoordinate AprsCoordinateFromText(const QString& text);

// The altitude text of a height in feet: feet as they are (unit 0) or metres (unit 1),
// rounded half to even.
QString AprsAltitudeText(int32_t feet, int unit);
// The feet of an altitude text; the text shown for `shownFeet` in `unit` gives `shownFeet`
// back. A text that is no number gives 0.
int32_t AprsAltitudeFeet(const QString& text, int unit, int32_t shownFeet);
// The altitude text when the unit changes from `from` to `to`; the text shown for
// `shownFeet` becomes the text of the same feet in the new unit.
QString AprsConvertAltitudeText(const QString& text, int from, int to, int32_t shownFeet);
// The altitude box's leave check: no value below 0, at most 65535 feet or 19975 metres.
QString AprsAltitudeLeaveText(const QString& text, int unit);

// The frequency boxes' leave check: a text that is no number becomes "144.64"; 0 stays (the
// frequency is not used); every other value goes through the band check, with `lastFreq`
// as its fall-back, and `lastFreq` takes the result.
QString AprsFrequencyLeaveText(const QString& text, double& lastFreq, const BandLimits& band);
// The decimal-degree boxes' leave check: the absolute value, a text that is no number
// "0.00000", at most `limit` (90 or 180), as "#0.00000".
QString AprsDegreesLeaveText(const QString& text, int limit);
// The talk-group boxes' leave check: the whole number in plain decimal, at most 16777215;
// empty when the text is no number.
QString AprsTalkGroupLeaveText(const QString& text);

// The path as the page shows it and its two fields.
QString AprsPathText(const QString& gateAdd, const QString& gateAdd1);
void AprsSplitPath(const QString& text, QString& gateAdd, QString& gateAdd1);

} // namespace hrx
