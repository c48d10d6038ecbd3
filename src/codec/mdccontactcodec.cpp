#include "mdccontactcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "imagefields.h"
#include "recordfields.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int MdcContactNameOffset = 8;
constexpr int MdcContactNameBytes = 32;
constexpr uint8_t NotInUse = 0xFF;

// The contacts in use move to the front in their order; a record moves whole, its ID too.
void PackMdcContacts(FixedList<Mdc_Contacts, MdcContactCount>& list) {
    int next = 0; // the first position that may still hold a contact in use
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].Valid >= 1) continue;
        int j = std::max(next, i + 1);
        while (j < list.size() && list[j].Valid < 1)
            ++j;
        if (j >= list.size()) return;
        std::swap(list[i], list[j]);
        next = j + 1;
    }
}

// The record, for either direction (recordfields.h); `Contact` is const when writing.
template <class Io, class Contact> void walkMdcContact(Io& io, uint32_t a, Contact& c) {
    io.byte(a + 0, c.Type);
    io.byte(a + 1, c.Attr);
    io.byte(a + 2, c.Ack);
    io.wordOrZero(a + 4, c.GROUP_ID);
    io.wordOrZero(a + 6, c.PRI_ID);
    io.utf16Trimmed(a + MdcContactNameOffset, c.name, MdcContactNameBytes);
}

} // namespace

void SetCommDataByVrxContact(Codeplug& cp, CodecState& st) {
    GuardEncode(st, u"SetCommDataByCBError"_s, [&] {
        PackMdcContacts(cp.Mdc_Contacts);
        st.CommData.fill(MdcRecordTable, MdcTableBytes, NotInUse);
        st.CommData.fill(MdcUseTable, MdcTableBytes, NotInUse);
        RecordWriter io(st.CommData);
        for (int i = 0; i < MdcContactCount; ++i) {
            const Mdc_Contacts& c = cp.Mdc_Contacts[i];
            if (c.Valid < 1) continue;
            st.CommData.setByte(MdcRecordTable + uint32_t(i), uint8_t(i));
            st.CommData.setByte(MdcUseTable + uint32_t(i), 0);
            const uint32_t a = area::MdcContacts.recordAddress(i);
            walkMdcContact(io, a, c);
            MarkChanged(st, a, MdcRecordMarkBytes);
        }
        MarkChanged(st, MdcRecordTable, MdcTableBytes);
        MarkChanged(st, MdcUseTable, MdcTableBytes);
    });
}

// Runs whatever IsCommDecode says; a failure still fails the read.
void GetVrxContactFromCommData(Codeplug& cp, CodecState& st) {
    try {
        for (Mdc_Contacts& c : cp.Mdc_Contacts) {
            c.Valid = 0;
            c.GROUP_ID = 0;
            c.PRI_ID = 0;
        }
        RecordReader io(st.CommData);
        for (int i = 0; i < MdcContactCount; ++i) {
            if (st.CommData.byteAt(MdcUseTable + uint32_t(i)) != 0) continue;
            // A record number past the list names no record: the contact stays not in use.
            const int n = st.CommData.byteAt(MdcRecordTable + uint32_t(i));
            if (n >= MdcContactCount) continue;
            Mdc_Contacts& c = cp.Mdc_Contacts[i];
            const uint32_t a = area::MdcContacts.recordAddress(n);
            c.Valid = 1;
            walkMdcContact(io, a, c);
        }
    } catch (const CodecError&) {
        FailDecode(st, u"SetCommDataByCBError"_s);
    }
}

} // namespace hrx
