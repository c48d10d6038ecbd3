#pragma once
// Language texts: every caption and message the user sees is looked up by a numeric key in
// the current language file ("language/<LangFileName>" under DataDir()), falling back to the
// English file when the current one gives nothing.

#include <QString>

#include <functional>

namespace hrx {

// Values longer than this many bytes (in the file's encoding) are cut.
inline constexpr int LanguageTextMaxBytes = 254;

// The text of `key` in `section` of the current language file, or of "english.ini" when the
// current file has no text there; empty when neither has one. Leading blanks are removed.
QString GetLanguageText(const char* section, int key);
QString GetLanguageText(const QString& section, int key);

// The text of `key` in `section` of the current language file only, without the English
// fall-back (the "MSG" and "OPTION" readers), cut to `maxBytes` bytes.
QString ReadLanguageFileText(const char* section, int key, int maxBytes = LanguageTextMaxBytes);

// Sets Program().LangIndex and Program().LangFileName together (1 English, 2 Chinese,
// 3 Traditional Chinese, 4 German, 5 Russian, 6 Spanish); any other index selects English.
void SetLanguage(int langIndex);
// The language file name of a language index ("english.ini" for an unknown index).
QString LanguageFileName(int langIndex);
// Full path of the current language file.
QString LangFilePath();
// Full path of the English language file, the fall-back of every lookup.
QString EnglishLangFilePath();

// Called with the path of every language file a lookup reads; tests use it to see which
// files a lookup consults. Returns the previous hook.
using LanguageFileReadHook = std::function<void(const QString& path)>;
LanguageFileReadHook SetLanguageFileReadHook(LanguageFileReadHook hook);

} // namespace hrx
