#pragma once
// The friends dialog (tree node "Frm_Friend"): a view over FriendsEditor with the search
// frame, the list of friends and its buttons.

#include "editors/lists/friendseditor.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace hrx {

class FriendsDialog : public QDialog {
    Q_OBJECT
public:
    explicit FriendsDialog(Codeplug& cp, QWidget* parent = nullptr);

    const FriendsEditor& editor() const { return editor_; }

private:
    void showState();
    void readSelection();

    FriendsEditor editor_;
    std::array<QLineEdit*, 3> search_{}; // DMR ID, name, call sign
    QPlainTextEdit* result_ = nullptr;
    QPushButton* add_ = nullptr;
    QTableView* list_ = nullptr;
};

// Opens the friends dialog on the working codeplug.
void OpenFriendsDialog(QWidget* parent);

} // namespace hrx
