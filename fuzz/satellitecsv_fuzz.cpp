// Feeds a satellite CSV file to its reader, in the system's code page as the load takes it.
// A table read is packed for the radio and written back as CSV, as the window does.
#include "fuzzsupport.h"

#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "satellite/satellitecsv.h"
#include "satellite/satelliteimage.h"

using namespace hrx;
using namespace hrx::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SatelliteCsvLoad load =
        ReadSatelliteCsv(DecodeCodePage(Bytes(data, size), SystemCodePageName()));
    if (!load.ok) {
        if (load.error.isEmpty()) Broken("a failed load gave no message");
        return 0;
    }
    if (BuildSatelliteImage(load.rows).size() != SatelliteImageBytes)
        Broken("a satellite image of another size");
    SatelliteCsvText(load.rows);
    return 0;
}
