/*
 * Turns a file's tag and body into an opened codeplug. The tag gate runs first, then the body is
 * parsed into K530TR_Data, which is converted to a standard tree and read into an image based on
 * the open codeplug. The family argument supplies the layout, band texts and optional band
 * override. A stage that fails returns a refusal at once, and the half-built image is dropped with
 * it.
 */
#include "k530trload.h"
#include "k530trbody.h"
#include "k530trfamily.h"
#include "k530trtree.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "files/siblingfamilies.h"
#include "sibling/shared/siblingload.h"
#include "sibling/standard/importbase.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const SiblingFamily K530TRFamily{"K530TR", K530TR_IsModelFile, K530TR_LoadFile, nullptr};

} // namespace

const K530TR_Family K530TR_FamilyForm{&K530TR_BodyLayout, K530TR_GetBandText, K530TR_RxContactMax,
                                      nullptr};

OpenedFile K530TR_ImportOf(const K530TR_Family& family, const K530TR_Data& data,
                           const Codeplug& open) {
    std::unique_ptr<Codeplug> image = SiblingImportBase(open);
    {
        // The database holds exactly the received contacts of the file.
        Codeplug defaults;
        InitCodeplugDefaults(defaults);
        // Replaces the contacts the image took from its base, so none of them mix with the file's.
        image->RxContacts = std::move(defaults.RxContacts);
    }
    // The warning says every received contact is imported; when some lay beyond the own
    // database, the user is told how many were left out instead (the text names the size).
    static_assert(K530TR_RxContactMax == 500000);
    // ReceivedContactCount is the zero-based slot of the last record read, not a total: a last ID
    // of 300 leaves 299.
    if (data.RxDropped > 0)
        Report(GetLanguageText("OTHER", 99143).arg(data.RxDropped));
    else if (data.ReceivedContactCount > K530TR_RxContactWarnAbove)
        Report(GetLanguageText("OTHER", 302536));
    {
        StandardTree tree;
        const K530TR_TreeForm form{family.bandText(data.Settings.Band), family.rxVisit};
        if (!K530TR_DataToStandard(data, form, tree)) return SiblingImportRefused();
        if (!ReadStandardTreeInto(tree, *image)) return SiblingImportRefused();
    }
    // Runs after the tree is read, so that the family's band has the last word; without a value
    // the band stays as it is.
    if (family.ownBand)
        if (const std::optional<int16_t> band = family.ownBand(data.Settings.Band))
            image->CodeplugSettings.Band = *band;

    return OpenedImage(std::move(image));
}

OpenedFile K530TR_LoadFileOf(const K530TR_Family& family, QByteArrayView tag, QByteArrayView body,
                             const Codeplug& open, const QByteArray& codePage,
                             const BandLimits& limits) {
    QString message;
    const VersionGate gate = K530TR_IsFileData_VerOf(*family.layout, tag, &message);
    if (gate != VersionGate::Accepted) return SiblingGateRefused(gate, message);
    // make_unique value-initialises the data, because the body reader expects it to start all
    // zero.
    auto data = std::make_unique<K530TR_Data>();
    const BodyError parsed =
        K530TR_Get_FileData_Ver(body, AcceptedFileTagValue(tag, family.layout->newestTag),
                                *family.layout, *data, AutoRepeaterLimitsOf(limits), codePage);
    if (!parsed.ok()) return SiblingBodyRefused(parsed);
    return K530TR_ImportOf(family, *data, open);
}

OpenedFile K530TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits& limits) {
    return K530TR_LoadFileOf(K530TR_FamilyForm, tag, body, open, codePage, limits);
}

void RegisterK530TRFamily() {
    // The family object has static storage, so the registered pointer stays valid after this call.
    RegisterSiblingFamily(SiblingSlot::K530TR, &K530TRFamily);
}

} // namespace hrx
