/*
 * Fits K512TRII files to the K530TR loader. One form object bundles the body layout, band texts,
 * contact limit and band code mapping. Loading a file and importing ready data both pass that form
 * on, so they follow the same rules.
 */
#include "k512triifamily.h"

#include "sibling/k530tr/k530trfamily.h"
#include "sibling/k530tr/k530trload.h"

#include "files/siblingfamilies.h"
#include "sibling/shared/bandtexts.h"

namespace hrx {

namespace {

// Only the first 200,000 received contacts travel.
constexpr int32_t RxContactsCarried = 200000;

const K530TR_Family K512TRIIForm{&K512TRII_BodyLayout, K512TRII_GetBandText, RxContactsCarried,
                                 K512TRII_OwnBandCode};

// Registration hands out this object's address, so it must have static lifetime.
const SiblingFamily K512TRIIFamily{"K512TRII", K512TRII_IsModelFile, K512TRII_LoadFile, nullptr};

} // namespace

ModelMatch K512TRII_IsModelFile(const QString& model, const QString& version) {
    return K530TR_IsModelFileOf(K512TRII_BodyLayout, model, version);
}

QString K512TRII_GetBandText(int bandCode) {
    return SiblingBandTextNarrowTx(bandCode);
}

// Codes are translated, not just filtered: family code 3 becomes own code 2, while family code 2
// itself gives nullopt. Passing an unmapped code through would select a band with other ranges.
std::optional<int16_t> K512TRII_OwnBandCode(int16_t bandCode) {
    // By the ranges of the two band tables; the family's codes 1, 2, 4, 5, 7 and 13 name
    // ranges the own radio has no band code for.
    switch (bandCode) {
    case 0:
    case 6:
    case 8:
    case 9:
    case 11:
    case 12:
    case 14:
    case 15:
        return bandCode;
    case 3:
        return 2;
    case 10:
        return 7;
    default:
        return std::nullopt;
    }
}

OpenedFile K512TRII_LoadFile(QByteArrayView tag, QByteArrayView body, const Codeplug& open,
                             const QByteArray& codePage, const BandLimits& limits) {
    return K530TR_LoadFileOf(K512TRIIForm, tag, body, open, codePage, limits);
}

OpenedFile K512TRII_Import(const K530TR_Data& data, const Codeplug& open) {
    return K530TR_ImportOf(K512TRIIForm, data, open);
}

void RegisterK512TRIIFamily() {
    RegisterSiblingFamily(SiblingSlot::K512TRII, &K512TRIIFamily);
}

} // namespace hrx
