#include "editors/digital/ui/digitaleditors.h"

#include "editors/digital/ui/digitalrecorddialogs.h"
#include "editors/digital/ui/mdcsettingsdialog.h"
#include "editors/digital/ui/nxdncontactpickerdialog.h"
#include "editors/digital/ui/nxdnsettingsdialog.h"

#include "editors/frame/ui/recordlaunch.h"

#include "core/records/globals.h"

using namespace Qt::StringLiterals;

namespace hrx {

void RegisterDigitalEditors(const DigitalTreeRegistrar& registerTreeDialog) {
    RegisterRecordDialog<NxdnCodeDialog>(NxdnCodeView);
    RegisterRecordDialog<NxdnStatusDialog>(NxdnStatusView);
    RegisterRecordDialog<MdcContactDialog>(MdcContactView);
    RegisterRecordDialog<NxdnGroupListDialog>(NxdnGroupListView);
    RegisterRecordDialog<NxdnContactDialog>(NxdnContactView);
    RegisterRecordDialog<NxdnContactDialog>(NxdnRxContactView);
    registerTreeDialog(u"Frm_MDC"_s, [](QWidget* parent) {
        MdcSettingsDialog dialog(Cur, parent);
        dialog.exec();
    });
    registerTreeDialog(u"Frm_X_NxdnSetting"_s, [](QWidget* parent) {
        NxdnSettingsDialog dialog(Cur, parent);
        dialog.exec();
    });
}

std::optional<ContactPick> PickWorkingNxdnContact(const ContactPreset& preset, QWidget* parent) {
    return PickNxdnContact(Cur, preset, parent);
}

} // namespace hrx
