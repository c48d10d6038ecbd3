/*
 * Reads and stores the chosen source through the mysetup key helpers and reads the two web
 * addresses from QSettings.
 */
#include "satellitesettings.h"

#include "core/records/tables.h"
#include "core/services/mysetup.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const QString SourceKey = u"curSateLlite"_s;

} // namespace

int ReadSatelliteSource() {
    const auto item = ParseSetupInt(ReadMySetupKey(SourceKey));
    // A missing, unreadable or out-of-range value becomes -1, so a caller needs to test just the
    // sign.
    if (!item || *item < 0 || *item >= SatelliteSourceCount) return -1;
    return *item;
}

bool WriteSatelliteSource(int item) {
    return WriteMySetupKey(SourceKey, QString::number(item));
}

SatelliteAddresses ReadSatelliteAddresses() {
    QSettings settings(ProgramName.toString(), ProgramName.toString());
    settings.beginGroup(u"Satellite"_s);
    return {settings.value(u"DailyFileAddress"_s).toString().trimmed(),
            settings.value(u"QueryServiceAddress"_s).toString().trimmed()};
}

} // namespace hrx
