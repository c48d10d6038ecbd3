#pragma once
// Recognition of K512TR and K106TR files and the families' small tables: the version gates,
// the band texts and the key node names.

#include "k512trrecords.h"

#include "files/container.h"

#include <QByteArrayView>
#include <QString>

namespace hrx {

inline constexpr char K512TR_Model[] = "K512TR";
inline constexpr char K106TR_Model[] = "K106TR";
inline constexpr int K512TR_NewestTag = 1302;
inline constexpr int K106TR_NewestTag = 1292;

// OtherModel: the model (CutNull, case-sensitive) is not the family's; Accepted: it is, with
// layout version "V102", "V100" or "V101"; OtherLayoutVersion: it is, with another version.
ModelMatch K512TR_IsModelFile(const QString& model, const QString& version);
ModelMatch K106TR_IsModelFile(const QString& model, const QString& version);

// Accepted for the family's tags ("V1231" up to its newest); Refused for any other version
// tag (with `message` set to the version message naming the newest tag); NotVersionTag for
// the rest.
VersionGate K512TR_IsFileData_Ver(QByteArrayView tag, QString* message = nullptr);
VersionGate K106TR_IsFileData_Ver(QByteArrayView tag, QString* message = nullptr);

// The band text of a band code 0-15; any other code gives the empty text.
QString K512TR_GetBandText(int bandCode);
// The node names of the ten programmable keys ("PF1_S" ... "P2_L"); empty outside 0-9.
QString K512TR_GetKeyOptionName(int index);

} // namespace hrx
