#pragma once
// The digital contact picker's dialog: a grid of six columns over ContactPickerModel. A
// double click or Enter on a filled cell picks it; Esc closes without a pick.

#include "editors/lists/contactpicker.h"

#include "core/records/codeplug.h"

#include <QDialog>

class QTableView;

namespace hrx {

class ContactPickerDialog : public QDialog {
    Q_OBJECT
public:
    // Offers the used, named contacts of `cp`'s digital contact list.
    ContactPickerDialog(const Codeplug& cp, const ContactPick& preset, QWidget* parent = nullptr);
    // Offers records[0..count) (the list must outlive the dialog).
    ContactPickerDialog(const Contacts* records, int count, const ContactPick& preset,
                        QWidget* parent = nullptr);

    const ContactPickerModel& model() const { return model_; }
    QTableView* grid() const { return grid_; }
    const ContactPick& picked() const { return model_.result(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickCurrent();

    ContactPickerModel model_;
    QTableView* grid_ = nullptr; // MSHFlexGrid1
};

// Shows the picker modally over the digital contact list; true (and `pick` holding the new
// contact) when the user picked one, false with `pick` as it was otherwise.
bool PickDigitalContact(const Codeplug& cp, ContactPick& pick, QWidget* parent);

} // namespace hrx
