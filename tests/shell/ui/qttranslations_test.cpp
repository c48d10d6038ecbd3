// Qt's own texts follow the program's language: the standard buttons of a question and the
// context menu of a text field are German or Russian when the program is, and English again
// after English is chosen or where no catalogue is found.

#include "core/services/language.h"
#include "shell/languagechoice.h"
#include "shell/qttranslations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

QStringList questionButtons() {
    QMessageBox box(QMessageBox::Question, u"?"_s, u"?"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
            box.button(QMessageBox::Cancel)->text()};
}

QStringList contextMenuTexts() {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

class QtTranslations : public ::testing::Test {
protected:
    void TearDown() override {
        ApplyLanguage(saved_.index);
        SetLanguageChoice(saved_);
    }

private:
    LanguageChoice saved_ = CurrentLanguage();
};

TEST_F(QtTranslations, QuestionsAndTextFieldsSpeakTheProgramsLanguage) {
    struct Case {
        int language;
        QStringList buttons;
        const char16_t* paste; // the context menu's Paste, without its "&"
    };
    const Case cases[] = {
        {4, {u"&Ja"_s, u"&Nein"_s, u"Abbrechen"_s}, u"Einf\u00fcgen"},
        {5,
         {u"&\u0414\u0430"_s, u"&\u041d\u0435\u0442"_s, u"\u041e\u0442\u043c\u0435\u043d\u0430"_s},
         u"\u0412\u0441\u0442\u0430\u0432\u0438\u0442\u044c"},
        {1, {u"&Yes"_s, u"&No"_s, u"Cancel"_s}, u"Paste"},
    };
    for (const Case& c : cases) {
        ApplyLanguage(c.language);
        EXPECT_EQ(questionButtons(), c.buttons) << c.language;
        const QStringList menu = contextMenuTexts();
        EXPECT_TRUE(menu.contains(QString::fromUtf16(c.paste)))
            << c.language << ": " << menu.join(u", "_s).toStdString();
    }
}

TEST_F(QtTranslations, EveryLanguageButEnglishHasQtsCatalogue) {
    for (int language = 2; language <= 6; ++language)
        EXPECT_TRUE(InstallQtTranslations(language)) << QtCatalogueLocale(language).toStdString();
    EXPECT_FALSE(InstallQtTranslations(1));
}

TEST_F(QtTranslations, AMissingCatalogueLeavesEnglish) {
    ASSERT_TRUE(InstallQtTranslations(4));
    QTemporaryDir empty;
    EXPECT_FALSE(InstallQtTranslations(4, empty.path()));
    EXPECT_EQ(questionButtons(), (QStringList{u"&Yes"_s, u"&No"_s, u"Cancel"_s}));
}

} // namespace
} // namespace hrx
