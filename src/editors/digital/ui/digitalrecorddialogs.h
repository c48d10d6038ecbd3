#pragma once
// The record editors' dialogs of the NXDN and MDC1200 lists: thin views over their
// controllers, each constructed as Dialog(Codeplug&, const EditorContext&, QWidget*) so that
// the main window opens it on its view's row (RegisterRecordDialog).

#include "editors/digital/mdccontacteditor.h"
#include "editors/digital/nxdncodeeditor.h"
#include "editors/digital/nxdncontacteditor.h"
#include "editors/digital/nxdngroupcontacteditor.h"
#include "editors/digital/nxdngrouplisteditor.h"
#include "editors/digital/nxdnstatuseditor.h"
#include "editors/lists/ui/grouplistdialog.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace hrx {

// Frm_X_Vrx_Contact, view 14.
class MdcContactDialog : public RecordDialog<MdcContactEditor> {
    Q_OBJECT
public:
    MdcContactDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    std::array<QLineEdit*, 3> boxes_{}; // Text1(i)
    std::array<QComboBox*, 3> lists_{}; // ComboBox1(i)
};

// Frm_X_NxdnEMG_Code, view 10.
class NxdnCodeDialog : public RecordDialog<NxdnCodeEditor> {
    Q_OBJECT
public:
    NxdnCodeDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    QLineEdit* code_ = nullptr; // Text1 with the arrows UpDown1 beside it
    QComboBox* key_ = nullptr;  // Combo1
};

// Frm_X_PrivateContact, views 22 and 24.
class NxdnContactDialog : public RecordDialog<NxdnContactEditor> {
    Q_OBJECT
public:
    NxdnContactDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    std::array<QLineEdit*, NxdnContactEditor::Boxes> boxes_{};
    std::array<QLabel*, NxdnContactEditor::Boxes> labels_{};
    std::array<QComboBox*, 3> lists_{};
};

// Frm_X_GroupContact: one of the NXDN group contacts. No grid lists them and no command
// opens it; it is ready for one.
class NxdnGroupContactDialog : public RecordDialog<NxdnGroupContactEditor> {
    Q_OBJECT
public:
    NxdnGroupContactDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    std::array<QLineEdit*, 2> boxes_{}; // Text1(i)
    std::array<QComboBox*, 3> lists_{}; // Combo1(i)
};

// Frm_X_StateMsg, view 11.
class NxdnStatusDialog : public RecordDialog<NxdnStatusEditor> {
    Q_OBJECT
public:
    NxdnStatusDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    QLineEdit* name_ = nullptr;
    std::array<QComboBox*, 3> lists_{}; // Combo2(i)
};

// Frm_X_NxdnGCall, view 21: the receive group list dialog over the NXDN lists.
class NxdnGroupListDialog : public GroupListDialog {
    Q_OBJECT
public:
    NxdnGroupListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);
};

} // namespace hrx
