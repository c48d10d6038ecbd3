// The captions the import accepts and the column ids they get: the numbering the field
// conversions switch on. Most kinds take the export's captions in the export's order (the id
// is the column's position, plus one where a kind has no row-number column); the channels,
// zones, scan lists and hot keys number some columns otherwise, the contacts also accept
// their language captions, and the group lists have a wider layout of their own.

#include "listcolumns.h"

#include "core/records/fixedtext.h"
#include "core/records/settings.h"

#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using columns::Caption;
using columns::Fixed;
using columns::Joined;
using columns::Other;

struct ImportCaption {
    int id;
    Caption caption;
};
using ImportCaptions = std::vector<ImportCaption>;

// The export's columns from position `from` on, numbered from `firstId`.
void addExported(ImportCaptions& out, ListKind kind, int from, int firstId) {
    const auto& cols = GetListLayout(kind).columns;
    for (size_t p = size_t(from); p < cols.size(); ++p) {
        const ListColumn& c = cols[p];
        const QString suffix = c.captionSuffix;
        Caption caption = suffix.isEmpty() ? c.caption : Caption([c](ListTexts& t) {
            return c.caption(t) + c.captionSuffix;
        });
        out.push_back({firstId + int(p) - from, std::move(caption)});
    }
}

// Ids `first` onwards for the keys `key` onwards.
void addKeys(ImportCaptions& out, int first, int last, int key) {
    for (int id = first; id <= last; ++id)
        out.push_back({id, Other(key + id - first)});
}

ImportCaptions channels() {
    ImportCaptions c{{0, Other(10000)}, {1, Other(20001)}, {2, Other(20010)}, {3, Other(10002)}};
    addKeys(c, 4, 10, 20020);
    c.push_back({11, Joined(Other(20027), Other(20081), u"/"_s)});
    addKeys(c, 12, 21, 20028);
    addKeys(c, 22, 25, 20040);
    c.push_back({26, Other(20039)});
    addKeys(c, 27, 30, 20045);
    c.push_back({31, Other(20002)});
    c.push_back({32, Joined(Other(20025), Other(20510))});
    c.push_back({33, Other(20150)});
    c.push_back({34, Joined(Other(20025), Other(20521))});
    c.push_back({35, Other(20049)});
    c.push_back({36, Other(19900)});
    c.push_back({37, Other(20044)});
    addKeys(c, 38, 41, 20151);
    c.push_back({42, Other(20012)});
    c.push_back({43, Other(20155)});
    c.push_back({44, Other(19901)});
    c.push_back({45, Other(20156)});
    c.push_back({46, Other(20157)});
    c.push_back({47, Other(19902)});
    c.push_back({48, Other(20162)});
    c.push_back({49, Other(20163)});
    addKeys(c, 50, 52, 19903);
    // The fixed names, "AnaAprsTxPath" to "txcc": the export's last 25 columns.
    const int names = int(GetListLayout(ListKind::Channels).columns.size()) - 25;
    addExported(c, ListKind::Channels, names, 53);
    return c;
}

// A channel reference of a zone or scan list with its RX and TX companions.
ImportCaption rx(int id, int key) {
    return {id, Joined(Other(key), Other(99014))};
}
ImportCaption tx(int id, int key) {
    return {id, Joined(Other(key), Other(99015))};
}

ImportCaptions zoneListCaptions() {
    return {{0, Other(10200)}, {1, Other(20211)}, {2, Other(20202)}, {3, Other(20221)},
            {4, Other(20222)}, rx(5, 20202),      tx(6, 20202),      rx(7, 20221),
            tx(8, 20221),      rx(9, 20222),      tx(10, 20222),     {11, Fixed(u"Zone Hide"_s)}};
}

ImportCaptions scanListCaptions() {
    ImportCaptions c{{0, Other(10300)}, {1, Other(20301)}, {2, Other(20303)}};
    addKeys(c, 3, 11, 2402);
    for (const ImportCaption& x :
         {rx(12, 20303), tx(13, 20303), rx(14, 2404), tx(15, 2404), rx(16, 2405), tx(17, 2405)})
        c.push_back(x);
    return c;
}

ImportCaptions hotKeyCaptions() {
    ImportCaptions c;
    addKeys(c, 0, 6, 30330);
    c.push_back({7, Joined(Other(30334), Other(20521))});
    c.push_back({8, Joined(Other(30334), Other(20510))});
    return c;
}

// Kinds 5 and 15: the language captions first, then the export's (with its fixed names).
ImportCaptions contactCaptions(ListKind kind) {
    ImportCaptions c;
    int id = 0;
    for (int key : {10500, 10501, 10506, 10503, 10504, 10507, 10508, 10509, 10505, 10502})
        c.push_back({id++, Other(key)});
    addExported(c, kind, 0, 0);
    return c;
}

