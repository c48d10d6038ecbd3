#include "roamzoneeditordialog.h"

#include "listeditorwidgets.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/memberlistview.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

RoamZoneEditorDialog::RoamZoneEditorDialog(Codeplug& cp, const EditorContext& context,
                                           QWidget* parent)
    : RecordDialog(parent, u"Frm_X_RomaZone"_s, cp, context) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* nameLabel = new QLabel(GetLanguageText("OTHER", 20610), page);
    nameLabel->setObjectName(u"Label1_0"_s);
    name_ = MakeNameBox(page, u"TextBox1_0"_s, u"RoamingZoneName"_s, this);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.editName(text);
        ShowBoxText(name_, editor_.name());
    });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    column->addLayout(nameRow);

    auto* grid = new QGridLayout;
    std::array<QLabel*, 2> labels{};
    for (int i = 0; i < 2; ++i) {
        lists_[i] = MakeMemberListView(page, u"ListView1_%1"_s.arg(i), QString(), i == 0);
        lists_[i]->installEventFilter(this);
        connect(lists_[i], &QTreeWidget::itemSelectionChanged, this, [this, i] {
            const ViewSelection s = ReadMemberSelection(lists_[i]);
            editor_.select(MemberEditor::Side(i), s.rows, s.current);
        });
        labels[i] = new QLabel(GetLanguageText("OTHER", 20601 + i), page);
        labels[i]->setObjectName(u"Label3_%1"_s.arg(i));
    }
    QPushButton* in = MakeEditorButton(u">>"_s, u"CommandIn"_s, page);
    QPushButton* out = MakeEditorButton(u"<<"_s, u"CommandOut"_s, page);
    connect(in, &QPushButton::clicked, this, [this] { act([this] { editor_.in(); }); });
    connect(out, &QPushButton::clicked, this, [this] { act([this] { editor_.out(); }); });
    PlaceListPair(grid, 0, labels, {lists_[0], lists_[1]}, in, out);
    const OrderButtons order =
        MakeOrderButtons(page, [this](int i) { act([&] { editor_.order(i); }); });
    auto* orderBy = new QLabel(u"Order By"_s, page);
    orderBy->setObjectName(u"Label5"_s);
    order.available->insertWidget(0, orderBy);
    auto* memberOrderBy = new QLabel(u"Order By"_s, page);
    memberOrderBy->setObjectName(u"Label4"_s);
    order.members->insertWidget(0, memberOrderBy);
    grid->addLayout(order.available, 2, 0);
    grid->addLayout(order.members, 2, 2);
    column->addLayout(grid, 1);

    placePage(page);
    SetFormFont(this);
    SetFormHelpNode(objectName());
    SetOKCancelCaptions(this);
    editor_.load();
    showState();
    resize(680, 520);
}

void RoamZoneEditorDialog::showState() {
    setWindowTitle(editor_.title());
    ShowBoxText(name_, editor_.name());
    for (int i = 0; i < 2; ++i)
        ShowMemberList(lists_[i], editor_.members().list(MemberEditor::Side(i)));
    showNavigation();
}

void RoamZoneEditorDialog::save(SaveAction action) {
    const int left = editor_.row();
    if (FinishSave(this, RoamZoneView, left, editor_.save(action))) showState();
}

bool RoamZoneEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == name_) {
            editor_.focusName();
            ShowBoxText(name_, editor_.name());
            QMetaObject::invokeMethod(name_, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        if (auto* w = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(w);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx
