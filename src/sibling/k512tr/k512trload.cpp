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

#include <exception>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The Standard tree of loaded family data. A K106TR file whose received contacts reach beyond
// position 200,000 shows its warning here. False when the builder failed.
bool treeOf(const K512TR_Data& data, StandardTree& tree) {
    if (!K512TR_DataToStandard(data, tree)) return false;
    // The warning names the highest position stored, whatever the order of the records.
    if (data.Kind == K512TR_Kind::K106TR && data.RxContacts.highestIndex > K106TR_RxWarningIndex)
        Report(GetLanguageText("OTHER", 302536));
    return true;
}

// The codeplug of the tree on the base of the open one. Only a whole import (K512TR) takes
// the file's band code, `band`.
OpenedFile codeplugOf(const StandardTree& tree, std::optional<int16_t> band, const Codeplug& open) {
    std::unique_ptr<Codeplug> image = SiblingImportBase(open);
    if (band) image->CodeplugSettings.Band = *band;
    if (!ReadStandardTreeInto(tree, *image)) return SiblingImportRefused();
    return SiblingImported(std::move(image));
}

std::optional<int16_t> bandTaken(const K512TR_Data& data) {
    if (data.Kind == K512TR_Kind::K512TR) return data.Settings.Band;
    return std::nullopt;
}

// Files before tag 1241 take their auto-repeater limits from the working `limits`.
OpenedFile load(K512TR_Kind kind, QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                const QByteArray& codePage, const BandLimits& limits) {
    QString message;
    const int gate = kind == K512TR_Kind::K106TR ? K106TR_IsFileData_Ver(tag, &message)
                                                 : K512TR_IsFileData_Ver(tag, &message);
    if (gate != 0) return SiblingGateRefused(gate, message);
    auto data = std::make_unique<K512TR_Data>(kind);
    const BodyError parsed = K512TR_Get_FileData_Ver(body, AcceptedFileTagValue(tag), *data,
                                                     AutoRepeaterLimitsOf(limits), codePage);
    if (!parsed.ok()) return SiblingBodyRefused(parsed);
    // Building and reading the tree of a full received-contact list takes much memory; a
    // failure there is a failed import like any other.
    try {
        StandardTree tree;
        if (!treeOf(*data, tree)) return SiblingImportRefused();
        const std::optional<int16_t> band = bandTaken(*data);
        // The family data goes once the tree holds its content, so that half a million
        // received contacts are never held in the data, the tree and the codeplug at once.
        data.reset();
        return codeplugOf(tree, band, open);
    } catch (const std::exception&) {
        return SiblingImportRefused();
    }
}

const SiblingFamily K512TRFamily{"K512TR", K512TR_IsModelFile, K512TR_LoadFile, nullptr};
const SiblingFamily K106TRFamily{"K106TR", K106TR_IsModelFile, K106TR_LoadFile, nullptr};

} // namespace

OpenedFile K512TR_Import(const K512TR_Data& data, const Codeplug& open) {
    try {
        StandardTree tree;
        if (!treeOf(data, tree)) return SiblingImportRefused();
        return codeplugOf(tree, bandTaken(data), open);
    } catch (const std::exception&) {
        return SiblingImportRefused();
    }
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
