/*
 * Turns a system locale into a language index and puts an index into effect. The locale becomes a
 * short hexadecimal text, one table maps that text to an index, and a second table lets the
 * edition replace it. ApplyLanguage then sets the language, the help tips and Qt's own texts in an
 * order that matters. The row functions at the end convert between an index and a dialog row and
 * touch no state.
 */
#include "languagechoice.h"

#include "core/services/language.h"
#include "helptips.h"
#include "qttranslations.h"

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

// The language index a system locale identifier chooses, and the one a language edition of
// the program forces; anything else keeps what it had.
struct LanguageKey {
    QStringView key;
    int index;
};

// The whole text must match, so "1004" (Singapore) or "807" (Switzerland) finds no entry and ends
// up as English.
constexpr std::array<LanguageKey, 5> LcidLanguages{{
    {u"804", 2},
    {u"404", 3},
    {u"407", 4},
    {u"419", 5},
    {u"C0A", 6},
}};

constexpr std::array<LanguageKey, 5> EditionLanguages{{
    {u"Soft_English", 1},
    {u"Soft_German", 4},
    {u"Soft_Russian", 5},
    {u"Soft_spanish", 6},
    {u"Soft_TChina", 3},
}};

template <std::size_t N>
int LanguageIndexFor(const std::array<LanguageKey, N>& keys, const QString& text, int otherwise) {
    for (const LanguageKey& k : keys)
        if (text == k.key) return k.index;
    return otherwise;
}

} // namespace

QString LcidTextForLocale(const QLocale& locale) {
    for (const LocaleId& id : LocaleIds) {
        // Language and territory must both match: German in Luxembourg is not in the table and
        // yields "409".
        if (id.language == locale.language() && id.territory == locale.territory())
            return QString::number(id.lcid, 16).toUpper();
    }
    return u"409"_s;
}

int ChooseLanguageIndex(const QString& lcidText, bool isDefaultEdition, const QString& edition) {
    int index = LanguageIndexFor(LcidLanguages, lcidText, 1);
    // The index found so far is the fallback: "419" gives 5, "Soft_German" turns it into 4, and an
    // unlisted edition leaves 5.
    if (!isDefaultEdition) index = LanguageIndexFor(EditionLanguages, edition, index);
    return index;
}

bool IsDefaultEditionLocale(const QString& lcidText) {
    return ChooseLanguageIndex(lcidText, true, {}) == 2; // Chinese
}

void ApplyLanguage(int langIndex) {
    SetLanguage(langIndex);
    // The tip file is that of the current language, so SetLanguage must run first. A failed load
    // switches the tips off.
    HelpTips().HelpTipsOn = LoadHelpTips();
    InstallQtTranslations(CurrentLanguage().index);
}

QList<int> LanguageChoiceKeys() {
    return {1501, 1502, 1504, 1505, 1506};
}

int LanguageChoiceRow(int langIndex) {
    // Index 4 gives row 3; index 6 has no row and gives -1.
    return langIndex >= 1 && langIndex <= 5 ? langIndex - 1 : -1;
}

int LanguageIndexOfRow(int row) {
    return row >= 0 && row < 5 ? row + 1 : 0;
}

} // namespace hrx
