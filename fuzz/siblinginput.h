#pragma once
// The input form of the sibling readers' fuzz target and of its corpus replay: the first
// byte chooses the reader (0-13: the body of a K506TR container file of tag 1231 + that
// value; anything else: a K506TR whole-record file), the rest is the reader's bytes. An
// accepted input is imported into a codeplug as the open road would.

#include "sibling/k506tr/k506trbody.h"
#include "sibling/k506tr/k506trload.h"
#include "sibling/k506tr/k506trwholerecord.h"

#include "core/records/codeplug.h"

#include <QByteArrayView>

#include <memory>

namespace hrx::fuzz {

inline bool ReadSiblingInput(QByteArrayView input, const Codeplug& open) {
    if (input.isEmpty()) return false;
    const auto selector = uint8_t(input[0]);
    const QByteArrayView bytes = input.sliced(1);
    auto data = std::make_unique<K506TR_Data>();
    if (selector < 14) {
        if (!K506TR_Get_FileData_Ver(bytes, 1231 + selector, *data, {136, 174, 400, 480}).ok())
            return false;
    } else if (K506TR_LoadLegacyRecordFile(bytes, *data).outcome != WholeRecordOutcome::Loaded) {
        return false;
    }
    const OpenedFile imported = K506TR_Import(*data, open);
    if (imported.ok != bool(imported.image)) std::abort();
    return imported.ok;
}

} // namespace hrx::fuzz
