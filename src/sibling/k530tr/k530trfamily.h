#pragma once
// Recognition of the K530TR-shaped families (K530TR, and K512TRII through its own layout
// table) and the K530TR family's small tables: the band texts and the key names.

#include "k530trlayout.h"

#include "files/container.h"

#include <QByteArrayView>
#include <QString>

namespace hrx {

// OtherModel: the model (CutNull) is not the layout's; Accepted: it is, with layout version
// "V100", "V101" or "V102"; OtherLayoutVersion: it is, with another version.
ModelMatch K530TR_IsModelFileOf(const K530TR_Layout& layout, const QString& model,
                                const QString& version);
ModelMatch K530TR_IsModelFile(const QString& model, const QString& version);

// Accepted for an accepted tag; Refused for any other version tag (with `message` set to the
// version message naming the layout's newest tag); NotVersionTag for the rest.
VersionGate K530TR_IsFileData_VerOf(const K530TR_Layout& layout, QByteArrayView tag,
                                    QString* message = nullptr);

// The band text of a band code (0-15; any other code the empty text).
QString K530TR_GetBandText(int bandCode);

// The key node names of the ten programmable keys ("PF1_S" ... "P2_L"); empty outside 0-9.
QString K530TR_GetKeyOptionName(int index);

} // namespace hrx
