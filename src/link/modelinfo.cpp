#include "modelinfo.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"

namespace hrx {

ModelInfoView MakeModelInfoView() {
    const ProgramState& p = Program();
    ModelInfoView v;
    v.windowTitle = GetLanguageText("OTHER", 30000);
    v.labels = {GetLanguageText("OTHER", 30010), GetLanguageText("OTHER", 30011),
                GetLanguageText("OTHER", 30012)};
    v.values = {GetModelDisplayName(p.RadioModel), GetBandText(p.CodeplugBandCode),
                GetVersionText(p.RadioVersion)};
    v.closeText = GetLanguageText("OTHER", 90002);
    return v;
}

} // namespace hrx
