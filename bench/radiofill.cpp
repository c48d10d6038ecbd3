/*
 * Fills a codeplug in place with made-up but repeatable data, so that a transfer has full lists to
 * carry. Each value is computed from the loop index alone, with no random source, so two runs
 * build the same records. One function fills the programmed lists and the other the
 * received-contact databases; they write to separate tables and can run in either order. Fields
 * not set here keep what the caller's codeplug already held.
 */
#include "radiofill.h"

#include "core/records/codeplug.h"

#include <QString>

#include <cstdint>

namespace hrx::bench {

namespace {

// Names in Latin and Chinese script by turns.
QString FillName(const char* latin, int k) {
    // The prefix is used for even numbers only: with "Zone ", 4 gives "Zone 4" but 3 gives "名字3",
    // so odd entries of different lists share names.
    return k % 2 ? QStringLiteral("名字%1").arg(k)
                 : QString::fromLatin1(latin) + QString::number(k);
}

} // namespace

void FillForTheRadio(Codeplug& cp) {
    for (int i = 0; i < ChannelCount; ++i) {
        ChannelData& c = cp.ChannelData[i];
        c.Valid = 1;
        // Integer steps of 1250 units before the one division keep each frequency a whole number
        // of units: channel 1 gets 136.0125, channel 0 gets 498.5.
        c.RX_Fre = double(13600000 + int64_t(i % 2 ? i : i + 29000) * 1250) / 100000.0;
        c.Offset_Fre = double((i % 50) * 100000) / 100000.0;
        // The divisors 1, 4 and 16 make these fields count like digits, so 32 successive channels
        // cover all combinations: channel 22 gets 2, 1 and 1.
        c.Type = i % 4, c.Power = (i / 4) % 4, c.WN = (i / 16) % 2;
        c.Enc_CTCSS = int16_t(i % 51), c.Dec_CTCSS = int16_t((i + 7) % 51);
        c.Call_ID = i * 2;
        c.ScanList = int16_t(i % 250);
        c.CC = int16_t(i % 16), c.Slot = i % 2;
        c.Name.set(FillName("Channel ", i));
    }
    for (int i = 0; i < cp.SelfCodeData.size(); ++i) {
        cp.SelfCodeData[i].Valid = 1;
        cp.SelfCodeData[i].Code = 1000000 + i;
        cp.SelfCodeData[i].Name.set(FillName("Radio ID ", i));
    }
    for (int z = 0; z < cp.zones.size(); ++z) {
        zones& zone = cp.zones[z];
        zone.Valid = 1;
        zone.CH_Count = ZoneMemberCount;
        // Each zone starts 16 channels after the previous one, and the remainder wraps the index
        // back into the channel table.
        for (int k = 0; k < ZoneMemberCount; ++k)
            zone.CH_Index[k] = int16_t((z * 16 + k) % ChannelCount);
        // This takes the channel's index, not its position in the zone: zone 1 gets 16.
        zone.CurWorkCH = zone.CurWorkCH_Sub = zone.CH_Index[0];
        zone.ZoneName.set(FillName("Zone ", z));
    }
    for (int i = 0; i < cp.Amdata.size(); ++i) {
        cp.Amdata[i].Valid = 1;
        cp.Amdata[i].RxFre = 0.53 + i * 0.009;
        cp.Amdata[i].Name.set(FillName("AM ", i));
    }
    for (int z = 0; z < cp.AMZoneDatas.size(); ++z) {
        AMZoneDatas& zone = cp.AMZoneDatas[z];
        zone.Valid = 1;
        zone.count = zone.count1 = AmZoneMemberCount;
        for (int k = 0; k < AmZoneMemberCount; ++k)
            zone.CH_Index[k] = zone.CH_Scan[k] = int16_t((z + k) % cp.Amdata.size());
        zone.ZoneName.set(FillName("AM zone ", z));
    }
    for (int i = 0; i < cp.CommunicationUnit.size(); ++i) {
        CommunicationUnit& u = cp.CommunicationUnit[i];
        u.Valid = 1;
        // Matches the eight digits of the call ID set below.
        u.Num = 8;
        u.CallID.set(QString::number(10000000 + i));
        u.CBName.set(FillName("Unit ", i));
    }
    for (int i = 0; i < cp.SMSData.size(); ++i) {
        cp.SMSData[i].Valid = 1;
        cp.SMSData[i].Context.set(FillName("Message ", i).repeated(8));
    }
    for (int i = 0; i < cp.Fmdata.size(); ++i) {
        cp.Fmdata[i].Valid = 1;
        cp.Fmdata[i].RxFre = 76.0 + i * 0.1;
        cp.Fmdata[i].Name.set(FillName("FM ", i));
    }
    for (int i = 0; i < ContactCount; ++i) {
        Contacts& c = cp.Contacts[i];
        c.Valid = 1;
        c.Call_Type = int16_t(i % 3 == 2 ? 1 : 0);
        c.Code = 2000000 + i;
        c.Name.set(QStringLiteral("Contact %1").arg(i));
        c.City.set(QStringLiteral("Town"));
    }
    for (int i = 0; i < cp.PrivateContacts.size(); ++i) {
        PrivateContacts& c = cp.PrivateContacts[i];
        c.Valid = 1;
        c.Code = i + 1;
        c.name.set(FillName("NX ", i));
    }
}

// Both counts must fit their tables, as the loops do not check them; records past a count stay
// untouched.
void FillDatabases(Codeplug& cp, int rxContacts, int nxdnRxContacts) {
    for (int i = 0; i < rxContacts; ++i) {
        Contacts& r = cp.RxContacts[i];
        r.ID = i + 1;
        r.Valid = 1;
        r.Call_Type = int16_t(i % 2);
        r.Code = 3000000 + i;
        r.Name.set(FillName("Callsign ", i));
        r.City.set(QStringLiteral("City"));
    }
    for (int i = 0; i < nxdnRxContacts; ++i) {
        PrivateContacts& c = cp.PrivateRxContacts[i];
        c.Valid = 1;
        c.Code = 10000 + i;
        c.name.set(FillName("NX rx ", i));
    }
}
} // namespace hrx::bench
