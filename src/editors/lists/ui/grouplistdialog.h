#pragma once
// The receive group list editor's dialog (Frm_X_GCall): a view over GroupListEditor. The NXDN
// lists' dialog is this one built with their kind and form.

#include "editors/lists/grouplisteditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QLineEdit;
class QTreeWidget;

namespace hrx {

// What differs between the forms of the group list families.
struct GroupListForm {
    QString name;        // the form's object name
    QString helpNode;    // set whenever the window becomes active
    QString nameTip;     // the name box's tip tag; none: it shows no tip
    QString listTips[2]; // the lists' tip tags
    QStringList headers;
};

class GroupListDialog : public RecordDialog<GroupListEditor> {
    Q_OBJECT
public:
    GroupListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);
    GroupListDialog(Codeplug& cp, const EditorContext& context, const GroupListKind& kind,
                    const GroupListForm& form, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void showLists();
    // The IDs found twice, once the window shows.
    void reportDuplicates();
    void save(SaveAction action) override;

    int view_;
    bool nameTip_;
    int page_;
    QLineEdit* name_ = nullptr;           // Text1
    std::array<QTreeWidget*, 2> lists_{}; // ListView1(0) group calls, (1) members
};

} // namespace hrx
