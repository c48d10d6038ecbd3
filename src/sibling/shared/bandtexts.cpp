/*
 * Looks up a band code's text by its position in one table; the narrow-transmit variant answers
 * two codes itself and passes the others on.
 */
#include "bandtexts.h"

#include <iterator>

namespace hrx {

QString SiblingBandText(int bandCode) {
    // The position is the band code, so a row put in anywhere but at the end would shift the codes
    // after it.
    static const char* const texts[] = {
        "UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
        "UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
        "UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
        "UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
        "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
        "UHF{400 - 520 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
        "UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 440 MHz} MHF{222 - 225 MHz} VHF{144 - 148 MHz}",
    };
    // The limit follows the table's size: with 16 rows, -1 and 16 both give a null string.
    if (bandCode < 0 || bandCode >= int(std::size(texts))) return {};
    return QString::fromLatin1(texts[bandCode]);
}

QString SiblingBandTextNarrowTx(int bandCode) {
    if (bandCode == 10)
        return QStringLiteral("UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} "
                              "VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}");
    // Unlike the table's row for 15, this text has no MHF range.
    if (bandCode == 15) return QStringLiteral("UHF{420 - 450 MHz} VHF{144 - 148 MHz}");
    return SiblingBandText(bandCode);
}

} // namespace hrx
