// The program's message boxes on the screen: a text too tall for the screen's available area
// scrolls inside a box that fits it, its buttons within reach; a short text is a plain box.

#include "shell/ui/messagebox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

TEST(MessageBoxes, ATextTallerThanTheScreenScrollsInABoxThatFits) {
    // The report of a list set of every kind: a line for each of its 38 files, and more.
    QStringList report{u"Import Complete!"_s, u"Imported:"_s};
    for (int kind = 0; kind < 76; ++kind)
        report << u"List %1: /home/user/radio/exports/set/List%1.CSV, rows read: 250"_s.arg(kind);
    struct Case {
        const char* what;
        QString text;
        bool scrolls;
    };
    const Case cases[] = {
        {"a short text", u"File saved."_s, false},
        {"a long report", report.join(u"\r\n"_s), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QMessageBox> box(
            NewMessageBox(QMessageBox::Information, c.text, QMessageBox::Ok, nullptr));
        box->show();
        QCoreApplication::processEvents();
        const QRect area = box->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(box->frameGeometry()))
            << box->frameGeometry().height() << " in " << area.height();
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(area.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        const auto* frame = box->findChild<QScrollArea*>(u"messageTextFrame"_s);
        EXPECT_EQ(frame != nullptr, c.scrolls);
        if (frame) {
            // The whole text is there to scroll through.
            const auto* text = qobject_cast<const QLabel*>(frame->widget());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), c.text);
            EXPECT_GT(text->height(), frame->viewport()->height());
        }
    }
}

} // namespace
} // namespace hrx::test
