#pragma once
// The log window: a page list and the lines of the chosen page (a view over ShowLog).

#include "link/showlog.h"

#include <QDialog>

class QComboBox;
class QListWidget;

namespace hrx {

class ShowLogWindow : public QDialog {
    Q_OBJECT
public:
    explicit ShowLogWindow(const CommLog& log, QWidget* parent = nullptr);

    QComboBox* pageBox() const { return pages_; }
    QListWidget* lineList() const { return lines_; }

private:
    void showPage(int page);

    ShowLog log_;
    QComboBox* pages_ = nullptr;
    QListWidget* lines_ = nullptr;
};

// Opens the window over `parent` on the program's log, the first page shown.
void OpenShowLogWindow(QWidget* parent);

} // namespace hrx
