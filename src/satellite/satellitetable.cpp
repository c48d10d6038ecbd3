/*
 * Supplies the cleared row, the test for rows a write takes and the conversions between stored
 * tone numbers and their texts, where a number outside its list gets a fallback text and a text
 * that does not match exactly gets no number.
 */
#include "satellitetable.h"

#include "core/records/tables.h"
#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

SatelliteInfo ClearedSatelliteRow() {
    SatelliteInfo row;
    row.TLE_Name.clear();
    row.TLE_Line1.clear();
    row.TLE_Line2.clear();
    row.rxFreq1.set(u"0"_s);
    row.txFreq1.set(u"0"_s);
    row.AprsTxFreq.set(u"0"_s);
    return row;
}

void ClearSatelliteTable(SatelliteTable& table) {
    table.fill(ClearedSatelliteRow());
}

bool IsWritable(const SatelliteInfo& row) {
    return IsMarked(row) && !row.TLE_Line1.isEmpty();
}

const QStringList& ToneTypeTexts() {
    static const QStringList texts{u"Off"_s, u"CTCSS"_s, u"Dcs"_s};
    return texts;
}

const QStringList& WriteFlagTexts() {
    static const QStringList texts{u"No"_s, u"Yes"_s};
    return texts;
}

QString ToneTypeText(int16_t type) {
    // QStringList::value() returns the fallback for a negative index as well as for one past the
    // end, so type 7 or -1 shows as "Off".
    return ToneTypeTexts().value(type, ToneTypeTexts().first());
}

QString WriteFlagText(int16_t flag) {
    return WriteFlagTexts().value(flag, WriteFlagTexts().first());
}

QString DcsText(int index) {
    if (index < 0 || index >= SatelliteDcsCount) return {};
    // Index 531 gives 531 % 512 = 19, octal 023, and so "D023I".
    return u'D' + OctText(index % 512, 3) + (index < 512 ? u'N' : u'I');
}

std::optional<int16_t> DcsIndexOf(const QString& text) {
    if (text.size() != 5 || text.at(0) != u'D') return std::nullopt;
    const QChar last = text.at(4);
    if (last != u'N' && last != u'I') return std::nullopt;
    int code = 0;
    for (int i = 1; i <= 3; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'7') return std::nullopt;
        code = code * 8 + (c.unicode() - u'0');
    }
    return int16_t(last == u'I' ? code + 512 : code);
}

QString CtcssText(int index) {
    return CTCSSList().value(index);
}

std::optional<int16_t> CtcssIndexOf(const QString& text) {
    const qsizetype i = CTCSSList().indexOf(text);
    if (i < 0) return std::nullopt;
    return int16_t(i);
}

} // namespace hrx
