#include "digitalcontactcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "contactarrange.h"
#include "contacttables.h"
#include "imagefields.h"
#include "recordfields.h"

#include "core/lists/refrepair.h"
#include "core/records/codeplug.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QStringList>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr IndexedList ContactArea{area::ContactIndex, ContactBitmap, ContactBitmapBytes,
                                  area::Contacts};

// The 200-byte record in address order, for either direction (recordfields.h). `Record` is
// a const contact when writing.
template <class Io, class Record> void walkContact(Io& io, uint32_t a, Record& c) {
    io.byte(a + 0, c.Call_Type);
    io.byte(a + 1, c.Ring, 0x0F);
    io.bcdCode(a + 2, c.Code, 4);
    io.utf16Trimmed(a + 6, c.Name, 36);
    io.utf16Trimmed(a + 42, c.City, 32);
    io.utf16Trimmed(a + 74, c.CallSign, 24);
    io.utf16Trimmed(a + 98, c.Prov, 34);
    io.utf16Trimmed(a + 132, c.Country, 34);
    io.utf16Trimmed(a + 166, c.Remarks, 34);
}

// The ID of a black-list key: the hexadecimal digits of key / 2 read as decimal digits.
std::optional<int32_t> IdOfKey(uint32_t key) {
    const uint32_t nibbles = key / 2;
    int32_t id = 0;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const uint32_t digit = (nibbles >> shift) & 0xF;
        if (digit > 9) return std::nullopt;
        id = id * 10 + int32_t(digit);
    }
    return id;
}

void WriteTable(CodecState& st, std::vector<int64_t>& keys, std::vector<int32_t>& records,
                int count, uint32_t table, int fillTo, const IdEntryMark& mark) {
    WriteIdTable(
        st.CommData, std::span(keys.data(), size_t(count)),
        std::span(records.data(), size_t(count)),
        [table](int k) { return table + uint32_t(k) * IdEntryBytes; }, fillTo, mark);
}

} // namespace

void SetCommDataByDigitalContact(Codeplug& cp, CodecState& st) {
    if (!st.CommObj.otherDataChosen()) return;
    GuardEncode(st, u"SetCommDataByDigitalContactError"_s, [&] {
        ContactKeyTables& t = ContactKeys();
        const ContactMarks marks = ContactListMarks(st);
        const ImageMark& markIfAllowed = marks.ifAllowed;

        RecordWriter io(st.CommData);
        WriteIndexedList(
            st.CommData, cp.Contacts, ContactArea,
            [&](const Contacts& c, uint32_t a) { walkContact(io, a, c); }, markIfAllowed,
            marks.always);

        WriteTable(st, t.DigitalIdKeys, t.DigitalIdRecords, t.DigitalIdKept, DigitalIdTable, 0,
                   markIfAllowed);
        WriteTable(st, t.BlackIdKeys, t.BlackIdRecords, t.BlackListCount, BlackIdTable,
                   BlackTableEntries, markIfAllowed);
        WriteTable(st, t.RxBlackIdKeys, t.RxBlackIdRecords, t.RxBlackListCount, RxBlackIdTable,
                   BlackTableEntries, markIfAllowed);
    });
}

void GetDigitalContactFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode || !st.CommObj.otherDataChosen()) return;
    // An entry whose ID digits are not decimal is skipped (left not in use); every other
    // entry and category is still read, and the skipped ones are named in one message.
    QStringList contactsSkipped, blackSkipped, rxBlackSkipped;
    RecordReader io(st.CommData);
    std::vector<bool> decoded(size_t(cp.Contacts.size()));
    // Every entry is free until its index entry says otherwise. The records not touched yet
    // take that as they are first touched, so that a few contacts make no pass over them all.
    cp.Contacts.setEach([](Contacts& c, std::size_t) { c.Valid = 0; });
    // The index entry decides only whether the entry is free; the record lies at the
    // contact's own address.
    for (const int i : UsedIndexedEntries(st.CommData, ContactArea, cp.Contacts.size())) {
        Contacts& c = cp.Contacts[i];
        c.Valid = 1;
        Contacts read = c;
        try {
            walkContact(io, area::Contacts.recordAddress(i), read);
        } catch (const CodecError&) {
            c.Valid = 0;
            contactsSkipped << QString::number(i + 1);
            continue;
        }
        c = read;
        decoded[size_t(i)] = true;
    }
    CheckContactRefsInPlace(cp, decoded);

    auto readBlackList = [&](FixedList<Relay_Black_contact, 1000>& list, uint32_t table,
                             QStringList& skipped) {
        // The table in one read, rather than four bytes a read per entry.
        const QByteArray keys = st.CommData.bytesAt(table, list.size() * IdEntryBytes);
        for (int i = 0; i < list.size(); ++i) {
            const auto* k = reinterpret_cast<const uint8_t*>(keys.constData()) + i * IdEntryBytes;
            const uint32_t key =
                uint32_t(k[0]) | uint32_t(k[1]) << 8 | uint32_t(k[2]) << 16 | uint32_t(k[3]) << 24;
            const std::optional<int32_t> id = key == 0xFFFFFFFF ? std::nullopt : IdOfKey(key);
            if (!id) {
                if (key != 0xFFFFFFFF) skipped << QString::number(i + 1);
                // A record already out of use stays untouched, so that a list of defaults
                // costs no pass over it where the table is empty.
                if (list.read(size_t(i), [](const Relay_Black_contact& r) { return r.Valid; }) != 0)
                    list[i].Valid = 0;
                continue;
            }
            Relay_Black_contact& b = list[i];
            b.Valid = 1;
            b.Code = *id;
            b.Call_Type = uint8_t(key & 1);
        }
    };
    readBlackList(cp.Relay_Black_contact, BlackIdTable, blackSkipped);
    readBlackList(cp.Relay_Black_Rxcontact, RxBlackIdTable, rxBlackSkipped);

    QString text;
    for (const auto& [key, skipped] :
         {std::pair{12005, &contactsSkipped}, std::pair{12042, &blackSkipped},
          std::pair{12043, &rxBlackSkipped}})
        if (!skipped->isEmpty())
            text += u"\r\n"_s + GetLanguageText("OTHER", key) + u": "_s + skipped->join(u", "_s);
    if (!text.isEmpty()) Report(GetLanguageText("OTHER", 99142) + text);
}

} // namespace hrx
