#pragma once
// What every record editor's dialog holds and does alike: its controller, the four record
// buttons below the page, and the step after a save.

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/recordbuttons.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QDialog>
#include <QEvent>
#include <QString>

#include <utility>

namespace hrx {

// A record editor's dialog over an `Editor` with row(), navigation(), load() and
// save(action). The dialog derives from RecordDialog<ItsEditor> and supplies save(), which
// only the buttons call.
template <class Editor> class RecordDialog : public QDialog {
public:
    int row() const { return editor_.row(); }
    const Editor& editor() const { return editor_; }
    Editor& editor() { return editor_; }

protected:
    // A modal dialog named `name` (its form name, which the help and the captions look up);
    // the controller is made from `editorArgs` before any widget exists.
    template <class... Args>
    RecordDialog(QWidget* parent, const QString& name, Args&&... editorArgs)
        : QDialog(parent), editor_(std::forward<Args>(editorArgs)...) {
        setObjectName(name);
        setModal(true);
    }

    // What Previous, Next and OK do.
    virtual void save(SaveAction action) = 0;

    // The page in a scrolling frame named `frameName` above the four buttons.
    void placePage(QWidget* page, const QString& frameName = QStringLiteral("Frame1")) {
        buttons_ = MakeRecordButtons(this, [this](SaveAction action) { save(action); });
        LayOutRecordEditor(this, page, frameName, buttons_);
    }
    // The end of most constructors: the page placed, the form's font and OK and Cancel
    // captions set, and the first record loaded and shown by `show`.
    template <class Show> void openFirstRecord(QWidget* page, Show show) {
        placePage(page);
        SetFormFont(this);
        SetOKCancelCaptions(this);
        editor_.load();
        show();
    }
    // The end of the constructors of dialogs that lay out and caption their page themselves:
    // the form's font, `helpNode` made current (the controls' tips are looked up under it),
    // and the first record loaded and shown by `show`.
    template <class Show> void openFirstRecordUnder(const QString& helpNode, Show show) {
        SetFormFont(this);
        SetFormHelpNode(helpNode);
        editor_.load();
        show();
    }
    // Previous and Next enabled as the controller's record allows.
    void showNavigation() { ShowNavigation(buttons_, editor_.navigation()); }

    // A dialog that names a help node here makes it current each time its window becomes
    // active, so the quick help follows the window the user is in.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && !activeHelpNode_.isEmpty())
            SetFormHelpNode(activeHelpNode_);
        return QDialog::event(event);
    }

    Editor editor_;
    RecordButtons buttons_;
    QString activeHelpNode_;
};

} // namespace hrx
