/*
 * Ties each channel-side dialog class to the view whose grid opens it, one template call apiece;
 * the channel editor is registered under the literal view number 0.
 */
#include "channeleditors.h"

#include "amzonedialog.h"
#include "autorepeaterdialog.h"
#include "broadcastdialog.h"
#include "channeleditordialog.h"
#include "zoneeditordialog.h"

#include "editors/frame/ui/recordlaunch.h"

namespace hrx {

void RegisterChannelEditors() {
    RegisterRecordDialog<ChannelEditorDialog>(0);
    RegisterRecordDialog<ZoneEditorDialog>(ZoneView);
    RegisterRecordDialog<AmChannelDialog>(AmChannelView);
    RegisterRecordDialog<FmChannelDialog>(FmChannelView);
    RegisterRecordDialog<AutoRepeaterDialog>(AutoRepeaterView);
    RegisterRecordDialog<AMZoneDialog>(AMZoneView);
}

} // namespace hrx
