/*
 * Loads a tree of help texts for the current language and passes the text that fits a window, menu
 * command, tab or control to one replaceable sink function. The file's bytes are decoded, read as
 * a flat run of values and kept as an array of nodes linked by index through FirstChild and
 * NextSibling. SetFormHelpNode picks a window's node and stores it in CurHelpNode; the menu, tab
 * and control functions search below that node, so it has to run before them.
 */
#include "helptips.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"
#include "core/services/paths.h"
#include "core/services/regularfile.h"
#include "core/services/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

HelpTipSink& sink() {
    static HelpTipSink s;
    return s;
}

// Reads the comma- and line-separated values of the file one by one.
class ValueReader {
public:
    explicit ValueReader(QString text) : text_(std::move(text)) {}

    // Gives nothing at the end of the text or on an unclosed quote; an empty field is an empty
    // string. Quoted values may contain commas and line breaks, and whatever stands between the
    // closing quote and the next separator is dropped: "a,b" x,5 yields a,b and then 5.
    std::optional<QString> text() {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
            ++pos_;
        if (pos_ >= text_.size()) return std::nullopt;
        QString value;
        if (text_[pos_] == u'"') {
            const qsizetype end = text_.indexOf(u'"', pos_ + 1);
            if (end < 0) return std::nullopt;
            value = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            while (pos_ < text_.size() && !isSeparator(text_[pos_]))
                ++pos_;
        } else {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && !isSeparator(text_[pos_]))
                ++pos_;
            value = text_.mid(start, pos_ - start).trimmed();
        }
        skipSeparator();
        return value;
    }

    // The value is consumed even when it is not a number, so a failed read cannot be retried as
    // text.
    std::optional<int> number() {
        const auto t = text();
        if (!t) return std::nullopt;
        bool ok = false;
        const int v = t->toInt(&ok);
        if (!ok) return std::nullopt;
        return v;
    }

private:
    static bool isSeparator(QChar c) { return c == u',' || c == u'\n' || c == u'\r'; }

    void skipSeparator() {
        if (pos_ >= text_.size()) return;
        // CR LF counts as one separator; otherwise each such line end would add an empty value and
        // shift all later fields.
        if (text_[pos_] == u'\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
        } else {
            ++pos_;
        }
    }

    QString text_;
    qsizetype pos_ = 0;
};

QString decodeFile(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // The error state is known only after the conversion above has run.
    if (!utf8.hasError()) return text;
    // A help file is in the code page of its language, as the language file beside it.
    return DecodeCodePage(bytes, LanguageFileCodePage(CurrentLanguage().fileName));
}

// The links come from the file and are not checked on loading, so every index is tested here
// before use; an index outside the list ends a chain.
bool validNode(int node) {
    return node >= 0 && node < int(HelpTips().HelpNodes.size());
}

} // namespace

HelpTipStore& HelpTips() {
    static HelpTipStore store;
    return store;
}

QString HelpTipFilePath() {
    QString name = CurrentLanguage().fileName;
    // Removes a three-letter extension but keeps its dot: x.abc becomes x. and then x.HPT.
    name.chop(3);
    return QDir(DataDir()).filePath(u"Help/"_s + name + u"HPT"_s);
}

bool LoadHelpTips() {
    const QString path = HelpTipFilePath();
    if (!QFileInfo::exists(path)) return false;
    return LoadHelpTree(path);
}

bool LoadHelpTree(const QString& path) {
    // A tips file holds some hundred short texts, tens of kilobytes; the bound is generous.
    constexpr qint64 LargestHelpTipsBytes = 8 << 20;
    const RegularFileBytes file = ReadRegularFile(path, LargestHelpTipsBytes);
    if (!file.check) {
        HelpTips().HelpTreeLoaded = false;
        return false;
    }
    return LoadHelpTreeFromBytes(file.bytes);
}

