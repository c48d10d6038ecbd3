#pragma once
// The NXDN contact picker (Frm_Nxdn_Contact_Sel) and the contact-type chooser of the hot keys
// (Frm_x_ContactType): views over NxdnContactPicker.

#include "editors/digital/nxdncontactpicker.h"

#include "core/records/codeplug.h"

#include <QDialog>

#include <memory>
#include <optional>

class QRadioButton;
class QTableView;

namespace hrx {

class PickerGridModel;

class NxdnContactPickerDialog : public QDialog {
    Q_OBJECT
public:
    // Over the NXDN contact list.
    NxdnContactPickerDialog(const Codeplug& cp, const ContactPick& preset,
                            QWidget* parent = nullptr);
    ~NxdnContactPickerDialog() override;

    const NxdnContactPicker& picker() const { return picker_; }
    QTableView* grid() const { return grid_; }
    // Set when the user picked an entry (double click or Enter on a named cell).
    const std::optional<ContactPick>& picked() const { return picked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick();

    NxdnContactPicker picker_;
    std::unique_ptr<PickerGridModel> model_;
    QTableView* grid_ = nullptr;
    std::optional<ContactPick> picked_;
};

// Shows the picker modally over the NXDN contact list; true (and `pick` holding the new
// contact) when the user picked one, false with `pick` as it was otherwise (Escape, the close
// box).
bool PickNxdnContact(const Codeplug& cp, ContactPick& pick, QWidget* parent);

// The chooser's result: the pick and its list, 0 the digital contacts, 1 the NXDN ones.
struct ChosenContact {
    ContactPick pick;
    int kind = 0;
};
class ContactTypeDialog : public QDialog {
    Q_OBJECT
public:
    // "NX" is offered only when the radio has NXDN; "DMR" is chosen when the dialog opens.
    ContactTypeDialog(bool nxdn, QWidget* parent = nullptr);
    bool nxdnChosen() const;
    QRadioButton* option(int index) const { return options_[index]; }

private:
    QRadioButton* options_[2] = {};
};

// The hot keys' contact button: asks for the list, opens the digital or the NXDN picker on
// `preset` and returns the pick; nothing on Cancel or when the picker picked nothing.
std::optional<ChosenContact> ChooseContactType(const Codeplug& cp, const ContactPick& preset,
                                               bool nxdn, QWidget* parent);

} // namespace hrx
