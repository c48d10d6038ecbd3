#include "languagechoice.h"

#include "core/services/language.h"
#include "helptips.h"

#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

struct LocaleId {
    QLocale::Language language;
    QLocale::Territory territory;
    int lcid;
};

// The locales whose identifier the language choice or the radio text codecs tell apart, and a
// few neighbours that must not be taken for them.
constexpr std::array<LocaleId, 16> LocaleIds{{
    {QLocale::Chinese, QLocale::China, 0x0804},
    {QLocale::Chinese, QLocale::Taiwan, 0x0404},
    {QLocale::Chinese, QLocale::HongKong, 0x0C04},
    {QLocale::Chinese, QLocale::Singapore, 0x1004},
    {QLocale::Chinese, QLocale::Macao, 0x1404},
    {QLocale::German, QLocale::Germany, 0x0407},
    {QLocale::German, QLocale::Switzerland, 0x0807},
    {QLocale::German, QLocale::Austria, 0x0C07},
    {QLocale::Russian, QLocale::Russia, 0x0419},
    {QLocale::Spanish, QLocale::Spain, 0x0C0A},
    {QLocale::Spanish, QLocale::Mexico, 0x080A},
    {QLocale::English, QLocale::UnitedStates, 0x0409},
    {QLocale::English, QLocale::UnitedKingdom, 0x0809},
    {QLocale::French, QLocale::France, 0x040C},
    {QLocale::Italian, QLocale::Italy, 0x0410},
    {QLocale::Japanese, QLocale::Japan, 0x0411},
}};

} // namespace

QString LcidTextForLocale(const QLocale& locale) {
    for (const LocaleId& id : LocaleIds) {
        if (id.language == locale.language() && id.territory == locale.territory())
            return QString::number(id.lcid, 16).toUpper();
    }
    return u"409"_s;
}

int ChooseLanguageIndex(const QString& lcidText, bool isDefaultEdition, const QString& edition) {
    int index = 1;
    if (lcidText == u"804"_s)
        index = 2;
    else if (lcidText == u"404"_s)
        index = 3;
    else if (lcidText == u"407"_s)
        index = 4;
    else if (lcidText == u"419"_s)
        index = 5;
    else if (lcidText == u"C0A"_s)
        index = 6;
    if (!isDefaultEdition) {
        if (edition == u"Soft_English"_s)
            index = 1;
        else if (edition == u"Soft_German"_s)
            index = 4;
        else if (edition == u"Soft_Russian"_s)
            index = 5;
        else if (edition == u"Soft_spanish"_s)
            index = 6;
        else if (edition == u"Soft_TChina"_s)
            index = 3;
    }
    return index;
}

bool IsDefaultEditionLocale(const QString& lcidText) {
    return ChooseLanguageIndex(lcidText, true, {}) == 2; // Chinese
}

void ApplyLanguage(int langIndex) {
    SetLanguage(langIndex);
    HelpTips().HelpTipsOn = LoadHelpTips();
}

QList<int> LanguageChoiceKeys() {
    return {1501, 1502, 1504, 1505, 1506};
}

int LanguageChoiceRow(int langIndex) {
    return langIndex >= 1 && langIndex <= 5 ? langIndex - 1 : -1;
}

int LanguageIndexOfRow(int row) {
    return row >= 0 && row < 5 ? row + 1 : 0;
}

} // namespace hrx
