// The update window over a project of two blocks: the tree, the block fields and the
// start-address box that renames the block's node as it is typed.

#include "tools/update/ui/updatewindow.h"

#include "linktestenv.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

TEST(UpdateWindowView, TreeFieldsAndAddressBox) {
    LinkEnv env;
    UpdateProject& project = WorkingUpdateProject();
    project = UpdateProject{};
    for (const char* name : {"a.bin", "b.bin"}) {
        CdiRecord b;
        b.FileName.set(QString::fromLatin1(name) + QChar(0));
        b.StartAddress = 0x8020000;
        b.Length = 20;
        b.DataOffset = int32_t(project.data.size());
        project.blocks.push_back(b);
        project.data += QByteArray(20, '\x5A');
    }

    UpdateWindow window([] { return true; });
    auto* tree = window.findChild<QTreeWidget*>(u"TreeView1"_s);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), u"New.spi--000000"_s);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(window.findChild<QGroupBox*>(u"Frame1"_s)->isEnabled());
    EXPECT_TRUE(
        window.findChild<QPlainTextEdit*>(u"Text1"_s)->toPlainText().startsWith(u" 5A 5A"_s));

    auto* start = window.findChild<QLineEdit*>(u"Text2_0"_s);
    ASSERT_NE(start, nullptr);
    start->clear();
    for (QChar c : u"0a1fz"_s) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(start, &press);
    }
    EXPECT_EQ(start->text(), u"0A1F"_s);
    EXPECT_EQ(project.blocks[0].StartAddress, 0xA1F);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), u"a.bin--00000A1F"_s);
    project = UpdateProject{};
}
