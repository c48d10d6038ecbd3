#include "k512trload.h"
#include "k512trbody.h"
#include "k512trfamily.h"
#include "k512trtree.h"

#include "core/records/codeplug.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "files/siblingfamilies.h"
#include "sibling/shared/siblingload.h"
#include "sibling/standard/importbase.h"
#include "sibling/standard/standardreader.h"

#include <exception>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Builds the Standard tree of loaded family data into `reader`. A K106TR file whose received
// contacts reach beyond position 200,000 shows its warning here. False when the builder failed.
bool treeOf(const K512TR_Data& data, StandardPartReader& reader) {
    StandardTree tree;
    if (!K512TR_DataToStandard(data, tree, &reader)) return false;
    // The warning names the highest position stored, whatever the order of the records.
    if (data.Kind == K512TR_Kind::K106TR && data.RxContacts.highestIndex > K106TR_RxWarningIndex)
        Report(GetLanguageText("OTHER", 302536));
    return true;
}

std::optional<int16_t> bandTaken(const K512TR_Data& data) {
    if (data.Kind == K512TR_Kind::K512TR) return data.Settings.Band;
    return std::nullopt;
}

// The codeplug of the family data on the base of the open one. Only a whole import (K512TR)
// takes the file's band code. The tree is read a part at a time as it is built, so that half a
// million received contacts are never held as nodes; building and reading them still takes
// much memory, and a failure there is a failed import like any other.
OpenedFile codeplugOf(const K512TR_Data& data, const Codeplug& open) {
    try {
        std::unique_ptr<Codeplug> image = SiblingImportBase(open);
        if (const std::optional<int16_t> band = bandTaken(data))
            image->CodeplugSettings.Band = *band;
        const QString model = OwnModelString.toString();
        StandardPartReader reader(model, *image);
        if (!treeOf(data, reader) || !reader.result().ok) return SiblingImportRefused();
        return OpenedImage(std::move(image));
    } catch (const std::exception&) {
        return SiblingImportRefused();
    }
}

// Files before tag 1241 take their auto-repeater limits from the working `limits`.
OpenedFile load(K512TR_Kind kind, QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                const QByteArray& codePage, const BandLimits& limits) {
    QString message;
    const VersionGate gate = kind == K512TR_Kind::K106TR ? K106TR_IsFileData_Ver(tag, &message)
                                                         : K512TR_IsFileData_Ver(tag, &message);
    if (gate != VersionGate::Accepted) return SiblingGateRefused(gate, message);
    auto data = std::make_unique<K512TR_Data>(kind);
    data->RxContacts.keepPacked = true; // `body` outlives the data
    const BodyError parsed = K512TR_Get_FileData_Ver(body, AcceptedFileTagValue(tag), *data,
                                                     AutoRepeaterLimitsOf(limits), codePage);
    if (!parsed.ok()) return SiblingBodyRefused(parsed);
    return codeplugOf(*data, open);
}

const SiblingFamily K512TRFamily{"K512TR", K512TR_IsModelFile, K512TR_LoadFile, nullptr};
const SiblingFamily K106TRFamily{"K106TR", K106TR_IsModelFile, K106TR_LoadFile, nullptr};

} // namespace

OpenedFile K512TR_Import(const K512TR_Data& data, const Codeplug& open) {
    return codeplugOf(data, open);
}

OpenedFile K512TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits& limits) {
    return load(K512TR_Kind::K512TR, tag, body, open, codePage, limits);
}

OpenedFile K106TR_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                           const QByteArray& codePage, const BandLimits& limits) {
    return load(K512TR_Kind::K106TR, tag, body, open, codePage, limits);
}

void RegisterK512TRFamilies() {
    RegisterSiblingFamily(SiblingSlot::K512TR, &K512TRFamily);
    RegisterSiblingFamily(SiblingSlot::K106TR, &K106TRFamily);
}

} // namespace hrx
