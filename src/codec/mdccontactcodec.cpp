#include "mdccontactcodec.h"

#include "codecerror.h"
#include "codecstate.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int NameOffset = 8;
constexpr int NameBytes = 32;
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

} // namespace

void SetCommDataByVrxContact(Codeplug& cp, CodecState& st) {
    try {
        PackMdcContacts(cp.Mdc_Contacts);
        st.CommData.fill(MdcRecordTable, MdcTableBytes, NotInUse);
        st.CommData.fill(MdcUseTable, MdcTableBytes, NotInUse);
        for (int i = 0; i < MdcContactCount; ++i) {
            const Mdc_Contacts& c = cp.Mdc_Contacts[i];
            if (c.Valid < 1) continue;
            st.CommData.setByte(MdcRecordTable + uint32_t(i), uint8_t(i));
            st.CommData.setByte(MdcUseTable + uint32_t(i), 0);
            const uint32_t a = MdcRecordAddress(i);
            SetByteChecked(st.CommData, a + 0, c.Type);
            SetByteChecked(st.CommData, a + 1, c.Attr);
            SetByteChecked(st.CommData, a + 2, c.Ack);
            SetU16(st.CommData, a + 4, c.GROUP_ID);
            SetU16(st.CommData, a + 6, c.PRI_ID);
            SetUnicodeStrToCommData(st.CommData, a + NameOffset, c.name.text(), NameBytes);
            MarkChanged(st, a, MdcRecordMarkBytes);
        }
        MarkChanged(st, MdcRecordTable, MdcTableBytes);
        MarkChanged(st, MdcUseTable, MdcTableBytes);
    } catch (const CodecError&) {
        FailEncode(st, u"SetCommDataByCBError"_s);
    }
}

// Runs whatever IsCommDecode says; a failure still fails the read.
void GetVrxContactFromCommData(Codeplug& cp, CodecState& st) {
    try {
        for (Mdc_Contacts& c : cp.Mdc_Contacts) {
            c.Valid = 0;
            c.GROUP_ID = 0;
            c.PRI_ID = 0;
        }
        auto id = [&](uint32_t address) {
            const uint16_t v = GetU16(st.CommData, address);
            return v == 0xFFFF ? 0 : int32_t(v);
        };
        for (int i = 0; i < MdcContactCount; ++i) {
            if (st.CommData.byteAt(MdcUseTable + uint32_t(i)) != 0) continue;
            // A record number past the list names no record: the contact stays not in use.
            const int n = st.CommData.byteAt(MdcRecordTable + uint32_t(i));
            if (n >= MdcContactCount) continue;
            Mdc_Contacts& c = cp.Mdc_Contacts[i];
            const uint32_t a = MdcRecordAddress(n);
            c.Valid = 1;
            c.Type = st.CommData.byteAt(a + 0);
            c.Attr = st.CommData.byteAt(a + 1);
            c.Ack = st.CommData.byteAt(a + 2);
            c.GROUP_ID = id(a + 4);
            c.PRI_ID = id(a + 6);
            c.name.set(CutNull(GetUnicodeStrFromCommData(st.CommData, a + NameOffset, NameBytes)));
        }
    } catch (const CodecError&) {
        FailDecode(st, u"SetCommDataByCBError"_s);
    }
}

} // namespace hrx
