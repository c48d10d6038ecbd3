/*
 * Connects the digital editors' dialogs to the places that open them. Registration stores what to
 * open for a record view or a tree node; the two settings dialogs are built anew each time their
 * node is opened, on the working codeplug Cur. The hot-key page is opened directly and gets a
 * function through which it asks for a contact.
 */
#include "editors/digital/ui/digitaleditors.h"

#include "editors/digital/ui/digitalrecorddialogs.h"
#include "editors/digital/ui/mdcsettingsdialog.h"
#include "editors/digital/ui/nxdncontactpickerdialog.h"
#include "editors/digital/ui/nxdnsettingsdialog.h"

#include "editors/frame/ui/recordlaunch.h"
#include "editors/lists/ui/hotkeydialog.h"

#include "core/records/programstate.h"
#include "shell/programinstance.h"

using namespace Qt::StringLiterals;

namespace hrx {

void RegisterDigitalEditors(const DigitalTreeRegistrar& registerTreeDialog) {
    RegisterRecordDialog<NxdnCodeDialog>(NxdnCodeView);
    RegisterRecordDialog<NxdnStatusDialog>(NxdnStatusView);
    RegisterRecordDialog<MdcContactDialog>(MdcContactView);
    RegisterRecordDialog<NxdnGroupListDialog>(NxdnGroupListView);
    // Both contact views open the same dialog class; its editor tells the two lists apart through
    // receivedList.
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

void OpenHotKeyDialogWithContactTypes(QWidget* parent) {
    const bool nxdn = Program().NxdnEnabled;
    // The chooser must exist before the dialog, whose constructor takes it. It therefore refers to
    // this variable, which is set to the dialog afterwards, so the picker gets the hot-key page as
    // its parent.
    QWidget* owner = parent; // the hot-key dialog once it is there
    auto chooser = [&owner](HotKeyEditor& editor, const HotKeyContactPreset& p) {
        const ContactPick preset{p.offerNone, false, p.caption, p.typeText, p.id};
        // Without a chosen contact the hot key keeps its parameter.
        if (const auto chosen = ChooseContactType(Cur, preset, p.nxdnAllowed, owner))
            editor.setParameter(chosen->pick.caption, chosen->pick.typeText, chosen->pick.id,
                                chosen->kind);
    };
    HotKeyDialog dialog(Cur, nxdn, chooser, parent);
    owner = &dialog;
    dialog.exec();
}

} // namespace hrx
