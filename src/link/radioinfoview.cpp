/*
 * Copies a radio information record into the texts of its window. The captions are looked up anew
 * on each call, so a view keeps the language it was made in until another is made.
 */
#include "radioinfoview.h"

#include "core/records/fixedtext.h"
#include "core/records/tables.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The boxes' caption keys, in box order.
constexpr std::array<int, RadioInfoBoxCount> InfoBoxKeys = {
    2155, 2156, 2157, 2158, 2159, 2160, 2161, 2162, 2163, 2164, 2165, 2166, 2167};

} // namespace

QString RadioInfoBandText(int bandRow) {
    return GetBandText(bandRow);
}

RadioInfoView MakeRadioInfoView(const RadioInfoData& info) {
    RadioInfoView v;
    v.windowTitle = ProgramText(2150);
    v.frameCaption = ProgramText(2152);
    v.descriptionLabel = ProgramText(2151);
    for (size_t i = 0; i < InfoBoxKeys.size(); ++i)
        v.boxLabels[i] = ProgramText(InfoBoxKeys[i]);
    v.modelLabel = ProgramText(2153);
    v.bandLabel = ProgramText(2154);
    v.closeText = GetLanguageText("OTHER", 90002);

    // Box numbers follow the order of the caption keys; a box not assigned here keeps its caption
    // and an empty text.
    v.boxTexts[0] = CutNull(info.AreaCode);
    v.boxTexts[1] = info.SerialNumber.text();
    v.boxTexts[2] = info.ProductedDate.text();
    v.boxTexts[3] = info.MaintainedDate.text();
    v.boxTexts[4] = info.MaintainedReason.text();
    v.boxTexts[6] = info.ManufactureCode.text();
    v.boxTexts[8] = info.DealerCode.text();
    v.boxTexts[9] = info.StockDate.text();
    v.boxTexts[10] = info.SellDate.text();
    v.boxTexts[11] = info.Seller.text();

    v.modelItems = QStringList{ProgramName.toString()};
    const QString bandItem = ProgramText(2168);
    // List rows count from 0 but their captions from 1: row 0 reads as band 1.
    for (int i = 1; i <= RadioInfoBandRows; ++i)
        v.bandItems << bandItem.arg(i);
    // Rows 0 to 16 are valid; 17 or -1 becomes 0. The band text uses the corrected row, so it
    // agrees with the selected line.
    v.bandRow = (info.BandIndex >= 0 && info.BandIndex < RadioInfoBandRows) ? info.BandIndex : 0;
    v.bandText = RadioInfoBandText(v.bandRow);
    return v;
}

} // namespace hrx
