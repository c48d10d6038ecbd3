// The shipped language files against the keys the program asks for. english.ini is the
// inventory: the core and shell key tests check that every key the sources ask for (literal
// lookups, and the *Keys() functions that list computed keys) has an English text. Here:
// - no English key is one that nothing asks for: its number stands in the sources, or one of
//   the *Keys() functions lists it, or it lies in a computed range of the table below;
// - every other shipped file has exactly the English keys, section by section, with a text
//   that its code page reads without a fault.
// A failure lists the keys to add or remove, file by file.

#include "core/lists/gridheaders.h"
#include "core/lists/views.h"
#include "core/services/cellformat.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "shell/about.h"
#include "shell/categorytree.h"
#include "shell/extflags.h"
#include "shell/gridcolumns.h"
#include "shell/helptips.h"
#include "shell/languagechoice.h"
#include "shell/listcommands.h"
#include "shell/menutable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

struct Entry {
    QString section; // upper case
    QString key;     // upper case
    QString value;
};

// The keys of a file in file order; a file that is not UTF-8 is read in `codePage`.
std::vector<Entry> readEntries(const QByteArray& bytes, const QByteArray& codePage) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = DecodeCodePage(bytes, codePage);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    std::vector<Entry> entries;
    QString section;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toUpper();
        } else if (const auto eq = line.indexOf(u'='); eq > 0) {
            entries.push_back(
                {section, line.first(eq).trimmed().toUpper(), line.mid(eq + 1).trimmed()});
        }
    }
    return entries;
}

