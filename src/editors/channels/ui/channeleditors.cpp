#include "channeleditors.h"

#include "channeleditordialog.h"
#include "zoneeditordialog.h"

#include "editors/frame/ui/recordlaunch.h"

namespace hrx {

void RegisterChannelEditors() {
    RegisterRecordDialog<ChannelEditorDialog>(0);
    RegisterRecordDialog<ZoneEditorDialog>(ZoneView);
}

} // namespace hrx
