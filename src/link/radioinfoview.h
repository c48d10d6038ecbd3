#pragma once
// What the radio-information window shows: the record's texts in their boxes, the model and
// band lists, and captions in English or Chinese by the interface language.

#include "core/records/radioinfo.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

inline constexpr int RadioInfoBoxCount = 13;
inline constexpr int RadioInfoBandRows = 17;

struct RadioInfoView {
    QString windowTitle;
    QString frameCaption;     // the dealer-information frame
    QString descriptionLabel; // beside the repair-note box
    std::array<QString, RadioInfoBoxCount> boxLabels;
    std::array<QString, RadioInfoBoxCount> boxTexts; // boxes 5, 7 and 12 stay empty
    QString modelLabel;
    QString bandLabel;
    QString closeText;

    QStringList modelItems; // the program's name only
    QStringList bandItems;  // "Band 1" to "Band 17"
    int bandRow = 0;        // BandIndex, row 0 when out of range
    QString bandText;       // the band text of the band code equal to bandRow
};

// The view of `info`, its captions in the current language.
RadioInfoView MakeRadioInfoView(const RadioInfoData& info);
// The multi-line band text shown for a row of the band list.
QString RadioInfoBandText(int bandRow);

} // namespace hrx
