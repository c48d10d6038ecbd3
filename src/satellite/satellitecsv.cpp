/*
 * Turns the satellite table into CSV text and back. On export, each marked row becomes a list of
 * field texts, which are joined, encoded and written as a whole file. On load, the decoded text is
 * split into lines, the header decides which column each field position feeds, and
 * SetSatelliteField() tests and stores the fields one by one. The two directions meet in the
 * column number, which indexes the names, orders the exported fields and selects the target
 * member. Nothing is kept between calls, and a failed load is reported through its result.
 */
#include "satellitecsv.h"

#include "core/records/fixedtext.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/regularfile.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"
#include "exchange/csv/csvline.h"

#include <QFile>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The values are positions: they must keep the order of SatelliteCsvColumnNames() and
// DataFields(), since FindItemIndex() returns an index into the names and SetSatelliteField()
// switches on it. A column added or moved in one place has to change in all of them.
enum Column : int {
    ColIsOk,
    ColName,
    ColLine1,
    ColLine2,
    ColRx,
    ColTx,
    ColTxCdt,
    ColRxCdt,
    ColEnCtc,
    ColDeCtc,
    ColEnDcs,
    ColDeDcs,
    ColAprs,
    ColArmTxCdt,
    ColArmCtc,
    ColArmDcs
};

// The tone fields of a set as the export writes them: the value of the type in force only.
QString CtcssField(const SatelliteInfo& row, const ToneSet& set) {
    // The set holds pointers to members of the row, so one function serves the transmit, receive
    // and ArmTones fields. Any other tone type gives an empty field.
    return row.*set.type == ToneCtcss ? CtcssText(row.*set.ctcss) : QString();
}

QString DcsField(const SatelliteInfo& row, const ToneSet& set) {
    return row.*set.type == ToneDcs ? DcsText(row.*set.dcs) : QString();
}

QStringList DataFields(const SatelliteInfo& row) {
    // The element lines keep their leading blank: it is part of the columns of line 2
    // (an inclination below 100 degrees), and trimming it would shift every field after it.
    return {
        QString::number(row.isOk),      TrimNull(row.TLE_Name.raw()),  row.TLE_Line1.text(),
        row.TLE_Line2.text(),           TrimNull(row.rxFreq1.raw()),   TrimNull(row.txFreq1.raw()),
        QString::number(row.TxCdt),     QString::number(row.RxCdt),    CtcssField(row, TxTones),
        CtcssField(row, RxTones),       DcsField(row, TxTones),        DcsField(row, RxTones),
        TrimNull(row.AprsTxFreq.raw()), QString::number(row.ArmTxCdt), CtcssField(row, ArmTones),
        DcsField(row, ArmTones),
    };
}

// An empty field adds its comma but no quotes, so "1", nothing and "x" become "1",,"x" and later
// fields keep their positions.
QString JoinFields(const QStringList& fields) {
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) line += u',';
        if (!fields.at(i).isEmpty()) AppendQuotedField(line, fields.at(i));
    }
    return line;
}

// A number column: the value rounded half to even; nothing when the text is no number;
// `range` false when it does not fit 16 bits.
std::optional<int16_t> NumberField(const QString& trimmed, bool& inRange) {
    double value = 0;
    inRange = true;
    if (trimmed.isEmpty() || !IsNumericText(trimmed, &value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    // The range is tested after rounding and before the cast, which is undefined for a value that
    // does not fit: 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to -32768 and is
    // accepted. A NaN would slip through both comparisons, hence isfinite().
    if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() ||
        r > std::numeric_limits<int16_t>::max()) {
        inRange = false;
        return std::nullopt;
    }
    return int16_t(r);
}

template <int N> void SetFrequency(FixedText<N>& field, const QString& trimmed) {
    // The text itself is stored, cut to N characters and not rounded. Text that is no number
    // leaves the field as it was.
    if (!trimmed.isEmpty() && IsNumericText(trimmed)) field.set(trimmed.left(N));
}

// The starting state of every loaded row, and so the final state of whatever a file leaves out.
SatelliteInfo EmptyRow() {
    SatelliteInfo row;
    row.TLE_Name.clear();
    row.TLE_Line1.clear();
    row.TLE_Line2.clear();
    row.rxFreq1.clear();
    row.txFreq1.clear();
    row.AprsTxFreq.clear();
    return row;
}

} // namespace

