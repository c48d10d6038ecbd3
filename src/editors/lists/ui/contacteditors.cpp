/*
 * Maps four views to two dialog classes: both contact views open the contact dialog, both black
 * list views the black list dialog.
 */
#include "editors/lists/ui/contacteditors.h"

#include "editors/lists/ui/blacklistdialog.h"
#include "editors/lists/ui/contacteditordialog.h"

#include "editors/frame/ui/recordlaunch.h"

namespace hrx {

void RegisterContactEditors() {
    RegisterRecordDialog<ContactEditorDialog>(ContactView);
    RegisterRecordDialog<ContactEditorDialog>(RxContactView);
    RegisterRecordDialog<BlackListDialog>(BlackListView);
    RegisterRecordDialog<BlackListDialog>(RxBlackListView);
}

} // namespace hrx
