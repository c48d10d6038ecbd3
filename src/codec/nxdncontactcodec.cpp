#include "nxdncontactcodec.h"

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

#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr IndexedList NxdnContactArea{area::NxdnContactIndex, NxdnContactBitmap,
                                      NxdnContactBitmapBytes, area::NxdnContacts};

// The 200-byte record in address order, for either direction (recordfields.h). `Record` is
// a const contact when writing.
template <class Io, class Record> void walkNxdnContact(Io& io, uint32_t a, Record& c) {
    io.byte(a + 0, c.Attr);
    io.byte(a + 1, c.Ring);
    // An erased ID leaves the one the record had.
    if (Io::Writing || GetBcdText(io.image(), a + 2, 3) != u"FFFFFF"_s)
        io.bcdCode(a + 2, c.Code, 3);
    io.byte(a + 5, c.TxForbid, 0x0F);
    // The name field has 36 bytes, of which the 16 characters of the record use 34.
    io.utf16(a + 6, c.name, 36, 34);
    io.utf16(a + 42, c.Remarks, 34);
    io.utf16(a + 76, c.City, 32);
    io.utf16(a + 108, c.CallSign, 24);
    io.utf16(a + 132, c.Prov, 34);
    io.utf16(a + 166, c.Country, 34);
}

void SetNxdnRecord(const PrivateContacts& c, ByteImage& image, uint32_t a) {
    RecordWriter io(image);
    walkNxdnContact(io, a, c);
}

void GetNxdnRecord(PrivateContacts& c, const ByteImage& image, uint32_t a) {
    RecordReader io(image);
    walkNxdnContact(io, a, c);
}

// The decoders' message: the entry, "---", the record's address and its 200 bytes, each on a
// line of its own.
QString NxdnDecodeErrorText(int i, const PagedImage& image, uint32_t a) {
    return DecodeErrorText(u"GetContactFromCommData_Error:"_s, i, image, {{a, NxdnRecordBytes}},
                           DumpLayout::BelowDashesClosed);
}

} // namespace

QString NxdnRxTooManyText() {
    return GetLanguageText("OTHER", 99140).arg(NxdnRxBitmapEntries);
}

void SetCommDataByContact(Codeplug& cp, CodecState& st) {
    if (!st.CommObj.otherDataChosen()) return;
    GuardEncode(st, u"SetCommDataByContactError"_s, [&] {
        ContactKeyTables& t = ContactKeys();
        const ContactMarks marks = ContactListMarks(st);

        PagedImage& image = st.CommDataHigh;
        WriteIndexedList(
            image, cp.PrivateContacts, NxdnContactArea,
            [&](const PrivateContacts& c, uint32_t a) { SetNxdnRecord(c, image, a); },
            marks.ifAllowed, marks.always);

        const auto n = size_t(t.NxdnContactCount);
        WriteIdTable(
            image, std::span(t.NxdnIdKeys.data(), n), std::span(t.NxdnIdRecords.data(), n),
            [](int k) { return NxdnIdTable + uint32_t(k) * IdEntryBytes; }, 0, marks.ifAllowed);
    });
}

void SetCommDataByNxdnRxContact(Codeplug& cp, CodecState& st) {
    if (!st.CommObj.nxdnRxChosen()) return;
    // The radio's bitmap has no bit for an entry beyond it: refuse before writing anything.
    for (int i = cp.PrivateRxContacts.size() - 1; i >= NxdnRxBitmapEntries; --i)
        if (cp.PrivateRxContacts[i].Valid >= 1) {
            FailEncode(st, NxdnRxTooManyText());
            return;
        }
    GuardEncode(st, u"SetCommDataByContactError"_s, [&] {
        ContactKeyTables& t = ContactKeys();
        auto markAlways = [&](uint32_t a, int count) { MarkChanged(st, a, count); };

        PagedImage& image = st.CommDataHigh;
        // The whole bitmap goes to the radio: bits of free entries left over from an earlier,
        // longer list would otherwise stay clear there and bring those entries back.
        image.fill(NxdnRxBitmap, NxdnRxBitmapBytes, 0xFF);
        markAlways(NxdnRxBitmap, NxdnRxBitmapBytes);
        for (int i = 0; i < cp.PrivateRxContacts.size(); ++i) {
            const PrivateContacts& c = cp.PrivateRxContacts[i];
            if (c.Valid < 1) continue;
            ClearUsedBit(image, NxdnRxBitmap, i);
            const uint32_t a = area::NxdnRxContacts.recordAddress(i);
            SetNxdnRecord(c, image, a);
            markAlways(a, NxdnRecordBytes);
        }

        const auto n = size_t(t.NxdnRxContactCount);
        WriteIdTable(
            image, std::span(t.NxdnRxIdKeys.data(), n), std::span(t.NxdnRxIdRecords.data(), n),
            [](int k) { return area::NxdnRxIdTable.recordAddress(k); }, 0, markAlways);
    });
}

