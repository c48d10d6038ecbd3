#include "hrx4n3load.h"
#include "hrx4n3body.h"
#include "hrx4n3family.h"
#include "hrx4n3tree.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "files/siblingfamilies.h"
#include "sibling/shared/siblingload.h"
#include "sibling/standard/importbase.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The parser's message: HRX_4N3 names its family for a failure inside the body and keeps
// the common text for a body that goes on after its last section; HRX_4N3Pro has one text.
QString parseErrorText(HRX_4N3_Variant variant, const BodyError& e) {
    if (variant == HRX_4N3_Variant::HRX_4N3 && e.kind != BodyErrorKind::TrailingBytes)
        return u"Get_FileData_Ver_HRX_4N3"_s;
    return u"Get_FileData_Ver_Error"_s;
}

// The base of the import: that of every sibling family, with the lists these files carry
// beyond the others' (the received contacts and the roaming lists) holding nothing of the
// open codeplug either. The roaming lists hold exactly the file's records.
std::unique_ptr<Codeplug> importBase(const Codeplug& open) {
    std::unique_ptr<Codeplug> image = SiblingImportBase(open);
    Codeplug defaults;
    InitCodeplugDefaults(defaults);
    image->RxContacts = defaults.RxContacts;
    image->Wander_Channel = defaults.Wander_Channel;
    image->RomaZoneList = defaults.RomaZoneList;
    for (Wander_Channel& w : image->Wander_Channel)
        w.Valid = 0;
    for (Cur_RomaZones& z : image->RomaZoneList)
        z.Valid = 0;
    return image;
}

OpenedFile loadFile(HRX_4N3_Variant variant, QByteArrayView tag, QByteArrayView body,
                    const Codeplug& open, const QByteArray& codePage) {
    QString message;
    const VersionGate gate = HRX_4N3_IsFileData_Ver(variant, tag, &message);
    if (gate != VersionGate::Accepted) return SiblingGateRefused(gate, message);
    auto data = std::make_unique<HRX_4N3_Data>();
    const BodyError parsed =
        HRX_4N3_Get_FileData_Ver(variant, body, AcceptedFileTagValue(tag), *data, codePage);
    if (!parsed.ok()) return SiblingRefused(parseErrorText(variant, parsed), parsed);
    return HRX_4N3_Import(*data, open);
}

const SiblingFamily HRX_4N3Family{"HRX_4N3", HRX_4N3_IsModelFile, HRX_4N3_LoadFile, nullptr};
const SiblingFamily HRX_4N3ProFamily{"HRX_4N3Pro", HRX_4N3Pro_IsModelFile, HRX_4N3Pro_LoadFile,
                                     nullptr};

} // namespace

OpenedFile HRX_4N3_Import(const HRX_4N3_Data& data, const Codeplug& open) {
    std::unique_ptr<Codeplug> image = importBase(open);
    {
        StandardTree tree;
        // A tree that could not be built whole is not read at all.
        if (!HRX_4N3_DataToStandard(data, tree)) return SiblingImportRefused();
        if (!ReadStandardTreeInto(tree, *image)) return SiblingImportRefused();
    }
    image->CodeplugSettings.option.option_key = data.Settings.Option.option_key;

    return OpenedImage(std::move(image));
}

OpenedFile HRX_4N3_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                            const QByteArray& codePage, const BandLimits&) {
    return loadFile(HRX_4N3_Variant::HRX_4N3, tag, body, open, codePage);
}

OpenedFile HRX_4N3Pro_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                               const QByteArray& codePage, const BandLimits&) {
    return loadFile(HRX_4N3_Variant::HRX_4N3Pro, tag, body, open, codePage);
}

void RegisterHRX4N3Families() {
    RegisterSiblingFamily(SiblingSlot::HRX_4N3, &HRX_4N3Family);
    RegisterSiblingFamily(SiblingSlot::HRX_4N3Pro, &HRX_4N3ProFamily);
}

} // namespace hrx
