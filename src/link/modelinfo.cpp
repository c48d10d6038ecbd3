/*
 * Gathers the window's texts in a single call, in the language current at that moment, so a
 * language change needs a new view. Labels and values are matched by index, so both lists must
 * keep the order model, band, version.
 */
#include "modelinfo.h"

#include "core/records/tables.h"
#include "core/services/language.h"

namespace hrx {

ModelInfoView MakeModelInfoView(const QString& radioModel, const QString& radioVersion,
                                int bandCode) {
    ModelInfoView v;
    v.windowTitle = GetLanguageText("OTHER", 30000);
    v.labels = {GetLanguageText("OTHER", 30010), GetLanguageText("OTHER", 30011),
                GetLanguageText("OTHER", 30012)};
    v.values = {GetModelDisplayName(radioModel), GetBandText(bandCode),
                GetVersionText(radioVersion)};
    v.closeText = GetLanguageText("OTHER", 90002);
    return v;
}

} // namespace hrx