std::vector<Entry> readLanguageFile(const QString& name) {
    QFile file(QStringLiteral(HRX_DATA_DIR "/language/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return readEntries(file.readAll(), LanguageFileCodePage(name));
}

QString id(const Entry& e) {
    return u'[' + e.section + u"] "_s + e.key;
}

// Keys the program computes without naming them and without a *Keys() function: first and
// last key of each range, and the code that computes it.
struct ComputedRange {
    int first;
    int last;
    const char* where;
};
constexpr ComputedRange ComputedRanges[] = {
    {2402, 2410, "scan list editor labels (2402 + i)"},
    {2421, 2423, "scan list editor hold times (2421 + i)"},
    {10800, 10802, "ARC4 key labels (10801 + label)"},
    {20601, 20602, "roaming zone editor labels (20601 + i)"},
    {21610, 21611, "key editor code kinds (21610 + box)"},
    {23310, 23311, "master ID labels (23310 + label)"},
    {29110, 29129, "CSV list kinds (29110 + kind)"},
    {3090, 3097, "CSV import note lines (3090 to 3097)"},
    {291100, 291117, "CSV list kinds (291100 + kind - 20)"},
    {30501, 30505, "picture tool buttons (30501 + button)"},
    {30720, 30723, "talker alias lists (30720 + list)"},
    {31007, 31042, "received APRS log columns (caption key + column)"},
    {31101, 31102, "channel scan-list labels (31101 + i)"},
    {2999715, 2999730, "APRS receive entries"},
    {19900, 19907, "ChannelEditorLanguageKeys (19890 + i)"},
    {20010, 20012, "ChannelEditorLanguageKeys (20010 + i)"},
    {20020, 20039, "ChannelEditorLanguageKeys (20020 + i)"},
    {20150, 20184, "ChannelEditorLanguageKeys (20130 + i)"},
    {20903, 20903, "message editor title (20891 + view)"},
    {30301, 30303, "hot key dialog tabs (30301 + tab)"},
    {30370, 30384, "hot key menu choices (30370 to 30382, 30384)"},
    {60057, 60059, "5Tone answer choices (60057 + k)"},
    {332529, 332536, "APRS receive entry names"},
    {20510, 20516, "digital contact editor labels (20510 + box)"},
    {20541, 20545, "NXDN group-contact editor labels (20541 + index)"},
    {20720, 20722, "NXDN contact editor lists (20720 + list)"},
    {21101, 21103, "NXDN status-message lists (21101 + list)"},
    {23001, 23014, "MDC1200 settings tabs and labels (23001 + tab, 23004 + label)"},
    {30050, 30079, "key function names 1 to 30 (30049 + code)"},
    {30104, 30115, "frequency range boxes (30104 + box)"},
    {39200, 39235, "key function names 31 to 66 (39169 + code)"},
    {39301, 39304, "tone-tip table frames (39300 + table)"},
    {39313, 39316, "tone-tip table rows (39312 + row)"},
    {39400, 39417, "optional settings tabs (39400 + tab)"},
    {201001, 201039, "NXDN settings labels (201001 + box)"},
    {302016, 302022, "option colour rows (302016 to 302022)"},
    {302025, 302032, "option rows of KeyRange(302025, 302032)"},
};

// Every key that a *Keys() function lists.
QSet<int> listedKeys() {
    QSet<int> keys;
    for (const QList<int>& list :
         {GridHeaderKeys(), ViewRowTextKeys(), CellTextKeys(), ListEditCaptionKeys(),
          TreeCaptionKeys(), MenuCaptionKeys(), LanguageChoiceKeys(), AboutLanguageKeys(),
          SwitchFormLanguageKeys()})
        for (int key : list)
            keys.insert(key);
    return keys;
}

// Every number (and key-like token such as "900C") written in the sources.
QSet<QString> sourceTokens() {
    QSet<QString> tokens;
    static const QRegularExpression token(uR"(\b\d[0-9A-Fa-f]{2,7}\b)"_s);
    QDirIterator it(QStringLiteral(HRX_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = token.globalMatch(text); m.hasNext();)
            tokens.insert(m.next().captured().toUpper());
    }
    return tokens;
}

// The editors and the CSV columns fetch their texts through one-line helpers (T(2402),
// Other(20010), Option(60053), Texts({30354, 30355})), and the program's own messages through
// ProgramText(1001) (section PROGRAM), which the core test's scan of direct
// lookups does not see. Field tables of the byte layouts (HRX_FIELD(..., T(200))) are no
// lookups.
TEST(LanguageFiles, EveryKeyPassedToATextHelperHasAnEnglishText) {
    QSet<QString> english;
    for (const Entry& e : readLanguageFile(u"english.ini"_s))
        english.insert(id(e));
    static const QRegularExpression call(
        uR"(\b(T|Other|OtherText|OtherTexts|text|caption|Texts|Option|OptionText|optionText|ProgramText)\(\s*(\{[\d,\s]+\}|\d{3,7})\s*\))"_s);
    static const QRegularExpression number(uR"(\d+)"_s);
    QStringList missing;
    int found = 0;
    QDirIterator it(QStringLiteral(HRX_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (lines[n].contains(u"HRX_FIELD"_s)) continue;
            for (auto m = call.globalMatch(lines[n]); m.hasNext();) {
                const auto c = m.next();
                const QString section =
                    c.captured(1) == u"ProgramText"_s ? u"PROGRAM"_s
                    : c.captured(1).startsWith(u"Option"_s) || c.captured(1) == u"optionText"_s
                        ? u"OPTION"_s
                        : u"OTHER"_s;
                for (auto k = number.globalMatch(c.captured(2)); k.hasNext();) {
                    ++found;
                    const QString key = k.next().captured();
                    if (!english.contains(u'[' + section + u"] "_s + key))
                        missing << u"[%1] %2 (%3:%4)"_s
                                       .arg(section, key,
                                            path.mid(qsizetype(sizeof HRX_SOURCE_DIR)))
                                       .arg(n + 1);
                }
            }
        }
    }
    EXPECT_GT(found, 100); // the scan sees the helpers at all
    EXPECT_TRUE(missing.isEmpty()) << "keys without an English text:\n"
                                   << missing.join(u'\n').toStdString();
}

TEST(LanguageFiles, EveryEnglishKeyIsAskedForSomewhere) {
    const std::vector<Entry> english = readLanguageFile(u"english.ini"_s);
    ASSERT_GT(english.size(), 100u);
    const QSet<QString> tokens = sourceTokens();
    const QSet<int> listed = listedKeys();
    const auto computed = [](int key) {
        for (const ComputedRange& r : ComputedRanges)
            if (key >= r.first && key <= r.last) return true;
        return false;
    };
    QStringList unused;
    for (const Entry& e : english) {
        bool isNumber = false;
        const int key = e.key.toInt(&isNumber);
        if (tokens.contains(e.key) || (isNumber && (listed.contains(key) || computed(key))))
            continue;
        unused << id(e);
    }
    EXPECT_TRUE(unused.isEmpty()) << "english.ini keys nothing asks for:\n"
                                  << unused.join(u'\n').toStdString();
}

TEST(LanguageFiles, EveryShippedFileHasExactlyTheEnglishKeys) {
    const std::vector<Entry> english = readLanguageFile(u"english.ini"_s);
    ASSERT_FALSE(english.empty());
    QSet<QString> englishIds;
    for (const Entry& e : english)
        englishIds.insert(id(e));
    int shipped = 0;
    for (int language = 2; language <= 6; ++language) {
        const QString name = LanguageFileName(language);
        if (!QFile::exists(QStringLiteral(HRX_DATA_DIR "/language/") + name)) continue;
        ++shipped;
        const std::vector<Entry> entries = readLanguageFile(name);
        QSet<QString> ids;
        QStringList extra, bad, missing;
        for (const Entry& e : entries) {
            ids.insert(id(e));
            if (!englishIds.contains(id(e))) extra << id(e);
            // An empty text falls back to English in [OTHER] only; a U+FFFD is a byte the
            // code page cannot read.
            if (e.value.isEmpty() || e.value.contains(QChar(0xFFFD))) bad << id(e);
        }
        for (const Entry& e : english)
            if (!ids.contains(id(e))) missing << id(e);
        EXPECT_TRUE(missing.isEmpty() && extra.isEmpty() && bad.isEmpty())
            << name.toStdString() << "\n  missing: " << missing.join(u", "_s).toStdString()
            << "\n  not in english.ini: " << extra.join(u", "_s).toStdString()
            << "\n  empty or unreadable: " << bad.join(u", "_s).toStdString();
    }
    // The languages offered are shipped; an absent file would fall back to English unseen.
    EXPECT_EQ(shipped, 5);
}

// Each help file loads in its language's code page and has the English file's nodes, so a
// window shows a tip in every language that it shows in English.
TEST(LanguageFiles, EveryHelpFileHasTheEnglishNodes) {
    const LanguageChoice saved = CurrentLanguage();
    const auto load = [](int language) {
        SetLanguage(language);
        QString name = LanguageFileName(language);
        name.chop(3);
        EXPECT_TRUE(LoadHelpTree(QStringLiteral(HRX_DATA_DIR "/Help/") + name + u"HPT"_s))
            << name.toStdString();
        return HelpTips().HelpNodes;
    };
    const auto english = load(1);
    ASSERT_GT(english.size(), 1u);
    EXPECT_GE(FindHelpNode(0, u"ListChannel"_s), 0);
    for (int language = 2; language <= 6; ++language) {
        const auto nodes = load(language);
        ASSERT_EQ(nodes.size(), english.size()) << language;
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i].NodeName, english[i].NodeName) << language << " node " << i;
            EXPECT_EQ(nodes[i].NextSibling, english[i].NextSibling) << language << " node " << i;
            EXPECT_EQ(nodes[i].FirstChild, english[i].FirstChild) << language << " node " << i;
            EXPECT_FALSE(nodes[i].TipText.isEmpty() || nodes[i].TipText.contains(QChar(0xFFFD)))
                << language << " node " << i;
        }
    }
    SetLanguageChoice(saved);
    HelpTips() = HelpTipStore();
}

