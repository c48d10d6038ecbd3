#pragma once
// The satellite window's settings: the chosen element-set source (key "curSateLlite" of
// "mysetup.ini") and the web addresses of the daily element-set file and of the query
// service. The addresses are user settings (group "Satellite" of the program's QSettings,
// keys "DailyFileAddress" and "QueryServiceAddress"); both are empty until the user sets them.

#include <QString>

namespace hrx {

enum SatelliteSourceItem : int { SourceDaily = 0, SourceQuery = 1, SourceOther = 2 };
inline constexpr int SatelliteSourceCount = 3;

// The stored source item, or -1 when the key is missing or not an item number.
int ReadSatelliteSource();
bool WriteSatelliteSource(int item);

struct SatelliteAddresses {
    QString dailyFile;    // the full address of the daily file (path "/tle/dailytle.txt")
    QString queryService; // the query service's base address: scheme, host, closing slash
};
SatelliteAddresses ReadSatelliteAddresses();

} // namespace hrx