// The text starts with the node count and the number of records, then each record gives its index,
// name, tip and five numbers. With 3 and 2 at the start, three nodes are made and two are filled,
// in any order; the third keeps its defaults.
bool LoadHelpTreeFromBytes(const QByteArray& bytes) {
    HelpTipStore& store = HelpTips();
    store.HelpTreeLoaded = false;
    ValueReader in(decodeFile(bytes));
    const auto count = in.number();
    const auto defined = in.number();
    if (!count || !defined || *count < 1) return false;
    std::vector<HelpNode> nodes(static_cast<size_t>(*count));
    for (int k = 0; k < *defined; ++k) {
        const auto index = in.number();
        if (!index || *index < 0 || *index >= *count) return false;
        HelpNode& n = nodes[size_t(*index)];
        n.NodeIndex = *index;
        const auto name = in.text();
        const auto tip = in.text();
        const auto v3 = in.number();
        const auto next = in.number();
        const auto v5 = in.number();
        const auto child = in.number();
        const auto v7 = in.number();
        if (!name || !tip || !v3 || !next || !v5 || !child || !v7) return false;
        n.NodeName = *name;
        n.TipText = *tip;
        n.Value3 = *v3;
        n.NextSibling = *next;
        n.Value5 = *v5;
        n.FirstChild = *child;
        n.Value7 = *v7;
    }
    // The nodes are replaced only once every record has been read, so a malformed file leaves the
    // former list in place with HelpTreeLoaded false.
    store.HelpNodes = std::move(nodes);
    store.HelpTreeLoaded = true;
    return true;
}

// Searches only the direct children of the parent; the first of several equal names wins, and -1
// means no match or an invalid parent.
int FindHelpNode(int parent, const QString& name) {
    if (!validNode(parent)) return -1;
    const QString key = CutNull(name);
    const auto& nodes = HelpTips().HelpNodes;
    // A chain longer than the node count has returned to a node already visited.
    int node = nodes[size_t(parent)].FirstChild;
    for (size_t steps = 0; validNode(node) && steps < nodes.size(); ++steps) {
        if (CutNull(nodes[size_t(node)].NodeName) == key) return node;
        node = nodes[size_t(node)].NextSibling;
    }
    return -1;
}

// Returns the former sink so that the caller can restore it; an empty sink turns the display off.
HelpTipSink SetHelpTipSink(HelpTipSink s) {
    return std::exchange(sink(), std::move(s));
}

void ShowHelpTip(int node, const QString& caption) {
    if (!HelpTips().HelpTipsOn || node < 0 || !sink()) return;
    // A negative node was dropped above, but an index past the end still reaches the sink, with
    // empty text and false.
    const bool hasText = validNode(node);
    sink()(caption, hasText ? HelpTips().HelpNodes[size_t(node)].TipText : QString(), hasText);
}

// Does not depend on HelpTipsOn, unlike the node tips.
void ShowQuickHelpText(const QString& text) {
    if (sink()) sink()(QString(), text, true);
}

void SetFormHelpNode(const QString& windowName) {
    HelpTipStore& store = HelpTips();
    if (!store.HelpTipsOn) return;
    const auto& nodes = store.HelpNodes;
    // Windows are node 0 and its chain of siblings.
    int node = nodes.empty() ? -1 : 0;
    for (size_t steps = 0; validNode(node) && steps < nodes.size(); ++steps) {
        if (CutNull(nodes[size_t(node)].NodeName) == windowName) {
            store.CurHelpNode = node;
            ShowHelpTip(node, QString());
            return;
        }
        node = nodes[size_t(node)].NextSibling;
    }
    // An unknown window clears the node, which silences the menu, tab and control tips.
    store.CurHelpNode = -1;
}

void ShowMenuHelpTip(const QString& commandName) {
    const HelpTipStore& store = HelpTips();
    if (!store.HelpTipsOn || store.CurHelpNode < 0) return;
    // A command without a node gives -1, which ShowHelpTip ignores.
    ShowHelpTip(FindHelpNode(store.CurHelpNode, commandName), QString());
}

void ShowTabHelpTip(int tabIndex) {
    const HelpTipStore& store = HelpTips();
    if (!store.HelpTipsOn || store.CurHelpNode < 0) return;
    // Tab 2 is looked up as TAB2 below the window's node.
    ShowHelpTip(FindHelpNode(store.CurHelpNode, u"TAB"_s + QString::number(tabIndex)), QString());
}

void ShowControlHelpTip(const QStringList& tagsInnermostFirst) {
    const HelpTipStore& store = HelpTips();
    if (!store.HelpTipsOn || store.CurHelpNode < 0) return;
    QStringList path;
    for (const QString& tag : tagsInnermostFirst) {
        const QString t = CutNull(tag);
        if (t.isEmpty()) continue;
        // A seventh non-empty tag means that no tip is shown; empty tags do not count.
        if (path.size() == 6) return;
        path << t;
    }
    int node = store.CurHelpNode;
    // Walks from the outermost tag inwards: for the tags c, empty, b it finds b below the window
    // and then c below b. One missing step ends the search without a tip, while an empty path
    // shows the window's own tip.
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        node = FindHelpNode(node, path[i]);
        if (node < 0) return;
    }
    ShowHelpTip(node, QString());
}

} // namespace hrx
