#pragma once
// Language texts: every caption and message the user sees is looked up by a numeric key in
// the current language file ("language/<file name>" under DataDir()), falling back to the
// English file when the current one gives nothing.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace hrx {

// Values longer than this many bytes (in the file's encoding) are cut.
inline constexpr int LanguageTextMaxBytes = 254;

// The text of `key` in `section` of the current language file, or of "english.ini" when the
// current file has no text there; empty when neither has one. Leading blanks are removed.
QString GetLanguageText(const char* section, int key);
QString GetLanguageText(const QString& section, int key);
// The texts of `count` keys from `firstKey` on, each as GetLanguageText gives it; the files are
// found once for all of them (a grid's captions).
QStringList GetLanguageTexts(const char* section, int firstKey, int count);
// GetLanguageText as it reads while language `langIndex` (1-6; any other English) is the
// current one: a file written under another language is read with the texts it was written in.
QString GetLanguageTextOf(int langIndex, const QString& section, int key);

// The text of `key` in `section` of the current language file only, without the English
// fall-back (the "MSG" and "OPTION" readers), cut to `maxBytes` bytes.
QString ReadLanguageFileText(const char* section, int key, int maxBytes = LanguageTextMaxBytes);
// The same for a key that is not a number (section "MSG" has keys such as "900C").
QString ReadLanguageFileText(const char* section, const QString& key,
                             int maxBytes = LanguageTextMaxBytes);

// The two sections most captions and messages come from: GetLanguageText("OTHER", key), and
// ReadLanguageFileText("OPTION", key) trimmed.
QString OtherText(int key);
QString OptionText(int key);
// The OTHER texts of the keys, in order.
QStringList OtherTexts(std::initializer_list<int> keys);

// The texts this program shows beyond the keys of the original language files (its own
// messages: a system's reason, a refused file, a failed transfer): section "PROGRAM", from the
// current file, else from "english.ini". They are not cut, and the two characters "\n" in a
// value stand for a line break. Placeholders are "%1", "%2" and so on, for QString::arg.
QString ProgramText(int key);

// The name a spreadsheet's import gives the character set of a code page ("Western Europe
// (Windows-1252)" for CP1252), in the current language; the code page itself for another.
QString CharacterSetName(const QByteArray& codePage);

// The language the shell chose and the system code page that goes with it. There is one per
// process, like an installed translator: the shell sets it at start-up and when the user
// picks another language, and the lookups read it. Nothing on the data path does: readers,
// writers and codecs are handed their code page (TextCoding).
struct LanguageChoice {
    int index = 1; // 1 English, 2 Chinese, 3 Traditional Chinese, 4 German, 5 Russian, 6 Spanish
    QString fileName = QStringLiteral("english.ini");
    // The code page that stands for the system's code page; empty: the language's.
    QByteArray systemCodePage;
};
const LanguageChoice& CurrentLanguage();
// Sets the index and the file name together; any other index selects English.
void SetLanguage(int langIndex);
// Sets the code page that stands for the system's one (empty: the language's).
void SetSystemCodePage(const QByteArray& codePage);
// The whole choice at once (tests put back what they changed).
void SetLanguageChoice(const LanguageChoice& choice);
// The system's code page: the one set, else the language's (LanguageCodePage).
QByteArray SystemCodePageName();
// The language file name of a language index ("english.ini" for an unknown index).
QString LanguageFileName(int langIndex);
// The code page a language file that is not UTF-8 is read in: the system code page of the
// file's own language (Chinese CP936, Traditional Chinese CP950, Russian CP1251, the others
// CP1252), whatever the system's code page is, so that every file reads right on any
// machine; a file of another name is read in the system's code page (SystemCodePageName).
QByteArray LanguageFileCodePage(const QString& fileName);
// The code pages of the shipped language files, each once, in the order of the languages: a
// file from another edition of the program is in one of them.
QList<QByteArray> LanguageCodePages();
// Full path of the current language file.
QString LangFilePath();
// Full path of the English language file, the fall-back of every lookup.
QString EnglishLangFilePath();

// Called with the path of every language file a lookup reads; tests use it to see which
// files a lookup consults. Returns the previous hook.
using LanguageFileReadHook = std::function<void(const QString& path)>;
LanguageFileReadHook SetLanguageFileReadHook(LanguageFileReadHook hook);
// Called with the path of a language file each time its bytes are taken from the disk: once
// per language, and again after the file was written, replaced or removed. Returns the
// previous hook.
LanguageFileReadHook SetLanguageFileLoadHook(LanguageFileReadHook hook);

} // namespace hrx