const std::array<QString, SatelliteCsvColumns>& SatelliteCsvColumnNames() {
    static const std::array<QString, SatelliteCsvColumns> names{
        u"isOk"_s,       u"TLE_Name"_s, u"TLE_Line1"_s, u"TLE_Line2"_s, u"rxFreq1"_s, u"txFreq1"_s,
        u"TxCdt"_s,      u"RxCdt"_s,    u"EnCtc"_s,     u"DeCtc"_s,     u"EnDcs"_s,   u"DeDcs"_s,
        u"AprsTxFreq"_s, u"ArmTxCdt"_s, u"ArmCtc"_s,    u"ArmDcs"_s};
    return names;
}

int FindItemIndex(const QString& name) {
    const QString key = TrimNull(name);
    const auto& names = SatelliteCsvColumnNames();
    for (int i = 0; i < SatelliteCsvColumns; ++i)
        if (names[size_t(i)] == key) return i;
    return -1;
}

QString SatelliteCsvText(const SatelliteTable& table) {
    QStringList header;
    for (const QString& name : SatelliteCsvColumnNames())
        header << QuoteCsvField(name);
    QString text = header.join(u',') + u"\r\n"_s;
    // Unmarked rows leave no gap in the file, so row positions are not kept: if rows 1 and 6 are
    // the marked ones, a later load puts them into rows 1 and 2.
    for (const SatelliteInfo& row : table)
        if (IsMarked(row)) text += JoinFields(DataFields(row)) + u"\r\n"_s;
    return text;
}

QString ExportSatelliteCsv(const SatelliteTable& table, const QString& path) {
    WholeFileWriter file(path);
    if (!file.ok()) return ProgramText(2414).arg(path, file.errorString());
    file.append(EncodeCodePage(SatelliteCsvText(table), SystemCodePageName()));
    // The file at the path is replaced here, so a failure up to this point leaves it as it was.
    if (!file.commit()) return ProgramText(2415).arg(path, file.errorString());
    return {};
}

// Only the number columns can make this return false. A text that fails its column's test leaves
// the old value and still returns true, so one unreadable field does not end a load. A number out
// of range leaves its target unchanged too.
bool SetSatelliteField(SatelliteInfo& row, int column, const QString& field) {
    const QString trimmed = TrimNull(field);
    bool inRange = true;
    auto number = [&](int16_t& target) {
        if (const auto n = NumberField(trimmed, inRange)) target = *n;
    };
    auto ctcss = [&](int16_t& target) {
        if (const auto i = CtcssIndexOf(field)) target = *i;
    };
    auto dcs = [&](int16_t& target) {
        if (const auto i = DcsIndexOf(field)) target = *i;
    };
    switch (column) {
    case ColIsOk:
        number(row.isOk);
        break;
    case ColName:
        row.TLE_Name.set(trimmed);
        break;
    // The element lines as they stand but for trailing blanks (see DataFields).
    case ColLine1:
        row.TLE_Line1.set(CutNull(field));
        break;
    case ColLine2:
        row.TLE_Line2.set(CutNull(field));
        break;
    case ColRx:
        SetFrequency(row.rxFreq1, trimmed);
        break;
    case ColTx:
        SetFrequency(row.txFreq1, trimmed);
        break;
    case ColTxCdt:
        number(row.TxCdt);
        break;
    case ColRxCdt:
        number(row.RxCdt);
        break;
    case ColEnCtc:
        ctcss(row.EnCtc);
        break;
    case ColDeCtc:
        ctcss(row.DeCtc);
        break;
    case ColEnDcs:
        dcs(row.EnDcs);
        break;
    case ColDeDcs:
        dcs(row.DeDcs);
        break;
    case ColAprs:
        SetFrequency(row.AprsTxFreq, trimmed);
        break;
    case ColArmTxCdt:
        number(row.ArmTxCdt);
        break;
    case ColArmCtc:
        ctcss(row.ArmCtc);
        break;
    case ColArmDcs:
        dcs(row.ArmDcs);
        break;
    default:
        break;
    }
    return inRange;
}

