/*
 * Builds the failed results of a sibling load, each an OpenedFile holding only a message and a
 * body error, and offers two helpers for loads that go on.
 */
#include "siblingload.h"

#include "sibling/standard/standardreader.h"

#include "core/records/codeplug.h"
#include "core/records/tables.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

OpenedFile SiblingRefused(const QString& message, BodyError error) {
    OpenedFile r;
    r.message = message;
    r.bodyError = error;
    return r;
}

OpenedFile SiblingImportRefused(BodyError error) {
    return SiblingRefused(GetLanguageText("OTHER", 99113), error);
}

OpenedFile SiblingBodyRefused(BodyError error) {
    return SiblingRefused(u"Get_FileData_Ver_Error"_s, error);
}

OpenedFile SiblingGateRefused(VersionGate gate, const QString& message) {
    // Only Refused keeps the gate's own message; every other value drops `message` for the general
    // import text.
    return gate == VersionGate::Refused ? SiblingRefused(message) : SiblingImportRefused();
}

bool ReadStandardTreeInto(const StandardTree& tree, Codeplug& image) {
    return K512TR_DataFromStandard(tree, OwnModelString.toString(), image).ok;
}

std::array<double, 4> AutoRepeaterLimitsOf(const BandLimits& limits) {
    // Band 0 at 136 to 174 and band 1 at 400 to 480 give {400, 480, 136, 174}.
    return {limits.BandRxMin[1], limits.BandRxMax[1], limits.BandRxMin[0], limits.BandRxMax[0]};
}

} // namespace hrx
