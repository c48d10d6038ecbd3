#pragma once
// What both CSV dialogs are built around: the dialog itself (named, modal, with its help node
// and the form's title), the list-set button on top, and below the rows the form's action
// button beside Close.

#include "exchange/csv/listrows.h"

#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;

namespace hrx {

struct ListDialogTop {
    QVBoxLayout* layout = nullptr; // the rest of the dialog goes below
    QPushButton* list = nullptr;   // "Command_List"
};

// Sets up `dialog` as `name` and lays out its list-set button.
ListDialogTop StartListDialog(QDialog* dialog, const QString& name, const ListRows& form);

struct ListDialogButtons {
    QPushButton* action = nullptr;
    QPushButton* close = nullptr; // "Command_Close": rejects the dialog
};

// Adds the button row to `layout`: the action button named `actionName`, then Close.
ListDialogButtons AddListDialogButtons(QDialog* dialog, QVBoxLayout* layout, const ListRows& form,
                                       const QString& actionCaption, const QString& actionName);

} // namespace hrx
