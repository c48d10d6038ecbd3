#include "radioinfoview.h"

#include "core/records/fixedtext.h"
#include "core/records/tables.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

struct Captions {
    QString window, description, frame, model, band;
    std::array<QString, RadioInfoBoxCount> boxes;
};

const Captions& EnglishCaptions() {
    static const Captions c{u"Embedded Message"_s,
                            u"Description"_s,
                            u"Dealer Information"_s,
                            u"Radio Type"_s,
                            u"Frequency"_s,
                            {u"Area Code"_s, u"Serial Number"_s, u"Producted Date"_s,
                             u"Maintained Date"_s, u"Maintained"_s, u"RF FW"_s,
                             u"Manufacture Code"_s, u"User Code"_s, u"Dealer Code"_s,
                             u"Stock Date"_s, u"Sell Date"_s, u"Seller"_s, u"LCD FW"_s}};
    return c;
}

const Captions& ChineseCaptions() {
    static const Captions c{u"嵌入信息"_s,
                            QString(),
                            u"经销商信息"_s,
                            u"机型"_s,
                            u"频段"_s,
                            {u"销售区号"_s, u"序列号"_s, u"出厂日期"_s, u"维修日期"_s,
                             u"维修原因"_s, u"主板固件"_s, u"生产批号"_s, u"客户代码"_s,
                             u"经销商代码"_s, u"入库时间"_s, u"销售时间"_s, u"经手人"_s,
                             u"LCD固件"_s}};
    return c;
}

} // namespace

QString RadioInfoBandText(int bandRow) {
    return GetBandText(bandRow);
}

RadioInfoView MakeRadioInfoView(const RadioInfoData& info, int langIndex) {
    const Captions& c = (langIndex == 1 || langIndex == 3) ? EnglishCaptions() : ChineseCaptions();
    RadioInfoView v;
    v.windowTitle = c.window;
    v.frameCaption = c.frame;
    v.descriptionLabel = c.description;
    v.boxLabels = c.boxes;
    v.modelLabel = c.model;
    v.bandLabel = c.band;
    v.closeText = GetLanguageText("OTHER", 90002);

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
    for (int i = 1; i <= RadioInfoBandRows; ++i)
        v.bandItems << u"Band "_s + QString::number(i);
    v.bandRow = (info.BandIndex >= 0 && info.BandIndex < RadioInfoBandRows) ? info.BandIndex : 0;
    v.bandText = RadioInfoBandText(v.bandRow);
    return v;
}

} // namespace hrx
