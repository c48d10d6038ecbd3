#pragma once
// The import of HRX_4N3 and HRX_4N3Pro files through the open path: the body is read into
// new family data, turned into a Standard tree and read from the tree into a fresh codeplug.
// The programmable keys, whose names in the tree are the family's, go slot by slot from the
// family data into the codeplug. Nothing of the working codeplug changes here; the open path
// takes the result over.

#include "hrx4n3records.h"

#include "files/container.h"

#include <QByteArrayView>

namespace hrx {

// A file of the codeplug container whose body header names the family: the version gate,
// the body, the tree, the codeplug.
OpenedFile HRX_4N3_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                            const QByteArray& codePage, const BandLimits& limits);
OpenedFile HRX_4N3Pro_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                               const QByteArray& codePage, const BandLimits& limits);

// The codeplug of loaded family data, or the failure (OTHER 99113), which changes nothing.
OpenedFile HRX_4N3_Import(const HRX_4N3_Data& data, const Codeplug& open);

// Puts both families into their slots of the open path.
void RegisterHRX4N3Families();

} // namespace hrx
