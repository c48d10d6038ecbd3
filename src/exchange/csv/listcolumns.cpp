/*
 * Assembles the column tables of the list kinds and supplies the small builders they are made
 * from. Captions and conditions are stored as callables, so one table serves any language and
 * settings passed in later. The layouts are collected on the first lookup and shared from then on.
 */
#include "listcolumns.h"

#include "core/records/fixedtext.h"
#include "core/services/convert.h"
#include "core/services/language.h"

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace columns {

Caption Other(int key) {
    return [key](ListTexts& t) { return t.other(key); };
}
Caption Option(int key) {
    return [key](ListTexts& t) { return t.option(key); };
}
Caption Fixed(const QString& text) {
    return [text](ListTexts&) { return text; };
}
Caption Joined(Caption a, Caption b, const QString& glue) {
    return [a, b, glue](ListTexts& t) { return a(t) + glue + b(t); };
}

std::function<bool(const CsvSettings&)> SameNameColumn() {
    return [](const CsvSettings& s) { return s.sameName; };
}
std::function<bool(const CsvSettings&)> SwitchColumn(int flag) {
    return [flag](const CsvSettings& s) { return s.extendedFlags[size_t(flag)] != 0; };
}

ListColumn RowNumber(Caption caption) {
    return {-1, std::move(caption), [](const RowSource& s) { return Dec(s.index + 1); }};
}

// The sum is computed as int and cannot wrap; the check keeps the printed number within 16 bits:
// 32766 gives "32767", 32767 throws.
QString PlusOne16(int16_t v) {
    if (v == std::numeric_limits<int16_t>::max()) throw RowError(ProgramText(3059).toStdString());
    return QString::number(v + 1);
}

QString Pattern(double v, int decimals, int integerDigits) {
    // Format the magnitude so that padding zeros land behind the sign: -5.25 with two decimals and
    // two integer digits gives "-05.25".
    QString s = FormatFixed(v < 0 ? -v : v, decimals);
    const qsizetype point = decimals > 0 ? s.indexOf(u'.') : s.size();
    if (point < integerDigits) s.prepend(QString(integerDigits - point, u'0'));
    return v < 0 ? u"-"_s + s : s;
}

QString Members(int count, int capacity, const std::function<QString(int)>& text) {
    // Checked before the first call of text, which may index a table of capacity entries.
    if (count > capacity) throw RowError(ProgramText(3060).toStdString());
    QString out;
    for (int m = 0; m < count; ++m) {
        if (m > 0) out += u'|';
        out += text(m);
    }
    return out;
}

ListLayout Layout(ListKind kind, std::vector<ListColumn> cols) {
    int next = 0;
    // Optional columns use up a number too. The row-number column must come first among those
    // without an id to get 0.
    for (ListColumn& c : cols)
        if (c.id < 0) c.id = next++;
    ListLayout layout;
    layout.kind = kind;
    layout.columns = std::move(cols);
    return layout;
}

} // namespace columns

namespace {

std::array<ListLayout, ListKindCount> buildLayouts() {
    using namespace columns;
    std::array<ListLayout, ListKindCount> all;
    std::vector<ListLayout> layouts;
    layouts.push_back(ChannelLayout());
    // Each group is copied because the elements of a braced list are const and could not be moved
    // from.
    for (auto group : {ListsLayouts(), SignallingLayouts(), NxdnLayouts(), SmallListsLayouts(),
                       SettingsLayouts()})
        for (ListLayout& l : group)
            layouts.push_back(std::move(l));
    for (ListLayout& l : layouts)
        all[size_t(KindNumber(l.kind))] = std::move(l);
    return all;
}

} // namespace

const ListLayout& GetListLayout(ListKind kind) {
    static const std::array<ListLayout, ListKindCount> layouts = buildLayouts();
    return layouts[size_t(KindNumber(kind))];
}

} // namespace hrx
