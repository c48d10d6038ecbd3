#pragma once
// The import of K512TR and K106TR files through the open path: the version gate, the body
// read into new family data, the Standard tree, and the tree read into a fresh codeplug
// (SiblingImportBase of the open one). Nothing of the working codeplug changes here; the
// open path takes the result over, so a failed import changes nothing.

#include "k512trrecords.h"

#include "files/container.h"

#include <QByteArrayView>

namespace hrx {

// A file of the codeplug container whose body header names K512TR (K106TR).
OpenedFile K512TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits& limits);
OpenedFile K106TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits& limits);

// The codeplug of loaded family data, or the failure (OTHER 99113). A K512TR import takes
// the file's band code, a K106TR import keeps the open codeplug's. A K106TR import whose
// received contacts reach beyond position 200,000 shows OTHER 302536 and goes on.
OpenedFile K512TR_Import(const K512TR_Data& data, const Codeplug& open);

// Puts both families into their slots of the open path.
void RegisterK512TRFamilies();

} // namespace hrx
