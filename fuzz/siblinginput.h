#pragma once
// The input form of the sibling readers' fuzz target and of its corpus replay. The first byte
// chooses the reader:
//   0-13   the body of a K506TR container file of tag 1231 + that value;
//   15-20  a container file of another family (SiblingInputFamily); the second byte is the
//          tag number less 1231, so tags the family's gate refuses are tried too;
//   other  a K506TR whole-record file.
// The rest is the reader's bytes. An accepted input is imported into a codeplug as the open
// path would, with `limits` as the working band limits; an import whose success and image
// disagree aborts.

#include "sibling/hrx4n3/hrx4n3load.h"
#include "sibling/k506tr/k506trbody.h"
#include "sibling/k506tr/k506trload.h"
#include "sibling/k506tr/k506trwholerecord.h"
#include "sibling/k512tr/k512trload.h"
#include "sibling/k512trii/k512triifamily.h"
#include "sibling/k530tr/k530trload.h"

#include "core/records/codeplug.h"
#include "files/container.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace hrx::fuzz {

inline constexpr uint8_t K506TRWholeSelector = 14;

// The families read through their open-path load entry, in selector order from 15.
enum class SiblingInputFamily : uint8_t {
    HRX_4N3 = 15,
    HRX_4N3Pro,
    K530TR,
    K512TRII,
    K512TR,
    K106TR
};

inline OpenedFile (*const SiblingInputLoaders[])(QByteArrayView, QByteArrayView, const Codeplug&,
                                                 const QByteArray&, const BandLimits&) = {
    HRX_4N3_LoadFile,  HRX_4N3Pro_LoadFile, K530TR_LoadFile,
    K512TRII_LoadFile, K512TR_LoadFile,     K106TR_LoadFile,
};

// The input that brings `body` to `family`'s reader as a file of tag number `tag`.
inline QByteArray SiblingInput(SiblingInputFamily family, int tag, QByteArrayView body) {
    QByteArray input;
    input += char(family);
    input += char(tag - OldestFileTagValue);
    input += body;
    return input;
}

inline bool ReadSiblingInput(QByteArrayView input, const Codeplug& open, const BandLimits& limits) {
    if (input.isEmpty()) return false;
    const auto selector = uint8_t(input[0]);
    OpenedFile imported;
    constexpr auto first = uint8_t(SiblingInputFamily::HRX_4N3);
    constexpr auto families = std::size(SiblingInputLoaders);
    if (selector >= first && selector < first + families) {
        if (input.size() < 2) return false;
        const QByteArray tag = 'V' + QByteArray::number(OldestFileTagValue + uint8_t(input[1]));
        imported =
            SiblingInputLoaders[selector - first](tag, input.sliced(2), open, "CP1252", limits);
    } else {
        const QByteArrayView bytes = input.sliced(1);
        auto data = std::make_unique<K506TR_Data>();
        if (selector < K506TRWholeSelector) {
            if (!K506TR_Get_FileData_Ver(bytes, 1231 + selector, *data, {136, 174, 400, 480},
                                         "CP1252")
                     .ok())
                return false;
        } else if (K506TR_LoadLegacyRecordFile(bytes, *data, "CP1252").outcome !=
                   WholeRecordOutcome::Loaded) {
            return false;
        }
        imported = K506TR_Import(*data, open);
    }
    if (imported.ok != bool(imported.image)) std::abort();
    return imported.ok;
}

} // namespace hrx::fuzz
