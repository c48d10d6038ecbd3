/*
 * Pairs each record dialog class with the view whose grid opens it, one template registration per
 * pair; the dialogs themselves are built elsewhere, when a record is opened.
 */
#include "editors/lists/ui/idlisteditors.h"

#include "editors/lists/ui/grouplistdialog.h"
#include "editors/lists/ui/messagedialog.h"
#include "editors/lists/ui/radioiddialog.h"
#include "editors/lists/ui/unitdialog.h"

#include "editors/frame/ui/recordlaunch.h"

namespace hrx {

void RegisterIdListEditors() {
    RegisterRecordDialog<RadioIdDialog>(RadioIdView);
    RegisterRecordDialog<UnitDialog>(UnitView);
    RegisterRecordDialog<MessageDialog>(MessageView);
    RegisterRecordDialog<GroupListDialog>(GroupListView);
}

} // namespace hrx