SatelliteCsvLoad ReadSatelliteCsv(const QString& text) {
    SatelliteCsvLoad load;
    load.rows.fill(EmptyRow());
    const QStringList lines = SplitCsvLines(text);
    // A text without lines is a success with an empty table, not an error.
    if (lines.isEmpty()) {
        load.ok = true;
        return load;
    }
    std::array<int, SatelliteCsvColumns> columnMap;
    // Positions the header does not name, or names with an unknown text, stay at -1 and their
    // fields are skipped. With the header "TLE_Name,isOk" the map starts 1, 0, -1, so the first
    // field of each data line goes to the name. If two positions name the same column, the later
    // field is stored last.
    columnMap.fill(-1);
    const SplitLine header = SplitListLine(lines.first(), ListKind::Channels);
    for (int j = 0; j < SatelliteCsvColumns && j < header.fields.size(); ++j)
        columnMap[size_t(j)] = FindItemIndex(header.fields.at(j));

    // Index 0 is the header, so data lines run from 1 to at most 200 and fill rows 0 to 199.
    const qsizetype last = std::min<qsizetype>(lines.size() - 1, SatelliteCsvMaxDataLines);
    for (qsizetype n = 1; n <= last; ++n) {
        const QString& line = lines.at(n);
        if (line.isEmpty()) continue;
        const SplitLine split = SplitListLine(line, ListKind::Channels);
        // Besides enforcing the format, the size test keeps the index into columnMap below 16 in
        // the loop that follows.
        if (split.tooManyFields || split.fields.size() > SatelliteCsvColumns) {
            load.error = ProgramText(2416).arg(n + 1).arg(SatelliteCsvColumns).arg(line);
            return load;
        }
        SatelliteInfo& row = load.rows[size_t(n - 1)];
        for (qsizetype j = 0; j < split.fields.size(); ++j) {
            const int column = columnMap[size_t(j)];
            if (column < 0) continue;
            if (!SetSatelliteField(row, column, split.fields.at(j))) {
                load.error = ProgramText(2417).arg(n + 1).arg(
                    SatelliteCsvColumnNames()[size_t(column)], TrimNull(split.fields.at(j)));
                // Rows stored so far remain in the result, but ok is still false, so they must not
                // be used.
                return load;
            }
        }
    }
    load.ok = true;
    return load;
}

SatelliteCsvLoad LoadSatelliteCsv(const QString& path) {
    // A header and 200 data lines of 16 short fields take some 30 KB; the lines after the
    // 200th, which are not read, get room up to a megabyte.
    constexpr qint64 LargestSatelliteCsvBytes = 1 << 20;
    QFile file;
    const FileCheck check = OpenRegularFile(file, path, LargestSatelliteCsvBytes);
    if (!check) {
        SatelliteCsvLoad load;
        // A refusal that can be named brings its own complete text; other reasons are set into a
        // general message.
        load.error = check.named() ? FileRefusalText(path, check)
                                   : ProgramText(2418).arg(path, check.reasonText());
        return load;
    }
    const QByteArray bytes = file.read(LargestSatelliteCsvBytes);
    // A failed read can return no bytes, just as an empty file does, and an empty text loads
    // successfully as an empty table. Without this test a read error could therefore wipe the
    // caller's satellites.
    if (file.error() != QFileDevice::NoError) {
        SatelliteCsvLoad load;
        load.error = ProgramText(2419).arg(path, file.errorString());
        return load;
    }
    return ReadSatelliteCsv(DecodeCodePage(bytes, SystemCodePageName()));
}

} // namespace hrx
