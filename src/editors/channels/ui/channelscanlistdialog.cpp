/*
 * Shows a channel's scan lists as two member lists and lets the user move entries through the
 * editor, which holds the state. Every change made in the pair calls back into showState, which
 * redraws both lists from the editor. The caller's work list goes to the editor by reference; OK
 * has the editor accept, while Cancel only closes the dialog.
 */
#include "channelscanlistdialog.h"

#include "editors/frame/ui/editorlayout.h"

#include "editors/frame/ui/memberlistview.h"
#include "editors/frame/ui/recordbuttons.h"

#include "core/services/language.h"
#include "shell/ui/formlanguage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

ChannelScanListDialog::ChannelScanListDialog(const Codeplug& cp, ChannelScanWork& work,
                                             const QString& rowText, QWidget* parent)
    : QDialog(parent), editor_(cp, work, rowText) {
    setObjectName(u"Frm_CH_ScanList"_s);
    setModal(true);
    auto* grid = new QGridLayout;
    // Both lists move one channel at a time.
    const MemberPairViews pair =
        PlaceMemberPair(grid, 0, this, {.availableSelectsMany = false, .namedOrderLabels = false},
                        editor_, [this] { showState(); });
    lists_ = pair.lists;
    // The two headings use consecutive keys: i = 0 reads 31101 and i = 1 reads 31102.
    for (int i = 0; i < 2; ++i)
        pair.headings[i]->setText(GetLanguageText("OTHER", 31101 + i));

    QPushButton* ok = MakeEditorButton(QString(), u"CommandOK"_s, this);
    QPushButton* cancel = MakeEditorButton(QString(), u"CommandCancel"_s, this);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The editor has to accept first, because accept() on the dialog ends its modal run and
        // lets the caller go on.
        editor_.accept();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    LayOutWithButtonRow(this, grid, 1, {ok, cancel});

    SetFormFont(this);
    SetOKCancelCaptions(this);
    setWindowTitle(editor_.title());
    showState();
    resize(620, 420);
}

void ChannelScanListDialog::showState() {
    for (int i = 0; i < 2; ++i)
        ShowMemberList(lists_[i], editor_.lists().list(MemberEditor::Side(i)),
                       &ChannelScanListEditor::ItemText);
}

} // namespace hrx
