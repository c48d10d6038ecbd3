#pragma once
// Qt's own texts (the file dialogs, the standard buttons of a question, the context menu of a
// text field) in the language the program shows, from the translation catalogues Qt ships in
// its translations folder. English needs none; a catalogue that is missing leaves Qt's
// English texts, which is no error.

#include <QString>

namespace hrx {

// The locale name of Qt's catalogue for a language index ("de", "ru", "es", "zh_CN",
// "zh_TW"); empty for English and for an unknown index.
QString QtCatalogueLocale(int langIndex);

// Installs Qt's catalogue of the language in the application, in place of the one installed
// before (none for English). `folder` empty: Qt's own translations folder. True when a
// catalogue of the language is installed now; false without an application object.
bool InstallQtTranslations(int langIndex, const QString& folder = {});

} // namespace hrx
