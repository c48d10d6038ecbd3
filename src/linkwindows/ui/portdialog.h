#pragma once
// The port dialog: the listed ports, refreshed every 3 seconds so that an adapter plugged in
// meanwhile appears, and a device path field for a port the listing does not show.

#include "link/portchoice.h"

#include <QDialog>
#include <QTimer>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace hrx {

class PortDialog : public QDialog {
    Q_OBJECT
public:
    explicit PortDialog(QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QLineEdit* pathField() const { return path_; }
    const PortChoice& choice() const { return choice_; }

    // The timer's work: list the ports again when their number changed.
    void refreshPorts();

    void accept() override;

protected:
    void done(int result) override;

private:
    void showPorts(bool updateField);

    PortChoice choice_;
    QListWidget* list_;
    QLineEdit* path_;
    QTimer timer_;
    bool showing_ = false;
};

// The port combo boxes of the tool windows: refilled with the first 16 listed ports when
// their number differs from the box's items. Returns the first port when it refilled the
// box, else an empty text.
QString FillComPortCombo(QComboBox* combo);

} // namespace hrx
