// Feeds element-set text to the satellite table. The first byte chooses the load: 0 a
// download (new satellites take free rows), 1 a refresh (only the satellites found again),
// 2 a text file (set k into row k); bit 7 starts from a table that already holds the
// built-in satellites, else from the window's empty one. The rest is the text: as the web
// sources give it (UTF-8) for a download or a refresh, in the system's code page for a file.
// A load that succeeds is packed for the radio, as a write does.
#include "fuzzsupport.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "satellite/elementsets.h"
#include "satellite/elementsources.h"
#include "satellite/satelliteimage.h"

using namespace hrx;
using namespace hrx::fuzz;

namespace {

// The empty table, and one whose first rows carry the built-in satellites' names.
const SatelliteTable& startTable(bool filled) {
    static const SatelliteTable tables[2] = {
        [] {
            SatelliteTable t;
            ClearSatelliteTable(t);
            return t;
        }(),
        [] {
            SatelliteTable t;
            ClearSatelliteTable(t);
            for (int i = 0; i < FmSatelliteKeys().size(); ++i) {
                t[size_t(i)].TLE_Name.set(FmSatelliteKeys()[i].toUpper());
                t[size_t(i)].isOk = 1;
                ApplyFmSatelliteDefaults(t[size_t(i)]);
            }
            return t;
        }(),
    };
    return tables[filled ? 1 : 0];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const uint8_t choice = in.next();
    const SatelliteTable& table = startTable(choice & 0x80);
    const QByteArrayView text = in.rest();
    ElementLoad load;
    switch ((choice & 0x7F) % 3) {
    case 0:
        load = LoadElementSets(table, ElementTextLines(QString::fromUtf8(text)));
        break;
    case 1:
        load = RefreshElementSets(table, ElementTextLines(QString::fromUtf8(text)));
        break;
    default:
        load = LoadElementFile(
            table, ElementTextLines(DecodeCodePage(text.toByteArray(), SystemCodePageName())));
        break;
    }
    if (!load.ok && load.error.isEmpty()) Broken("a failed load gave no message");
    if (load.ok && BuildSatelliteImage(load.table).size() != SatelliteImageBytes)
        Broken("a satellite image of another size");
    return 0;
}
