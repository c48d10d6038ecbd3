// The K530TR tree builder: the shape the Standard reader relies on.
#include "k530trwriter.h"

#include "sibling/k530tr/k530trfamily.h"
#include "sibling/k530tr/k530trtree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

QStringList childNames(const StandardTree& t, int32_t node) {
    QStringList names;
    for (int32_t c = t.firstChild(node); c != StandardTree::None; c = t.nextSibling(c))
        names << t.name(c);
    return names;
}

QStringList latin(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

// The roots form one sibling chain starting at node 0; this returns the first match, or None when
// no root has the name.
int32_t rootNamed(const StandardTree& t, const QString& name) {
    for (int32_t r = 0; r != StandardTree::None; r = t.nextSibling(r))
        if (t.name(r) == name) return r;
    return StandardTree::None;
}

TEST(K530TRTree, SectionsKeysBitsAndWholeLists) {
    auto d = test::SampleK530TRData();
    // Replaces the sample's 0x31: the low bit stays set for TxLastCallDis, and the high nibble
    // goes from 3 to 5, which KeyVoiceSet must show (0x53 >> 4 is 5).
    d->Settings.Option.Ext_Opt2 = 0x53;
    StandardTree t;
    // The 1000 bounds the received contact slots visited, 0 to 999, so it just reaches the
    // sample's contact in slot 999.
    ASSERT_TRUE(K530TR_DataToStandard(*d, {K530TR_GetBandText(d->Settings.Band), 1000}, t));

    QStringList roots;
    for (int32_t r = 0; r != StandardTree::None; r = t.nextSibling(r))
        roots << t.name(r);
    EXPECT_EQ(roots, latin({"Model",        "Band",          "Version",     "5Tone",
                            "DTMF",         "2Tone",         "Option",      "Alert",
                            "OneKey",       "Channel",       "Person",      "Zones",
                            "Scans",        "CBs",           "Contacts",    "RX_Contacts",
                            "PreSMSs",      "FMDadas",       "GCall_List",  "EMG_Codes",
                            "AutoRepFreqs", "Tone2_Decodes", "Opt_ToneTip", "GpsExampleText",
                            "Wander_CHs",   "RomaZones",     "APRS"}));
    EXPECT_EQ(t.value(1), u"UHF{430 - 440 MHz} VHF{144 - 146 MHz}"_s);

    const int32_t option = rootNamed(t, u"Option"_s);
    const QStringList names = childNames(t, option);
    // Were MicLevel absent, indexOf would give -1 and mid would start at the section's first name
    // instead of the one after MicLevel.
    const qsizetype mic = names.indexOf(u"MicLevel"_s);
    EXPECT_EQ(names.mid(mic + 1, 11), latin({"PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S", "PF1_L",
                                             "PF2_L", "PF3_L", "P1_L", "P2_L", "RMV1"}));
    const auto value = [&](const char* name) {
        return t.value(t.childNamed(option, QString::fromLatin1(name))).toString();
    };
    EXPECT_EQ(value("ForcedLock"), u"1"_s);
    EXPECT_EQ(value("CallSignRedDis"), u"0"_s);
    EXPECT_EQ(value("WorkBackPic"), u"1"_s);
    EXPECT_EQ(value("TxLastCallDis"), u"1"_s);
    EXPECT_EQ(value("SmsFormat"), u"1"_s);
    EXPECT_EQ(value("KeyVoiceSet"), u"5"_s);
    // The sample sets only the five characters of "Alias"; 27 is the full stored width, so the
    // tree must not cut the text to its content.
    EXPECT_EQ(value("ExTxTalkAliasName").size(), 27) << "as stored";

    EXPECT_EQ(childNames(t, rootNamed(t, u"EMG_Codes"_s)).size(), 32);
    EXPECT_EQ(childNames(t, rootNamed(t, u"AutoRepFreqs"_s)).size(), 250);
    const int32_t scan = t.firstChild(rootNamed(t, u"Scans"_s));
    const QStringList members = childNames(t, t.childNamed(scan, u"CHs"_s));
    // Each member place gives two nodes, CH_Index then Zone_Index, so 200 nodes stand for 100
    // places.
    EXPECT_EQ(members.size(), 200);
    EXPECT_EQ(members.mid(0, 2), latin({"CH_Index", "Zone_Index"}));
    // Received contacts in use within the visited slots only.
    const int32_t rx = rootNamed(t, u"RX_Contacts"_s);
    EXPECT_EQ(childNames(t, rx).size(), 2);
    // The same tree is filled again, so the build has to drop the earlier nodes. A bound of 999
    // stops at slot 998 and leaves only the contact in slot 7.
    ASSERT_TRUE(K530TR_DataToStandard(*d, {{}, 999}, t));
    EXPECT_EQ(childNames(t, rootNamed(t, u"RX_Contacts"_s)).size(), 1);
    EXPECT_TRUE(t.value(1).isEmpty());
}

} // namespace
} // namespace hrx
