#pragma once
// The relay black list editor's dialog (views 25 and 26): a view over BlackListEditor with
// the ID box alone.

#include "editors/frame/ui/recorddialog.h"
#include "editors/lists/blacklisteditor.h"

class QLabel;
class QLineEdit;

namespace hrx {

class BlackListDialog : public RecordDialog<BlackListEditor> {
    Q_OBJECT
public:
    BlackListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    QLineEdit* id_ = nullptr; // TextBox1(0)
    QLabel* label_ = nullptr; // Label3(0)
};

} // namespace hrx
