/*
 * Keeps one Codeplug behind a static pointer that lives from SetUpTestSuite to TearDownTestSuite,
 * so cp() and the builders may be used just between those two. SetUp brings it back to a known
 * state, and tests then fill in records through the builders. These write straight into the arrays
 * without going through the list operations, take positions counted from 0, and mostly return a
 * reference to the live record so that a test can set further fields.
 */
#pragma once
// A codeplug fixture for the list operation tests: one codeplug per test program (each is
// ~110 MB), put back before every test to numbered, unused lists with the VFOs in use and
// every member slot empty, plus small builders for the records the tests refer to.

#include "core/lists/listedit.h"
#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace hrx::test {

class ListFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    // Codeplug and clipboards both outlive a single test, so both are cleared here. A test may
    // also call this itself to start afresh between the cases of a loop.
    void SetUp() override {
        Reset(*cp_);
        ClearClipboards();
    }

    // Being static, it can be called from lambdas that capture nothing.
    static Codeplug& cp() { return *cp_; }

    // ---- Builders: a record in use with the given content ----

    static ChannelData& Channel(int p, int16_t type = 1, int16_t dup = 1) {
        ChannelData& ch = cp().ChannelData[p];
        ch.Valid = 1;
        ch.Type = type;
        ch.Dup = dup;
        ch.Name.set(QStringLiteral("CH-%1").arg(p + 1));
        return ch;
    }
    static zones& Zone(int z, std::initializer_list<int> members) {
        zones& r = cp().zones[z];
        r.Valid = 1;
        r.ZoneName.set(QStringLiteral("Zone %1").arg(z + 1));
        Fill(r.CH_Index, r.CH_Count, members);
        // Both work channels start on the first member. An empty member list has no first element
        // to read, so 0 is stored instead.
        r.CurWorkCH = r.CurWorkCH_Sub = int16_t(members.size() ? *members.begin() : 0);
        return r;
    }
    static void Roam(zones& z, std::initializer_list<int> cells) {
        Fill(z.roam_ch, z.count, cells);
    }
    static ScanList& Scan(int s, std::initializer_list<int> members) {
        ScanList& r = cp().ScanList[s];
        r.Valid = 1;
        r.Name.set(QStringLiteral("Scan %1").arg(s + 1));
        Fill(r.CH_Index, r.CH_Count, members);
        return r;
    }
    // Codes start at 1000 so that they differ from the low row numbers used in tests, which shows
    // whether an operation kept a code or took the row.
    static Contacts& Contact(int p, int16_t callType) {
        Contacts& c = cp().Contacts[p];
        c.Valid = 1;
        c.Call_Type = callType;
        c.Name.set(QStringLiteral("Contact %1").arg(p + 1));
        c.Code = 1000 + p;
        return c;
    }
    // Takes the record rather than a position because the digital and the NXDN group lists share
    // this type.
    static GCall_List& Group(GCall_List& g, std::initializer_list<int> members) {
        g.Valid = 1;
        Fill(g.G_Call, g.G_Count, members);
        return g;
    }
    // A hot key that calls digital contact position p.
    static OneKeys& HotKey(int k, int p, int16_t callKind = 1) {
        OneKeys& key = cp().CodeplugSettings.OneKeyData.OneKeys[k];
        key.CallAttr = 2;
        // Stored counting from 1: position 0 is held as 1, which leaves 0 free to mean no contact.
        key.CallList = p + 1;
        key.CallKind = callKind;
        return key;
    }

    // The first `count` entries of a member array.
    template <class T, std::size_t N>
    static std::vector<int> First(const std::array<T, N>& cells, int count) {
        // The count comes from the record under test, so it is clamped: a negative one gives an
        // empty result and one above N gives the whole array.
        return std::vector<int>(cells.begin(), cells.begin() + std::clamp(count, 0, int(N)));
    }

