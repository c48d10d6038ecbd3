#pragma once
// The DTMF, 2Tone and alarm settings dialogs as the main window opens them, on the working
// codeplug, from their category-tree nodes and menu commands.

#include "signallingdialogs.h"

#include "core/lists/viewset.h"

class QWidget;

namespace hrx {

void OpenDtmfDialog(QWidget* parent);
void OpenTwoToneDialog(QWidget* parent);
void OpenAlarmDialog(QWidget* parent);

// Registers the three dialogs under their tree nodes "FrmDTMF", "Frm2Tone" and "FrmAlert";
// once, when the program starts.
void RegisterDtmfTwoToneDialogs(const TreeDialogRegistrar& registerTreeDialog);

// Redraws every row of the main window's views in the set (after a tone-reference repair).
void RedrawToneViews(ViewSet views);

} // namespace hrx
