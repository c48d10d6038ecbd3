#pragma once
// The sibling-model families the open path offers the files it does not read itself: a
// fixed order of seven slots, filled by the families this program reads (the shell
// registers them at start-up). An empty slot is passed over.
//
// A family reads bytes into a fresh codeplug and never touches the working one: `open` is
// the codeplug that was open, whose content an import keeps where the family's file
// carries nothing; texts are read in `codePage`, the one the open path was given, and
// `limits` are the working band limits (some older layouts take their auto-repeater limits
// from them).

#include "container.h"

#include <QByteArrayView>
#include <QString>

#include <array>

namespace hrx {

struct BandLimits;
struct Codeplug;

struct SiblingFamily {
    const char* name;
    // Accepted when the body header (model and layout version, as read) is the family's.
    ModelMatch (*isModelFile)(const QString& model, const QString& version);
    // A file of the codeplug container with the family's body.
    OpenedFile (*readTagged)(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                             const QByteArray& codePage, const BandLimits& limits);
    // A file of the older untagged layout whose header names the family; null when the
    // family has none.
    OpenedFile (*readUntagged)(QByteArrayView file, const Codeplug& open,
                               const QByteArray& codePage);
};

enum class SiblingSlot { K506TR, HRX_4N3, K512TR, K512TRII, K106TR, HRX_4N3Pro, K530TR, Count };

using SiblingFamilies = std::array<const SiblingFamily*, std::size_t(SiblingSlot::Count)>;

// The slots, in the order the open path asks them.
SiblingFamilies& SiblingFamilySlots();
void RegisterSiblingFamily(SiblingSlot slot, const SiblingFamily* family);

// The first registered family whose recognizer accepts the header, or null.
const SiblingFamily* FindSiblingFamily(const QString& model, const QString& version);

} // namespace hrx