namespace {

// The contacts in use read into copies first, and only when every one reads are the free ones
// taken out of use and the copies put in place: the free entries are then not touched one by
// one (the list's records take it as they are first touched), while a record that fails
// leaves the list to the walk that reports it. False when a record failed, nothing changed.
bool DecodeUsedNxdnContacts(Codeplug& cp, const CodecState& st, std::vector<bool>& decoded) {
    const std::vector<int> used =
        UsedIndexedEntries(st.CommDataHigh, NxdnContactArea, cp.PrivateContacts.size());
    std::vector<PrivateContacts> read;
    read.reserve(used.size());
    try {
        for (const int i : used) {
            PrivateContacts& c = read.emplace_back(
                cp.PrivateContacts.read(size_t(i), [](const PrivateContacts& r) { return r; }));
            c.Valid = 1;
            GetNxdnRecord(c, st.CommDataHigh, area::NxdnContacts.recordAddress(i));
        }
    } catch (const CodecError&) {
        return false;
    }
    cp.PrivateContacts.setEach([](PrivateContacts& c, std::size_t) { c.Valid = 0; });
    for (std::size_t k = 0; k < used.size(); ++k) {
        cp.PrivateContacts[size_t(used[k])] = read[k];
        decoded[size_t(used[k])] = true;
    }
    return true;
}

} // namespace

void GetContactFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode || !st.CommObj.otherDataChosen()) return;
    int i = 0;
    uint32_t a = 0;
    try {
        std::vector<bool> decoded(size_t(cp.PrivateContacts.size()));
        if (DecodeUsedNxdnContacts(cp, st, decoded)) {
            CheckContactRefsInPlace(cp, decoded);
            return;
        }
        // A record the image cannot give: the walk below stops at it, as the decode always has.
        for (i = 0; i < cp.PrivateContacts.size(); ++i) {
            PrivateContacts& c = cp.PrivateContacts[i];
            // The index entry decides only whether the entry is free; the record lies at the
            // contact's own address.
            c.Valid = IsIndexedEntryUsed(st.CommDataHigh, NxdnContactArea, i) ? 1 : 0;
            if (c.Valid == 0) continue;
            a = area::NxdnContacts.recordAddress(i);
            PrivateContacts read = c;
            GetNxdnRecord(read, st.CommDataHigh, a);
            c = read;
            decoded[size_t(i)] = true;
        }
        CheckContactRefsInPlace(cp, decoded);
    } catch (const CodecError&) {
        FailDecode(st, NxdnDecodeErrorText(i, st.CommDataHigh, a));
    }
}

void GetNxdnRxContactFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode || !st.CommObj.nxdnRxChosen()) return;
    int i = 0;
    uint32_t a = 0;
    try {
        for (i = 0; i < cp.PrivateRxContacts.size(); ++i) {
            // The first set bit ends the list, and so does the bitmap's end: the bytes after
            // it are never set, and a full list would read on into records never written.
            // The rest are not in use, and take it as they are first touched.
            if (i >= NxdnRxBitmapEntries || GetBitmapBit(st.CommDataHigh, NxdnRxBitmap, i)) {
                cp.PrivateRxContacts.setEachFrom(
                    std::size_t(i), [](PrivateContacts& r, std::size_t) { r.Valid = 0; });
                break;
            }
            PrivateContacts& c = cp.PrivateRxContacts[i];
            a = area::NxdnRxContacts.recordAddress(i);
            PrivateContacts read = c;
            GetNxdnRecord(read, st.CommDataHigh, a);
            read.Valid = 1;
            c = read;
        }
    } catch (const CodecError&) {
        FailDecode(st, NxdnDecodeErrorText(i, st.CommDataHigh, a));
    }
}

} // namespace hrx
