#pragma once
// Packed contact records: the form in which the digital contacts and the received-contact
// database travel in codeplug files.
//
// A packed record is a head of 6 bytes (PackedContactHead) and the six texts of
// PackedContactTexts as one stream of 7-bit characters, least significant bit first, each
// ended by a zero character, the stream filled with zero bits to the next byte. Characters
// outside 0-126 are stored as "?": the format has no room for them. A block is the packed
// records of the used records in ascending position and one trailing zero byte; in a body it
// is preceded by its length in 3 bytes.

#include "bodystream.h"

#include "core/records/ids.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <vector>

namespace hrx {

// A field of the record's head, which is one 48-bit number stored low byte first: `bits`
// bits from bit `firstBit`. A field keeps its low bits when packed and reads back as a
// number from 0 up.
template <class M> struct PackedBits {
    M Contacts::*member;
    int firstBit;
    int bits;
    // A block carries the record's number here in place of the member (WritePackedContactBlock).
    bool recordNumber = false;
};

inline constexpr int PackedHeadBytes = 6;

// The head: `Code` in bytes 0-2, `ID` in bytes 3-4 and the low half of byte 5, then
// `Call_Type` and `Ring` in two bits each.
inline constexpr std::tuple PackedContactHead{
    PackedBits<int32_t>{&Contacts::Code, 0, 24},
    PackedBits<int32_t>{&Contacts::ID, 24, 20, true},
    PackedBits<int16_t>{&Contacts::Call_Type, 44, 2},
    PackedBits<int16_t>{&Contacts::Ring, 46, 2},
};

// The texts of the stream, in their order. Each is read back as storing the text and a NUL
// would: cut to the field's width, the NUL and blanks after a shorter text.
inline constexpr std::tuple PackedContactTexts{
    &Contacts::Name, &Contacts::City,    &Contacts::CallSign,
    &Contacts::Prov, &Contacts::Country, &Contacts::Remarks,
};

// The largest block length the 3-byte length field can state.
inline constexpr qsizetype PackedBlockMaxLength = 0xFFFFFF;

// Appends one packed record to `block`. `Call_Type` and `Ring` keep their low two bits,
// `ID` its low 20 and `Code` its low 24, as the format holds them.
void SetContacts_Compression(QByteArray& block, const Contacts& r);
// The same with `recordNumber` in place of `ID`.
void PackRecord(QByteArray& block, const Contacts& r, int32_t recordNumber);
// The packed record of one contact on its own (12 to 88 bytes).
QByteArray PackContact(const Contacts& r);

// Reads one packed record at the reader's cursor into `r` (every field the record does not
// carry 0, `Valid` 1) and moves the cursor past it. False, with the reader's error set, when
// the record runs past the end of the bytes.
bool File_GetContacts_Compression(BodyReader& reader, Contacts& r);

// The block of the used records (`Valid` > 0) of a contact list, with its trailing byte.
QByteArray CompressContacts(std::span<const Contacts> list);

// The position of the first used record that no longer fits a block the 3-byte length can
// state (the block is packed in ascending position), or the list's size when all fit.
std::size_t PackedBlockFit(std::span<const Contacts> list);

// Writes the length (3 bytes) and the block of the list's used records, each with its
// position + 1 as its record number (so the block reads back into the same slots). Fails with
// TooLarge (nothing written) when the block is longer than PackedBlockMaxLength.
void WritePackedContactBlock(BodyWriter& writer, std::span<const Contacts> list);
// The same, noting in `marked` the positions of the used records that `mark` picks, in
// ascending order: a later section that lists such positions need not walk the list again.
void WritePackedContactBlock(BodyWriter& writer, std::span<const Contacts> list,
                             bool (*mark)(const Contacts&), std::vector<int32_t>& marked);

// The most records the block at the reader's cursor can hold (a record takes at least 12
// bytes), read from its length without moving the cursor: what a reader can prepare room
// for. 0 when no length can be read.
std::size_t PackedBlockMostRecords(BodyReader reader);

// Reads a length and the block after it, storing each record in the slot its `ID` names
// (slot `ID` - 1). A record that runs past the block's last byte ends the block without being
// stored; the cursor then stands after the block. Fails with BadLength when the block does
// not fit the body and with BadIndex (at the record) for an `ID` of 0 or beyond the list.
// The caller resets the list first.
void ReadPackedContactBlock(BodyReader& reader, std::span<Contacts> list);
// The same into a list of `size` records reached through `slot`, which gives the record at a
// position: a codeplug list is then touched only where the block stores a record.
void ReadPackedContactBlock(BodyReader& reader, std::size_t size,
                            const std::function<Contacts&(std::size_t position)>& slot);

// `count` records of a block from the one at `at` on.
struct PackedRun {
    QByteArrayView block;
    qsizetype at;
    std::size_t count;

    // Unpacks each record, as File_GetContacts_Compression would, into `slot(position)`, the
    // slot its ID names.
    void unpack(const std::function<Contacts&(std::size_t position)>& slot) const;
};

// How a block is unpacked side by side: in runs of at least `runRecords` records, each run's
// slots sharing no group of `groupSlots` slots with another run's, on up to `threads` threads.
struct SideBySide {
    std::size_t groupSlots;
    std::size_t runRecords = 32768;
    std::size_t threads = DefaultThreads();

    // Unpacking is bound by the memory it writes, which a few cores keep busy: no more than
    // four, and no more than the process may run on (UsableCores).
    static std::size_t DefaultThreads();
};

// Reads a block as ReadPackedContactBlock(reader, size, ...) does when its records land in
// ascending slots, as those of every saved block do: the records are found a run at a time,
// each run given to `write(run)` on a thread of its own while the next is found, and the
// caller's thread writes the runs left once all are found. Back when every run is written.
// `write` touches nothing another run's does. False, with the reader unmoved, for any other
// block (records out of order, a bad ID, a bad length): what the runs wrote is then to be
// dropped and ReadPackedContactBlock reads the block, error and all.
bool ReadPackedContactBlockSideBySide(BodyReader& reader, std::size_t size, const SideBySide& how,
                                      const std::function<void(const PackedRun&)>& write);

// Unpacks up to n records of a block into slots 0, 1, ... of the list (the older file layout).
// When the block ends before n records, the slots from the one that ran into its end up to
// n - 1 are marked not in use, "Open file RX_Contact Error!" is reported and the result is
// false. An n beyond the list is refused (false) before any slot changes.
bool UnpackContactsIntoSlots(QByteArrayView block, int n, std::span<Contacts> list);

} // namespace hrx
