#include "channeleditors.h"

#include "channeleditordialog.h"
#include "zoneeditordialog.h"

#include "shell/ui/recordeditors.h"
#include "core/records/globals.h"
#include "core/records/programstate.h"

namespace hrx {

void RegisterChannelEditors() {
    RegisterRecordEditor(0, [](QWidget* parent) {
        ChannelEditorDialog dialog(Cur, parent);
        dialog.exec();
    });
    RegisterRecordEditor(ZoneView, [](QWidget* parent) {
        ZoneEditorDialog dialog(Cur, parent);
        dialog.exec();
    });
}

void OpenDefaultChannelEditor(QWidget* parent) {
    Program().IsDefaultChannelMode = true;
    {
        ChannelEditorDialog dialog(Cur, parent);
        dialog.exec();
    }
    Program().IsDefaultChannelMode = false;
}

} // namespace hrx
