#pragma once
// The picture window (Frm_Pic): one radio picture of the kind chosen in the main window's
// menu, converted from a picture file, opened from or saved to a ".bin" file, or read from and
// written to the radio. A thin view over PictureForm.

#include "link/linkstate.h"
#include "tools/pictures/picturefile.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace hrx {

class CodeplugExchange;

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    PictureWindow(int picKind, QWidget* parent = nullptr);

    PictureForm& form() { return form_; }
    QPushButton* button(PictureButton b) const { return buttons_[int(b)]; }
    QProgressBar* progressBar() const { return progress_; }
    // Draws the picture into the display (after a read too).
    void ReShowBin_Pic();
    // Starts a read (7) or write (8) without its question; false when it did not start.
    bool StartExchange(ExchangeKind kind);

protected:
    void reject() override;
    // The buttons' quick-help tips on focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPicture();
    void openBin();
    void saveBin();
    void askAndStart(ExchangeKind kind);

    PictureForm form_;
    QLabel* display_;
    QProgressBar* progress_;
    QPushButton* buttons_[5] = {};
    QPointer<CodeplugExchange> exchange_;
};

} // namespace hrx