// The quick-help pane shows the tip of the list on screen: every view's grid and the two
// list groups of the tree have a tip under the main window (in every language, by the test
// above).
TEST(LanguageFiles, EveryViewAndListGroupHasATip) {
    const LanguageChoice saved = CurrentLanguage();
    SetLanguage(1);
    ASSERT_TRUE(LoadHelpTree(QStringLiteral(HRX_DATA_DIR "/Help/english.HPT")));
    QStringList tags;
    for (int view = 0; view < ViewCount; ++view)
        tags << ViewHelpTag(view);
    tags << ClassifyNodeClick(u"N40"_s).helpTag << ClassifyNodeClick(u"N41"_s).helpTag;
    QStringList missing;
    for (const QString& tag : tags) {
        const int node = FindHelpNode(0, tag);
        if (node < 0 || HelpTips().HelpNodes[size_t(node)].TipText.isEmpty()) missing << tag;
    }
    EXPECT_TRUE(missing.isEmpty()) << "no tip for: " << missing.join(u", "_s).toStdString();
    SetLanguageChoice(saved);
    HelpTips() = HelpTipStore();
}

// The pages of received contacts are no list the radio calls: their tips say what they hold,
// and the contact lists' tips do not.
TEST(LanguageFiles, TheReceivedContactPagesHaveTheirOwnTip) {
    const LanguageChoice saved = CurrentLanguage();
    SetLanguage(1);
    ASSERT_TRUE(LoadHelpTree(QStringLiteral(HRX_DATA_DIR "/Help/english.HPT")));
    const auto tipOf = [](View view) {
        const int node = FindHelpNode(0, ViewHelpTag(ViewNumber(view)));
        return node < 0 ? QString() : HelpTips().HelpNodes[size_t(node)].TipText;
    };
    for (const auto& [view, received] :
         {std::pair{View::RxContacts, true}, std::pair{View::NxdnRxContacts, true},
          std::pair{View::Contacts, false}, std::pair{View::NxdnContacts, false}}) {
        const QString tip = tipOf(view);
        EXPECT_EQ(tip.contains(u"received contacts"_s), received) << tip.toStdString();
        EXPECT_EQ(tip.contains(u"page"_s), received) << tip.toStdString();
    }
    SetLanguageChoice(saved);
    HelpTips() = HelpTipStore();
}

} // namespace
} // namespace hrx
