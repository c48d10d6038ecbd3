#pragma once
// A codeplug fixture for the contact-list codec tests: one codeplug per test suite (~110 MB),
// whose contact-type lists and the records referring to them are put back before every test
// to numbered, unused records; a fresh codec state with the decoders enabled; and builders
// for the records the tests use.

#include "codec/codecstate.h"
#include "codec/contactarrange.h"

#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace hrx::test {

class ContactFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        Codeplug& c = *cp_;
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

    static Codeplug& cp() { return *cp_; }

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

    CodecState st;

private:
    template <class List> static void Renumber(List& list) {
        for (int i = 0; i < list.size(); ++i) {
            list[i] = {};
            list[i].ID = decltype(list[i].ID)(i + 1);
        }
    }

    static inline std::unique_ptr<Codeplug> cp_;
};

} // namespace hrx::test
