#pragma once
// The import of K530TR-shaped files through the open path: the body is read into new family
// data, turned into a Standard tree and read from the tree into a fresh codeplug
// (SiblingImportBase of the open one, with an empty received-contact database). Nothing of
// the working codeplug changes here; the open path takes the result over.

#include "k530trlayout.h"
#include "k530trrecords.h"

#include "files/container.h"

#include <QByteArrayView>

#include <optional>

namespace hrx {

// What a K530TR-shaped family brings to the shared load.
struct K530TR_Family {
    const K530TR_Layout* layout;
    QString (*bandText)(int bandCode); // the "Band" node's text
    int32_t rxVisit;                   // received-contact slots the tree carries
    // The own band code a file's band code stands for; null (or no code): the open
    // codeplug's band stays.
    std::optional<int16_t> (*ownBand)(int16_t);
};

extern const K530TR_Family K530TR_FamilyForm;

// The received contacts above which a load warns (OTHER 302536) and goes on. A file with
// received contacts beyond the own database's loads without them and says how many.
inline constexpr int32_t K530TR_RxContactWarnAbove = 200000;

// A file of the codeplug container whose body header names the family: the version gate,
// the body, the tree, the codeplug.
OpenedFile K530TR_LoadFileOf(const K530TR_Family& family, QByteArrayView tag, QByteArrayView body,
                             const Codeplug& open, const QByteArray& codePage,
                             const BandLimits& limits);
OpenedFile K530TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits& limits);

// The codeplug of loaded family data, or the failure (OTHER 99113).
OpenedFile K530TR_ImportOf(const K530TR_Family& family, const K530TR_Data& data,
                           const Codeplug& open);

// Puts the family into its slot of the open path.
void RegisterK530TRFamily();

} // namespace hrx