private:
    template <class T, std::size_t N, class C>
    static void Fill(std::array<T, N>& cells, C& count, std::initializer_list<int> members) {
        // Every cell is set to -1 first, so cells after the new members hold no old positions. The
        // copy does not check the size, so members must not outnumber the N cells.
        cells.fill(T(-1));
        std::copy(members.begin(), members.end(), cells.begin());
        count = C(members.size());
    }

    // IDs count from 1, one above the position, and are cast to the field's own type, which
    // differs between lists.
    template <class List> static void Number(List& list) {
        for (int i = 0; i < list.size(); ++i)
            list[i].ID = decltype(list[i].ID)(i + 1);
    }

    // Everything but the 500,000 received contacts, which the tests touch record by record.
    static void Reset(Codeplug& c) {
        // Emptying must come first: the numbers, the -1 cells and the VFO settings written further
        // down would be wiped by it.
        c.ChannelData = {};
        c.SelfCodeData = {};
        c.zones = {};
        c.ScanList = {};
        c.CommunicationUnit = {};
        c.Contacts = {};
        c.RomaZoneList = {};
        c.STR_ZONE_BARS = {};
        c.ARC4s = {};
        c.Amdata = {};
        c.nxdnStatus = {};
        c.SMSData = {};
        c.Fmdata = {};
        c.Mdc_Contacts = {};
        c.GCall_List = {};
        c.EMG_Code32s = {};
        c.AutoRepFreqs = {};
        c.Wander_Channel = {};
        c.NxdnGCall_List = {};
        c.PrivateContacts = {};
        c.AMZoneDatas = {};
        c.PrivateRxContacts = {};
        c.Relay_Black_contact = {};
        c.Relay_Black_Rxcontact = {};
        c.Tone2_Decode = {};
        c.CodeplugSettings = {};
        c.Optional_Ex = {};
        c.NXDN_EMG_Codes = {};
        Number(c.ChannelData);
        Number(c.SelfCodeData);
        Number(c.zones);
        Number(c.ScanList);
        Number(c.Contacts);
        Number(c.RomaZoneList);
        Number(c.Amdata);
        Number(c.SMSData);
        Number(c.Fmdata);
        Number(c.GCall_List);
        Number(c.NxdnGCall_List);
        Number(c.PrivateContacts);
        Number(c.AMZoneDatas);
        Number(c.PrivateRxContacts);
        // Member cells hold positions from 0, so a zeroed cell would read as a reference to the
        // first record; -1 marks it as empty.
        for (zones& z : c.zones) {
            z.CH_Index.fill(-1);
            z.roam_ch.fill(-1);
        }
        for (ScanList& s : c.ScanList)
            s.CH_Index.fill(-1);
        for (GCall_List& g : c.GCall_List)
            g.G_Call.fill(-1);
        for (GCall_List& g : c.NxdnGCall_List)
            g.G_Call.fill(-1);
        for (AMZoneDatas& z : c.AMZoneDatas) {
            z.CH_Index.fill(-1);
            z.CH_Scan.fill(-1);
        }
        for (STR_ZONE_BARS& bar : c.STR_ZONE_BARS)
            bar.Zone = 255;
        for (OneKeys& key : c.CodeplugSettings.OneKeyData.OneKeys)
            key.CallAttr = 1;
        for (ChannelData& ch : c.ChannelData)
            ch.Call_ID_Index = -1;
        // The emptying above also took the VFOs out of use, so they are restored last. Their IDs
        // already come from the numbering, which gives the position + 1.
        for (int v : {VfoA, VfoB}) {
            c.ChannelData[v].Valid = 1;
            c.ChannelData[v].Name.set(v == VfoA ? QStringLiteral("VFO A")
                                                : QStringLiteral("VFO B"));
        }
        c.Fmdata[FmVfo].Valid = 1;
        c.Amdata[AmVfo].Valid = 1;
    }

    // An inline static member can be defined in the header itself, and all test classes derived
    // from the fixture share this one pointer.
    inline static std::unique_ptr<Codeplug> cp_;
};

} // namespace hrx::test
