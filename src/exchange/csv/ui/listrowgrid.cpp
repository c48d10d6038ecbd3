/*
 * Lays out a button and a path box for each list kind of a form and wires them: a click calls the
 * caller's choose function, and an edit writes the path straight into the form. The boxes come
 * back in a map by kind, which ListRowBox searches.
 */
#include "listrowgrid.h"

#include "shell/ui/pathfield.h"
#include "shell/ui/screenfit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace hrx {

ListRowGrid BuildListRowGrid(QWidget* owner, ListRows& form, const QString& buttonName,
                             const std::function<void(ListKind)>& choose) {
    ListRowGrid g;
    g.frame = new QWidget;
    g.frame->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(g.frame);
    int left = 0, right = 0;
    for (ListKind kind : form.rows()) {
        // Kind 19 lands in columns 0 and 1, kind 20 in columns 2 and 3; each side counts its own
        // rows.
        const bool first = KindNumber(kind) < 20;
        const int column = first ? 0 : 2;
        int& row = first ? left : right;
        auto* button = new QPushButton(form.caption(kind), g.frame);
        button->setObjectName(buttonName + QString::number(KindNumber(kind)));
        auto* box = new PathField(g.frame);
        box->setObjectName(u"TextBox1_%1"_s.arg(KindNumber(kind)));
        // The function is captured by value, as the caller's object may be a temporary.
        QObject::connect(button, &QPushButton::clicked, owner, [choose, kind] { choose(kind); });
        // The form is captured by reference, so it must live as long as the boxes can change.
        QObject::connect(box, &QLineEdit::textChanged, owner,
                         [&form, kind](const QString& text) { form.setPath(kind, text); });
        grid->addWidget(button, row, column);
        grid->addWidget(box, row, column + 1);
        g.boxes[kind] = box;
        ++row;
        if (kind == ListKind::OptionalSettings) {
            auto* label = new QLabel(u"Excluding Key Function"_s, g.frame);
            label->setObjectName(u"lblExcludingKey"_s);
            // The label takes a row of its own under the box, so the counter moves on a second
            // time.
            grid->addWidget(label, row++, column + 1);
        }
    }
    g.scroll = MakeScreenFrame(g.frame, owner);
    return g;
}

QLineEdit* ListRowBox(const std::map<ListKind, QLineEdit*>& boxes, ListKind kind) {
    const auto it = boxes.find(kind);
    return it == boxes.end() ? nullptr : it->second;
}

} // namespace hrx
