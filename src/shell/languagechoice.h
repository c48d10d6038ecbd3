#pragma once
// Choosing the user-interface language: at start from the system locale and the edition
// text, later in the language dialog. The choice is never stored; every start chooses again.

#include <QList>
#include <QLocale>
#include <QString>

namespace hrx {

// The locale identifier of a locale as upper-case hexadecimal text without leading zeros
// ("804", "C0A"); "409" for a locale the table does not know.
QString LcidTextForLocale(const QLocale& locale);

// The language index (1-6) for a system locale identifier text and the edition: only the
// exact identifiers "804", "404", "407", "419" and "C0A" choose a language other than
// English, and an edition other than the default one may fix the language instead.
int ChooseLanguageIndex(const QString& lcidText, bool isDefaultEdition, const QString& edition);

// Whether a system without an edition file counts as the default edition: true exactly
// when its locale chooses Chinese (the default edition's language).
bool IsDefaultEditionLocale(const QString& lcidText);

// Sets the language (the language service's CurrentLanguage()), loads its help tips into
// HelpTips().HelpTipsOn and installs Qt's own texts of that language (InstallQtTranslations).
void ApplyLanguage(int langIndex);

// The language dialog: the rows it offers (English, Chinese, Traditional Chinese, German,
// Russian; Spanish only through the start-up choice) as their text keys.
QList<int> LanguageChoiceKeys();
// The row the dialog shows selected for a language index; -1 when the language has no row.
int LanguageChoiceRow(int langIndex);
// The language index of a chosen row (row + 1; 0 when none is chosen, which selects English).
int LanguageIndexOfRow(int row);

} // namespace hrx
