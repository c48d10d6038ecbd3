// The update window over a project of two blocks: the tree, the block fields and the
// start-address box that renames the block's node as it is typed; its texts in the language
// of the program and its controls' focus tips.

#include "tools/update/ui/updatewindow.h"

#include "../../../shell/windowlinkenv.h"
#include "../../shippedtips.h"
#include "../updatetestenv.h"

#include "core/services/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

TEST(UpdateWindowView, TreeFieldsAndAddressBox) {
    WindowLinkEnv env;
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

namespace {

// The language files of the program, for the test's lifetime (the link's test folder has
// only the messages of the link).
class ShippedLanguage {
public:
    explicit ShippedLanguage(int langIndex) : saved_(CurrentLanguage()) {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        SetLanguage(langIndex);
    }
    ~ShippedLanguage() { SetLanguageChoice(saved_); }
    ShippedLanguage(const ShippedLanguage&) = delete;
    ShippedLanguage& operator=(const ShippedLanguage&) = delete;

private:
    LanguageChoice saved_;
};

bool HasChinese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0xFFEF) return true;
    return false;
}

// Every text the window shows: its caption, the buttons, labels, frames and radio buttons.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QLabel* l : window.findChildren<QLabel*>())
        texts << l->text();
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        texts << g->title();
    return texts;
}

} // namespace

// The texts that had a fixed Chinese form come from the language file: English on an English
// system, and in the Chinese file as they stood.
TEST(UpdateWindowView, TextsFollowTheLanguage) {
    WindowLinkEnv env;
    WorkingUpdateProject() = UpdateProject{};
    {
        ShippedLanguage english(1);
        UpdateWindow window([] { return true; });
        DeleteBlockDialog dialog;
        for (const QWidget* w :
             {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(&dialog)})
            for (const QString& text : ShownTexts(*w))
                EXPECT_FALSE(HasChinese(text)) << text.toStdString();
        EXPECT_EQ(window.findChild<QPushButton*>(u"CommandSaveSet"_s)->text(),
                  u"&Save Update File"_s);
        EXPECT_EQ(window.findChild<QGroupBox*>(u"Frame1"_s)->title(), u"Code Details"_s);
        EXPECT_EQ(dialog.windowTitle(), u"Delete Block File"_s);
    }
    {
        ShippedLanguage chinese(2);
        UpdateWindow window([] { return true; });
        const QStringList texts = ShownTexts(window);
        for (const char16_t* text :
             {u"保存设定(&S)", u"添加块文件(&A)", u"删除块文件(&D)", u"输出BIN(&B)", u"读出(&R)",
              u"代码详细信息", u"存储起始地址", u"代码长度", u"数据", u"指令", u"不加密"})
            EXPECT_TRUE(texts.contains(QString::fromUtf16(text)))
                << QString::fromUtf16(text).toStdString();
        DeleteBlockDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), u"删除块文件"_s);
    }
}

// The controls show their quick-help tips, from the window's own node, when they take the
// focus.
TEST(UpdateWindowView, ControlsShowTheirTipsOnFocus) {
    WindowLinkEnv env;
    WorkingUpdateProject() = UpdateProject{};
    ShippedTips tips;
    ASSERT_TRUE(tips.loaded);
    UpdateWindow window([] { return true; });
    EXPECT_EQ(ShippedTips::currentWindow(), u"FrmUpdate"_s);
    const std::pair<const char16_t*, const char16_t*> controls[] = {
        {u"Combo1", u"UpdatePort"},
        {u"Combo2", u"UpdateSpeed"},
        {u"Check2", u"Duplex"},
        {u"CommandOpenSave", u"OpenUpdateFile"},
        {u"CommandSaveSet", u"SaveUpdateFile"},
        {u"CommandAddBLock", u"AddBlockFile"},
        {u"CommandDelBolck", u"DeleteBlockFile"},
        {u"Command_Bin", u"OutputBin"},
        {u"CommandRead", u"ReadUpdate"},
        {u"CommandWrite", u"WriteUpdate"},
        {u"CommandExit", u"ExitUpdate"},
        {u"TreeView1", u"UpdateBlocks"},
        {u"Text2_0", u"BlockStartAddress"}};
    for (const auto& [name, tag] : controls) {
        auto* control = window.findChild<QWidget*>(QString::fromUtf16(name));
        ASSERT_NE(control, nullptr) << QString::fromUtf16(name).toStdString();
        const QString tip = ShippedTips::tipOf(QString::fromUtf16(tag));
        ASSERT_FALSE(tip.isEmpty()) << QString::fromUtf16(tag).toStdString();
        tips.shown.clear();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(control, &in);
        EXPECT_EQ(tips.shown, QStringList{tip}) << QString::fromUtf16(name).toStdString();
    }
}

// With HRX_SCREENSHOT_DIR set (under a real display server such as Xvfb), the window over a
// project of two blocks is saved there in English.
TEST(UpdateWindowView, ScreenshotInEnglish) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    WindowLinkEnv env;
    ShippedLanguage english(1);
    UpdateProject& project = WorkingUpdateProject();
    project = UpdateProject{};
    project.header.ModelText.set(u"HRX-5N3"_s);
    project.header.VersionText.set(u"V101"_s);
    const std::pair<const char*, int32_t> blocks[] = {{"main.bin", 0x8020000},
                                                      {"logo.bmp", 0x8060000}};
    for (const auto& [name, address] : blocks) {
        CdiRecord b;
        b.FileName.set(QString::fromLatin1(name) + QChar(0));
        b.StartAddress = address;
        b.Length = 64;
        b.DataOffset = int32_t(project.data.size());
        project.blocks.push_back(b);
        project.data += Counting(64, 0x10);
    }
    UpdateWindow window([] { return true; });
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(dir).filePath(u"updatewindow-english.png"_s)));
    project = UpdateProject{};
}
