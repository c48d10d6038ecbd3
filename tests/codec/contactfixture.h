#pragma once
// The codeplug suite of the contact-list codec tests: the contact-type lists and the records
// referring to them are put back before every test to numbered, unused records, only the
// decoders are enabled, and there are builders for the records the tests use.

#include "codeplugsuite.h"

#include "codec/contactarrange.h"

#include <QString>

namespace hrx::test {

class ContactFixture : public CodeplugSuite {
protected:
    // Not CodeplugSuite::SetUp: the encoder tests set CommDataReady themselves.
    void SetUp() override {
        Codeplug& c = cp();
        Renumber(c.Contacts);
        Renumber(c.RxContacts);
        Renumber(c.PrivateContacts);
        Renumber(c.PrivateRxContacts);
        Renumber(c.Relay_Black_contact);
        Renumber(c.Relay_Black_Rxcontact);
        Renumber(c.CommunicationUnit);
        for (ChannelData& ch : c.ChannelData)
            ch = {};
        for (GCall_List& g : c.GCall_List)
            g = {};
        for (GCall_List& g : c.NxdnGCall_List)
            g = {};
        for (OneKeys& k : c.CodeplugSettings.OneKeyData.OneKeys)
            k = {};
        ContactKeyTables& t = ContactKeys();
        t.DigitalIdCount = t.DigitalIdKept = t.NxdnContactCount = t.NxdnRxContactCount = 0;
        t.BlackListCount = t.RxBlackListCount = 0;
        st.IsCommDecode = true;
    }

    static Contacts& Contact(int p, int32_t code, int16_t callType = 0, const QString& name = {}) {
        Contacts& c = cp().Contacts[p];
        c.Valid = 1;
        c.Code = code;
        c.Call_Type = callType;
        c.Name.set(name.isEmpty() ? QStringLiteral("C%1").arg(p) : name);
        return c;
    }
    static Contacts& RxContact(int p, int32_t code, int16_t callType = 0) {
        Contacts& c = cp().RxContacts[p];
        c.Valid = 1;
        c.Code = code;
        c.Call_Type = callType;
        return c;
    }
    static PrivateContacts& Nxdn(int p, int32_t code, uint8_t attr = 0) {
        PrivateContacts& c = cp().PrivateContacts[p];
        c.Valid = 1;
        c.Code = code;
        c.Attr = attr;
        c.name.set(QStringLiteral("N%1").arg(p));
        return c;
    }
    static Relay_Black_contact& Black(int p, int32_t code, uint8_t callType = 0) {
        Relay_Black_contact& b = cp().Relay_Black_contact[p];
        b.Valid = 1;
        b.Code = code;
        b.Call_Type = callType;
        return b;
    }

private:
    template <class List> static void Renumber(List& list) {
        for (int i = 0; i < list.size(); ++i) {
            list[i] = {};
            list[i].ID = decltype(list[i].ID)(i + 1);
        }
    }
};

} // namespace hrx::test
