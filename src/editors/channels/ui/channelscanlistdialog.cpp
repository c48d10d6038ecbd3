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
    std::array<QLabel*, 2> labels{};
    for (int i = 0; i < 2; ++i) {
        lists_[i] = MakeMemberListView(this, u"ListView1_%1"_s.arg(i), QString(), false);
        connect(lists_[i], &QTreeWidget::itemSelectionChanged, this, [this, i] {
            const ViewSelection s = ReadMemberSelection(lists_[i]);
            editor_.select(MemberEditor::Side(i), s.rows, s.current);
        });
        labels[i] = new QLabel(GetLanguageText("OTHER", 31101 + i), this);
        labels[i]->setObjectName(u"Label3_%1"_s.arg(i));
    }
    QPushButton* in = MakeEditorButton(u">>"_s, u"CommandIn"_s, this);
    QPushButton* out = MakeEditorButton(u"<<"_s, u"CommandOut"_s, this);
    connect(in, &QPushButton::clicked, this, [this] { act([this] { editor_.in(); }); });
    connect(out, &QPushButton::clicked, this, [this] { act([this] { editor_.out(); }); });
    PlaceListPair(grid, 0, labels, {lists_[0], lists_[1]}, in, out);
    const OrderButtons order =
        MakeOrderButtons(this, [this](int i) { act([&] { editor_.order(i); }); });
    order.available->insertWidget(0, new QLabel(u"Order By"_s, this));
    order.members->insertWidget(0, new QLabel(u"Order By"_s, this));
    grid->addLayout(order.available, 2, 0);
    grid->addLayout(order.members, 2, 2);

    QPushButton* ok = MakeEditorButton(QString(), u"CommandOK"_s, this);
    QPushButton* cancel = MakeEditorButton(QString(), u"CommandCancel"_s, this);
    connect(ok, &QPushButton::clicked, this, [this] {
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
