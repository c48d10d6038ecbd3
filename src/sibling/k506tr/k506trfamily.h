#pragma once
// Recognition of K506TR files and the family's small tables: the version gate, the band
// texts and the names of the programmable keys.

#include "k506trrecords.h"

#include "files/container.h"

#include <QByteArrayView>
#include <QString>

namespace hrx {

inline constexpr char K506TR_Model[] = "K506TRE";
inline constexpr int K506TR_NewestTag = 1244;

// OtherModel: the model (CutNull) is not "K506TRE"; Accepted: it is, with layout version
// "V100", "V101" or "V102"; OtherLayoutVersion: it is, with another version.
ModelMatch K506TR_IsModelFile(const QString& model, const QString& version);

// Accepted for the tags "V1231" to "V1244"; Refused for any other version tag (with `message`
// set to the version message); NotVersionTag for the rest.
VersionGate K506TR_IsFileData_Ver(QByteArrayView tag, QString* message = nullptr);

// The band-range text of a band code (1-8; any other code the default text).
QString K506TR_GetBandText(int bandCode);

// The key node names of the ten programmable keys ("PF1_S" ... "P2_L"); empty outside 0-9.
QString K506TR_GetKeyOptionName(int index);

} // namespace hrx
