#pragma once
// Recognition of HRX_4N3 and HRX_4N3Pro files and the families' small tables: the version
// gates, the band texts and the names of the programmable keys. Both families use the
// default fills of K506TR (k506trfamily.h): the same tables with the same values.

#include "hrx4n3records.h"

#include "files/container.h"

#include <QByteArrayView>
#include <QString>

namespace hrx {

inline constexpr char HRX_4N3_Model[] = "K4N3TR";
inline constexpr char HRX_4N3Pro_Model[] = "K4N3TR2";

// OtherModel: the model (CutNull) is not the family's; Accepted: it is, with layout version
// "V100", "V101" or "V102"; OtherLayoutVersion: it is, with another version. HRX_4N3 takes
// "K4N3TR"; HRX_4N3Pro takes "K4N3TR2" and "K4N3TR" (which the open path offers HRX_4N3 first).
ModelMatch HRX_4N3_IsModelFile(const QString& model, const QString& version);
ModelMatch HRX_4N3Pro_IsModelFile(const QString& model, const QString& version);

// Accepted for the tags "V1231" to "V1260" (HRX_4N3) or "V1261" (HRX_4N3Pro); Refused for any
// other version tag, with `message` set to the version message; NotVersionTag for the rest.
VersionGate HRX_4N3_IsFileData_Ver(HRX_4N3_Variant variant, QByteArrayView tag,
                                   QString* message = nullptr);

// The band-range text of a band code 0-15; empty for any other code.
QString HRX_4N3_GetBandText(int bandCode);

// The key node names: 0-9 the short presses "PF1_S" ... "PD_S", 10-19 the long presses;
// empty outside 0-19.
QString HRX_4N3_GetKeyOptionName(int index);

} // namespace hrx