// The group lists of the wider layout: up to 14 members, each a name column and (under
// SameName) an ID column.
ImportCaptions wideGroupLists() {
    ImportCaptions c{{0, Other(11500)}, {1, Other(11501)}};
    for (int n = 1; n <= 14; ++n) {
        const QString number = QString::number(n);
        const Caption joined = [number](ListTexts& t) { return t.other(11516) + number; };
        const Caption spaced = [number](ListTexts& t) { return t.other(11516) + u' ' + number; };
        c.push_back({n + 1, joined});
        c.push_back({n + 1, spaced});
        c.push_back({n + 15, Joined(joined, Other(20510))});
        c.push_back({n + 15, Joined(spaced, Other(20510))});
    }
    return c;
}

ImportCaptions buildCaptions(ListKind kind) {
    switch (kind) {
    case ListKind::Channels:
        return channels();
    case ListKind::Zones:
        return zoneListCaptions();
    case ListKind::ScanLists:
        return scanListCaptions();
    case ListKind::HotKeys:
        return hotKeyCaptions();
    case ListKind::Contacts:
    case ListKind::RxContacts:
        return contactCaptions(kind);
    default: {
        // The export's "No" of the encryption codes holds the row number: rows are placed by
        // it, as by their order.
        ImportCaptions c;
        addExported(c, kind, 0, HasRowNumberColumn(kind) ? 0 : 1);
        return c;
    }
    }
}

const ImportCaptions& importCaptions(ListKind kind, bool wideGroupLayout) {
    static const ImportCaptions wide = wideGroupLists();
    static const std::array<ImportCaptions, ListKindCount> all = [] {
        std::array<ImportCaptions, ListKindCount> a;
        for (int k = 0; k < ListKindCount; ++k)
            a[size_t(k)] = buildCaptions(ListKind(k));
        return a;
    }();
    const bool groups = kind == ListKind::GroupLists || kind == ListKind::NxdnGroupLists;
    return groups && wideGroupLayout ? wide : all[size_t(KindNumber(kind))];
}

} // namespace

ListColumnIds::ListColumnIds(ListKind kind, ListTexts& texts, bool wideGroupLayout) {
    for (const ImportCaption& c : importCaptions(kind, wideGroupLayout)) {
        // An empty header field names nothing, even where a language text is missing.
        const QString caption = TrimNull(c.caption(texts));
        if (!caption.isEmpty() && !ids_.contains(caption)) ids_.insert(caption, c.id);
    }
}

int ListColumnIds::of(const QString& caption) const {
    return ids_.value(TrimNull(caption), -1);
}

int GetListColumnId(ListKind kind, const QString& caption, ListTexts& texts, bool wideGroupLayout) {
    return ListColumnIds(kind, texts, wideGroupLayout).of(caption);
}

int GetListColumnId(ListKind kind, const QString& caption) {
    ListTexts texts;
    return GetListColumnId(kind, caption, texts, false);
}

int GetListColumnMapSize(ListKind kind, bool sameName, bool wideGroupLayout) {
    // The header fields considered per kind: without SameName, then with it where it differs.
    // The encryption codes take one more than their two data columns, so that the ID column
    // the export writes after the key is read as well.
    static constexpr std::array<std::array<int, 2>, ListKindCount> sizes{{
        {76, 77}, {3, 3}, {6, 12},  {12, 18},   {3, 3},   {10, 10},   {2, 2},   {4, 4},
        {3, 4},   {5, 5}, {4, 4},   {2, 2},     {3, 3},   {2, 2},     {8, 9},   {10, 10},
        {2, 2},   {6, 6}, {3, 3},   {177, 177}, {12, 12}, {199, 199}, {50, 50}, {3, 3},
        {5, 5},   {3, 4}, {10, 10}, {3, 3},     {3, 3},   {2, 2},     {5, 5},   {10, 10},
        {2, 2},   {1, 1}, {43, 43}, {7, 7},     {7, 7},   {3, 3},
    }};
    const bool groups = kind == ListKind::GroupLists || kind == ListKind::NxdnGroupLists;
    if (groups && wideGroupLayout) return sameName ? 30 : 16;
    return sizes[size_t(KindNumber(kind))][sameName ? 1 : 0];
}

bool IsWideGroupListHeader(ListKind kind, const QString& line, ListTexts& texts) {
    // Only the wider layout's header carries this caption. The search is case-sensitive, and
    // an empty language text is found in every line.
    return (kind == ListKind::GroupLists || kind == ListKind::NxdnGroupLists) &&
           line.contains(texts.other(11515));
}

} // namespace hrx
