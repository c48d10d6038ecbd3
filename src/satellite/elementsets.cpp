#include "elementsets.h"

#include "core/records/fixedtext.h"

#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

struct FmDefaults {
    const char16_t* key;
    const char16_t* rx;
    const char16_t* tx;
    int16_t txCdt, enCtc, rxCdt, deCtc, enDcs;
    std::optional<int16_t> deDcs; // the ISS row leaves it as it is
};

// The values of the FM repeater satellites, in key order.
const std::array<FmDefaults, 12> Defaults{{
    {u"ao-27", u"43679500", u"14585000", 0, 0, 0, 0, 0, 0},
    {u"ao-91", u"14596000", u"43525000", 1, 1, 0, 0, 0, 0},
    {u"so-50", u"43679500", u"14585000", 1, 1, 0, 0, 0, 0},
    {u"po-101", u"14590000", u"43750000", 1, 23, 0, 0, 0, 0},
    {u"tevel2-2", u"43640000", u"14597000", 0, 0, 0, 0, 0, 0},
    {u"tevel2-3", u"43640000", u"14597000", 0, 0, 0, 0, 0, 0},
    {u"tevel2-4", u"43640000", u"14597000", 0, 0, 0, 0, 0, 0},
    {u"tevel2-7", u"43640000", u"14597000", 0, 0, 0, 0, 0, 0},
    {u"tevel2-8", u"43640000", u"14597000", 0, 0, 0, 0, 0, 0},
    {u"lilacsat", u"43720000", u"14435000", 0, 0, 0, 0, 0, 0},
    {u"iss", u"43780000", u"14599000", 1, 1, 0, 0, 0, std::nullopt},
    {u"io-86", u"43588000", u"14588000", 1, 9, 0, 0, 0, 0},
}};

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber();
}

// NameHasKey of a name already in lower case: a name tried against several keys is lowered
// once.
bool LowerNameHasKey(const QString& lower, const QString& key) {
    for (qsizetype at = lower.indexOf(key); at >= 0; at = lower.indexOf(key, at + 1)) {
        const qsizetype end = at + key.size();
        const bool before = at > 0 && IsWordChar(lower.at(at - 1));
        const bool after = end < lower.size() && IsWordChar(lower.at(end));
        if (!before && !after) return true;
    }
    return false;
}

// The rows' names, taken from the table once per load rather than once per set: each set is
// looked for in every row.
class RowNames {
public:
    explicit RowNames(const SatelliteTable& table) {
        for (int r = 0; r < SatelliteRows; ++r)
            renamed(table, r);
    }
    // Row `r` of the table was named anew.
    void renamed(const SatelliteTable& table, int r) {
        names_[size_t(r)] = table[size_t(r)].TLE_Name.text();
        lower_[size_t(r)] = names_[size_t(r)].toLower();
    }

    // The row a set goes to: the last row that holds a key the set's name holds, else the
    // last row of exactly its name; -1 for none. No key is empty, so an empty row matches
    // neither way.
    int find(const QString& setName) const {
        const QString setLower = setName.toLower();
        QStringList setKeys;
        for (const QString& key : FmSatelliteKeys())
            if (LowerNameHasKey(setLower, key)) setKeys << key;
        int byKey = -1;
        int byName = -1;
        for (int r = 0; r < SatelliteRows; ++r) {
            if (names_[size_t(r)].isEmpty()) continue;
            for (const QString& key : setKeys)
                if (LowerNameHasKey(lower_[size_t(r)], key)) byKey = r;
            if (names_[size_t(r)] == setName) byName = r;
        }
        return byKey >= 0 ? byKey : byName;
    }

    // The first row without a name; -1 for none.
    int firstFree() const {
        for (int r = 0; r < SatelliteRows; ++r)
            if (names_[size_t(r)].isEmpty()) return r;
        return -1;
    }

private:
    std::array<QString, SatelliteRows> names_;
    std::array<QString, SatelliteRows> lower_;
};

