/*
 * Binds the scan-list, roaming and zone-switch dialogs to their views, one registration per dialog
 * class, so that each view's grid opens its own editor.
 */
#include "listeditors.h"

#include "roamchanneleditordialog.h"
#include "roamzoneeditordialog.h"
#include "scanlisteditordialog.h"
#include "zoneswitcheditordialog.h"

#include "editors/frame/ui/recordlaunch.h"

namespace hrx {

void RegisterListEditors() {
    RegisterRecordDialog<ScanListEditorDialog>(ScanListView);
    RegisterRecordDialog<RoamZoneEditorDialog>(RoamZoneView);
    RegisterRecordDialog<ZoneSwitchEditorDialog>(ZoneSwitchView);
    RegisterRecordDialog<RoamChannelEditorDialog>(RoamChannelView);
}

} // namespace hrx
