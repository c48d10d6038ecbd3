#pragma once
// The K512TRII family: a K530TR-shaped body with its own layout table, its band texts and
// the own band codes they stand for, and its load entry.

#include "sibling/k530tr/k530trlayout.h"

#include "files/container.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace hrx {

extern const K530TR_Layout K512TRII_BodyLayout;

ModelMatch K512TRII_IsModelFile(const QString& model, const QString& version);

// The band text of a band code (0-15; any other code the empty text).
QString K512TRII_GetBandText(int bandCode);
// The own band code with the same ranges as the family's band code, if the own table has one.
std::optional<int16_t> K512TRII_OwnBandCode(int16_t bandCode);

struct K530TR_Data;

OpenedFile K512TRII_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                             const QByteArray& codePage, const BandLimits& limits);
// The codeplug of loaded family data, or the failure (OTHER 99113); the codeplug takes the
// own band code of the file's band, where the own radio has one.
OpenedFile K512TRII_Import(const K530TR_Data& data, const Codeplug& open);

// Puts the family into its slot of the open path.
void RegisterK512TRIIFamily();

} // namespace hrx
