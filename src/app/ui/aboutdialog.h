#pragma once
// The about box "frmAbout": a thin view over AboutBox. The log viewer it opens belongs to the
// radio link's windows, which register it; until then its button is disabled.

#include "shell/about.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace hrx {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr, ProgramVersion version = CurrentProgramVersion);

    const AboutBox& box() const { return box_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* versionLabel() const { return version_; }
    QLabel* descriptionLabel() const { return description_; }
    QCheckBox* logBox() const { return log_; }
    QPushButton* showLogButton() const { return showLog_; }
    QPushButton* okButton() const { return ok_; }

    // The communication-log viewer ("Frm_ShowLog"), run modally over the about box.
    using LogViewer = std::function<void(QWidget* parent)>;
    static void SetLogViewer(LogViewer viewer);

    void accept() override;

private:
    AboutBox box_;
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* disclaimer_ = nullptr;
    QCheckBox* log_ = nullptr;
    QPushButton* showLog_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* sysInfo_ = nullptr;
};

} // namespace hrx
