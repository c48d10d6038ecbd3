#pragma once
// What the sibling families' loads share around their own body and tree: the refusals, the
// read of the Standard tree into the import's codeplug, and the auto-repeater limits that
// older layouts do not carry. A load that succeeds ends with OpenedImage (files/container.h).

#include "files/container.h"

#include "core/records/programstate.h"

#include <QString>

#include <array>
#include <memory>

namespace hrx {

struct Codeplug;
class StandardTree;

// A load that failed with `message`, and the body parser's failure when that was the cause.
OpenedFile SiblingRefused(const QString& message, BodyError error = {});
// An import that could not be built or read (OTHER 99113).
OpenedFile SiblingImportRefused(BodyError error = {});
// A body the family's parser refused ("Get_FileData_Ver_Error").
OpenedFile SiblingBodyRefused(BodyError error);
// A tag the family's version gate refused (`gate`, not 0): the gate's own message for a
// newer tag (3), the import's refusal otherwise.
OpenedFile SiblingGateRefused(VersionGate gate, const QString& message);

// Reads the Standard tree of a family's data into `image`; false when it cannot be read.
bool ReadStandardTreeInto(const StandardTree& tree, Codeplug& image);

// The auto-repeater limits older layouts take from a band's limits: the receive limits of
// band 1, then of band 0 (MHz).
std::array<double, 4> AutoRepeaterLimitsOf(const BandLimits& limits);

} // namespace hrx
