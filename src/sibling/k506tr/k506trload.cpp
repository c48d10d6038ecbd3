#include "k506trload.h"
#include "k506trbody.h"
#include "k506trfamily.h"
#include "k506trtree.h"
#include "k506trwholerecord.h"

#include "core/records/codeplug.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "files/siblingfamilies.h"
#include "sibling/shared/siblingload.h"
#include "sibling/standard/importbase.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const SiblingFamily K506TRFamily{"K506TR", K506TR_IsModelFile, K506TR_LoadFile,
                                 K506TR_LoadWholeRecordFile};

} // namespace

OpenedFile K506TR_Import(const K506TR_Data& data, const Codeplug& open,
                         std::optional<int16_t> band) {
    std::unique_ptr<Codeplug> image = SiblingImportBase(open);
    if (band) image->CodeplugSettings.Band = *band;
    {
        StandardTree tree;
        if (!K506TR_DataToStandard(data, tree)) return SiblingImportRefused();
        if (!ReadStandardTreeInto(tree, *image)) return SiblingImportRefused();
    }
    // The file's database takes the image's first records: what the file left untouched
    // comes over as its defaults, not made and copied record by record.
    image->RxContacts.assignFirst(data.RxContacts, K506TR_RxContactCount);

    return OpenedImage(std::move(image));
}

OpenedFile K506TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits&) {
    QString message;
    const VersionGate gate = K506TR_IsFileData_Ver(tag, &message);
    if (gate != VersionGate::Accepted) return SiblingGateRefused(gate, message);
    auto data = std::make_unique<K506TR_Data>();
    // Files before tag 1238 take their auto-repeater limits from the band the import keeps
    // (the open codeplug's), not from the working limits.
    const BodyError parsed = K506TR_Get_FileData_Ver(
        body, AcceptedFileTagValue(tag), *data,
        AutoRepeaterLimitsOf(BandLimitsOf(open.CodeplugSettings.Band)), codePage);
    if (!parsed.ok()) return SiblingBodyRefused(parsed);
    return K506TR_Import(*data, open);
}

OpenedFile K506TR_LoadWholeRecordFile(QByteArrayView file, const Codeplug& open,
                                      const QByteArray& codePage) {
    auto data = std::make_unique<K506TR_Data>();
    const WholeRecordResult loaded = K506TR_LoadLegacyRecordFile(file, *data, codePage);
    if (loaded.outcome != WholeRecordOutcome::Loaded) return SiblingImportRefused(loaded.error);
    // The codeplug takes the file's band, and only once the whole load has succeeded.
    return K506TR_Import(*data, open, data->Settings.Band);
}

void RegisterK506TRFamily() {
    RegisterSiblingFamily(SiblingSlot::K506TR, &K506TRFamily);
}

} // namespace hrx