// One pass over the lines in threes. `onName` picks the row of a set (or -1 to drop it);
// the set's lines then go to that row.
template <typename OnName>
bool WalkSets(SatelliteTable& table, const QStringList& lines, OnName onName) {
    int row = -1;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        switch (n % 3) {
        case 0:
            row = onName(ElementName(line));
            if (row == -2) return false; // stop
            break;
        case 1:
            if (row >= 0) table[size_t(row)].TLE_Line1.set(ElementLine1(line));
            break;
        default:
            if (row >= 0) table[size_t(row)].TLE_Line2.set(ElementLine2(line));
            break;
        }
    }
    return true;
}

} // namespace

const QStringList& FmSatelliteKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (const FmDefaults& d : Defaults)
            k << QString::fromUtf16(d.key);
        return k;
    }();
    return keys;
}

bool NameHasKey(const QString& name, const QString& key) {
    return LowerNameHasKey(name.toLower(), key);
}

QString ElementName(const QString& nameLine) {
    return CutNull(nameLine).left(50);
}

QString ElementLine1(const QString& line1) {
    return line1.mid(18, 25);
}

QString ElementLine2(const QString& line2) {
    return line2.mid(8, 60);
}

void ApplyFmSatelliteDefaults(SatelliteInfo& row) {
    const QString lower = row.TLE_Name.text().toLower();
    if (lower.isEmpty()) return; // no key is empty
    for (size_t i = 0; i < Defaults.size(); ++i) {
        const FmDefaults& d = Defaults[i];
        if (!LowerNameHasKey(lower, FmSatelliteKeys()[qsizetype(i)])) continue;
        row.rxFreq1.set(QString::fromUtf16(d.rx));
        row.txFreq1.set(QString::fromUtf16(d.tx));
        row.TxCdt = d.txCdt;
        row.EnCtc = d.enCtc;
        row.RxCdt = d.rxCdt;
        row.DeCtc = d.deCtc;
        row.EnDcs = d.enDcs;
        if (d.deDcs) row.DeDcs = *d.deDcs;
        row.isOk = 1;
    }
}

ElementLoad LoadElementSets(const SatelliteTable& table, const QStringList& lines) {
    ElementLoad load;
    load.table = table;
    std::array<bool, SatelliteRows> isNew{};
    RowNames names(load.table);
    WalkSets(load.table, lines, [&](const QString& name) {
        if (name.isEmpty()) return -1; // a row without a name could never be found again
        const int found = names.find(name);
        if (found >= 0) {
            ++load.renewed;
            return found;
        }
        const int free = names.firstFree();
        if (free < 0) return -2; // the table is full: what is in stays
        // A lone name line at the end makes a row with only a name.
        load.table[size_t(free)].TLE_Name.set(name);
        names.renamed(load.table, free);
        isNew[size_t(free)] = true;
        ++load.added;
        return free;
    });
    for (int r = 0; r < SatelliteRows; ++r)
        if (isNew[size_t(r)]) ApplyFmSatelliteDefaults(load.table[size_t(r)]);
    load.ok = true;
    return load;
}

ElementLoad RefreshElementSets(const SatelliteTable& table, const QStringList& lines) {
    ElementLoad load;
    load.table = table;
    const RowNames names(load.table);
    WalkSets(load.table, lines, [&](const QString& name) {
        const int found = names.find(name);
        if (found >= 0)
            ++load.renewed;
        else
            load.unmatched << name;
        return found;
    });
    load.ok = true;
    return load;
}

ElementLoad LoadElementFile(const SatelliteTable& table, const QStringList& lines) {
    ElementLoad load;
    if (lines.size() > qsizetype(SatelliteRows) * 3) {
        load.error = u"GPS Data Down Error"_s;
        return load;
    }
    load.table = table;
    int set = -1;
    WalkSets(load.table, lines, [&](const QString& name) {
        ++set;
        load.table[size_t(set)].TLE_Name.set(name);
        ++load.added;
        return set;
    });
    for (SatelliteInfo& row : load.table)
        ApplyFmSatelliteDefaults(row);
    load.ok = true;
    return load;
}

} // namespace hrx
