#pragma once
// Packed contact records: the form in which the digital contacts and the received-contact
// database travel in codeplug files.
//
// A packed record is `Code` (3 bytes, modulo 2^24), bits 0-15 of `ID` (2 bytes), one byte
// with bits 16-19 of `ID`, `Call_Type` x 16 and `Ring` x 64, then the six texts `Name`,
// `City`, `CallSign`, `Prov`, `Country`, `Remarks` as one stream of 7-bit characters (least
// significant bit first), each ended by a zero character, filled with zero bits to the next
// byte. Characters outside 0-126 are stored as "?": the format has no room for them. A block
// is the packed records of the used records in ascending position and one trailing zero
// byte; in a body it is preceded by its length in 3 bytes.

#include "bodystream.h"

#include "core/records/ids.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>

namespace hrx {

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

// Unpacks up to n records of a block into slots 0, 1, ... of the list (the older file layout).
// When the block ends before n records, the slots from the one that ran into its end up to
// n - 1 are marked not in use, "Open file RX_Contact Error!" is reported and the result is
// false. An n beyond the list is refused (false) before any slot changes.
bool UnpackContactsIntoSlots(QByteArrayView block, int n, std::span<Contacts> list);

} // namespace hrx
