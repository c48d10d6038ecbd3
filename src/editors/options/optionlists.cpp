// Row lists shared by several option item tables.

#include "optionlists.h"

#include "core/services/cellformat.h"
#include "core/services/language.h"

namespace hrx {
OptionRows ZoneNameRows(const Codeplug& data) {
    OptionRows rows;
    for (int i = 0; i < data.zones.size(); ++i) {
        const zones& z = data.zones[i];
        // Rows are numbered without gaps while zones may have them: with zones 0 and 2 in use,
        // zone 2 gets value 1. The value is thus no zone index, and the shared zone rules look the
        // zone up by name.
        if (z.Valid > 0) rows.append({z.ZoneName.text(), int(rows.size())});
    }
    return rows;
}

OptionRows AutoRepOffsetRows(const Codeplug& data) {
    OptionRows rows{{OtherText(39006), 0}};
    for (int n = 1; n <= data.AutoRepFreqs.size(); ++n) {
        const QString text = FormatFreUnit(data.AutoRepFreqs[n - 1]);
        // A skipped offset keeps its number: without entry 2 the values run 0, 1, 3, so row and
        // entry number can differ.
        if (!text.isEmpty()) rows.append({text, n});
    }
    return rows;
}

OptionRows HoldTimeRows() {
    QStringList texts;
    const QString unit = OtherText(39005);
    for (int n = 1; n <= 30; ++n)
        texts << QString::number(n) + unit;
    // These two are rows 30 and 31; stored as row + 1 they become 31 and 32.
    texts << QStringLiteral("30min") << OtherText(302012);
    return NumberedRows(texts);
}

OptionRows StepRows() {
    return NumberedRows({QStringLiteral("2.5K"), QStringLiteral("5K"), QStringLiteral("6.25K"),
                         QStringLiteral("8.33K"), QStringLiteral("10K"), QStringLiteral("12.5K"),
                         QStringLiteral("20K"), QStringLiteral("25K"), QStringLiteral("30K"),
                         QStringLiteral("50K")});
}

OptionRows ColourRows() {
    QStringList texts;
    for (int key = 302016; key <= 302022; ++key)
        texts << OtherText(key);
    return NumberedRows(texts);
}

} // namespace hrx
