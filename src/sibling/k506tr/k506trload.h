#pragma once
// The import of K506TR files through the open path: the body (or the whole-record file) is
// read into new family data, turned into a Standard tree and read from the tree into a
// fresh codeplug (SiblingImportBase of the open one). The received contacts, which the tree
// does not carry, go straight from the family data into the codeplug's first 200,000.
// Nothing of the working codeplug changes here; the open path takes the result over.

#include "k506trrecords.h"

#include "files/container.h"

#include <QByteArrayView>

#include <optional>

namespace hrx {

// A file of the codeplug container whose body header names K506TR: the version gate, the
// body, the tree, the codeplug.
OpenedFile K506TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits& limits);

// A whole-record file of the family. The codeplug takes the file's band code.
OpenedFile K506TR_LoadWholeRecordFile(QByteArrayView file, const Codeplug& open,
                                      const QByteArray& codePage);

// The codeplug of loaded family data, or the failure (OTHER 99113); `band` replaces the
// open codeplug's band code.
OpenedFile K506TR_Import(const K506TR_Data& data, const Codeplug& open,
                         std::optional<int16_t> band = {});

// Puts the family into its slot of the open path.
void RegisterK506TRFamily();

} // namespace hrx
