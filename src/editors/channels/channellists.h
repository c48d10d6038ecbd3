#pragma once
// The item lists of the channel editor's drop-down lists, built from the working codeplug
// each time the editor loads a record: the visible lists by their ComboBox1 index, the hidden
// full lists that translate a visible choice into a stored value, and the tone lists.

#include "core/records/codeplug.h"

#include <QList>
#include <QStringList>

#include <array>

namespace hrx {

struct ChannelLists {
    // ComboBox1(0..54). The squelch and colour-code lists (8, 14, 42) stay empty: the editor
    // builds them when it shows a record. The transmit-permit list (7) holds the even-type set.
    std::array<QStringList, 55> visible;
    // The hidden full lists by their numbers: 2 AES keys, 4 squelch modes, 5 5Tone entries,
    // 6 ARC4 keys, 7 colour codes, 8 NXDN encryption codes, 9 NXDN group lists, 10 NXDN
    // contacts, 11 NXDN status messages, 12 channel types (0, 1 and 3 stay empty).
    std::array<QStringList, 13> full;
    // ComboBox3: 0 and 1 the CTCSS tones and the user tone, 2 and 3 the 1024 DCS codes.
    std::array<QStringList, 4> tones;
};

// `bandCode` is the codeplug's band code: band code 1 offers one bandwidth only.
ChannelLists BuildChannelLists(const Codeplug& cp, int bandCode);

// The 29 user-defined scrambler frequencies "1.3k" ... "4.1k".
QStringList ScrambleFrequencyItems();

// Every language key the channel editor asks for.
QList<int> ChannelEditorLanguageKeys();

} // namespace hrx
