/*
 * Runs ScanSettingsForm without a window. A test builds a ScanList, passes it to load with the
 * codeplug and the member channels, changes the form through choose or setMembers, then has store
 * write a second ScanList to compare. The form falls back to a first or neutral item when a stored
 * value, priority mode or member list leaves a choice without a match, and the tests pin down
 * those fallbacks.
 */
#include "editors/channels/scansettings.h"

#include "scanroamfixture.h"

namespace hrx::test {
namespace {

namespace C = ScanCombo;

class ScanSettingsTest : public ScanRoamFixture {
protected:
    // The fixed fields hold the lowest values of their lists (look-back 5, dropout 1), so a test
    // sees a fallback only in the fields it changes itself.
    static ScanList Settings(uint8_t mode, uint8_t priorityMode, uint8_t revert) {
        ScanList s;
        s.Scn_Mode = mode;
        s.Scn_PriorityCh = priorityMode;
        s.Scn_RevertCh = revert;
        s.Scn_LookBackTimeA = 5;
        s.Scn_LookBackTimeB = 5;
        s.Scn_DropoutDelay = 1;
        s.Scn_DwellTime = 1;
        return s;
    }
    // Gives the item values, not their positions: under priority mode 2 the value 3 stands at
    // index 2.
    static QList<int> RevertValues(const ScanSettingsForm& f) {
        QList<int> v;
        for (const ComboItem& item : f.combo(C::Revert).items)
            v << item.value;
        return v;
    }
    static QList<MemberItem> Members(std::initializer_list<int> numbers) {
        QList<MemberItem> m;
        for (int n : numbers)
            m.push_back({n, QStringLiteral("CH-%1").arg(n)});
        return m;
    }
};

TEST_F(ScanSettingsTest, ItemListsAndStoredValues) {
    ScanSettingsForm f;
    // 46 items cover the stored values 5 to 50, both ends included; 5 is the one shown as "0.5".
    EXPECT_EQ(f.combo(C::LookBackA).items.size(), 46);
    EXPECT_EQ(f.combo(C::LookBackA).items.first().text, QStringLiteral("0.5"));
    EXPECT_EQ(f.combo(C::DropoutDelay).items.size(), 50);
    EXPECT_EQ(f.combo(C::DigitalGroupHold).items.size(), 32);
    EXPECT_EQ(f.combo(C::DigitalGroupHold).items[30].text, QStringLiteral("30min"));
    EXPECT_EQ(f.combo(C::AnalogHold).items.size(), 30);
    EXPECT_EQ(ScanSettingsForm::RevertTexts()[7], Text(2403) + QStringLiteral("2 + ") + Text(2433));

    // Priority mode 3 allows all eight revert options, so revert 6 survives the round trip; under
    // mode 2 it would be replaced by 0.
    ScanList stored = Settings(1, 3, 6);
    stored.Scn_LookBackTimeA = 12;
    stored.Scn_LookBackTimeB = 50;
    stored.Scn_DropoutDelay = 7;
    stored.Scn_DwellTime = 50;
    // 31 is the last index of the 32 group hold items, as 29 below is the last of the 30 analog
    // ones.
    stored.ScanDigiGroupHold = 31;
    stored.ScanDigiPriHold = 4;
    stored.ScanAnaHold = 29;
    f.load(cp(), stored, {});
    ScanList back;
    f.store(back);
    // The scan mode is shown and stored with the rest.
    EXPECT_EQ(f.combo(C::Mode).index, 1);
    for (auto field :
         {&ScanList::Scn_Mode, &ScanList::Scn_PriorityCh, &ScanList::Scn_RevertCh,
          &ScanList::Scn_LookBackTimeA, &ScanList::Scn_LookBackTimeB, &ScanList::Scn_DropoutDelay,
          &ScanList::Scn_DwellTime, &ScanList::ScanDigiGroupHold, &ScanList::ScanDigiPriHold,
          &ScanList::ScanAnaHold})
        EXPECT_EQ(back.*field, stored.*field);

    f.choose(C::Mode, 0);
    f.store(back);
    EXPECT_EQ(back.Scn_Mode, 0);
}

// Stored values outside their lists show, and are saved, as the first item.
TEST_F(ScanSettingsTest, OutOfRangeValuesBecomeTheFirstItem) {
    // All three lie past the end of their lists. The look-back times below miss 5 to 50 on either
    // side, and an analog hold of 30 is one past the last index.
    ScanList stored = Settings(7, 9, 200);
    stored.Scn_LookBackTimeA = 0;
    stored.Scn_LookBackTimeB = 60;
    stored.Scn_DropoutDelay = 0;
    stored.ScanAnaHold = 30;
    ScanSettingsForm f;
    f.load(cp(), stored, {});
    ScanList back;
    f.store(back);
    EXPECT_EQ(back.Scn_Mode, 0);
    EXPECT_EQ(back.Scn_PriorityCh, 0);
    EXPECT_EQ(back.Scn_RevertCh, 0);
    EXPECT_EQ(back.Scn_LookBackTimeA, 5);
    EXPECT_EQ(back.Scn_LookBackTimeB, 5);
    EXPECT_EQ(back.Scn_DropoutDelay, 1);
    EXPECT_EQ(back.ScanAnaHold, 0);
}

TEST_F(ScanSettingsTest, PriorityModeRulesTheRevertOptionsAndTheChannelLists) {
    // Options 2 and 6 need priority channel 1, options 3 and 7 need channel 2; `first` and
    // `second` tell whether those channel lists are enabled.
    struct Case {
        uint8_t mode;
        QList<int> options;
        bool first, second;
    } cases[] = {
        {0, {0, 1, 4, 5}, false, false},
        {1, {0, 1, 2, 4, 5, 6}, true, false},
        {2, {0, 1, 3, 4, 5, 7}, false, true},
        {3, {0, 1, 2, 3, 4, 5, 6, 7}, true, true},
    };
    for (const Case& c : cases) {
        ScanSettingsForm f;
        f.load(cp(), Settings(1, c.mode, 0), {});
        // The cast makes a failure print the mode as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(RevertValues(f), c.options) << int(c.mode);
        EXPECT_EQ(f.combo(C::Priority1).enabled, c.first) << int(c.mode);
        EXPECT_EQ(f.combo(C::Priority2).enabled, c.second) << int(c.mode);
    }

    // A stored revert option the mode does not allow shows and saves as option 0.
    ScanSettingsForm f;
    f.load(cp(), Settings(1, 0, 2), {});
    ScanList back;
    f.store(back);
    EXPECT_EQ(back.Scn_RevertCh, 0);

    // From mode 3 to 0: options 0, 1, 4 and 5 stay, the others fall back to option 0.
    for (int revert = 0; revert < 8; ++revert) {
        ScanSettingsForm g;
        g.load(cp(), Settings(1, 3, uint8_t(revert)), {});
        g.choose(C::PriorityMode, 0);
        g.store(back);
        const bool kept = revert == 0 || revert == 1 || revert == 4 || revert == 5;
        EXPECT_EQ(back.Scn_RevertCh, kept ? revert : 0) << revert;
        // The form's own record must hold the fallback too, not just the record that store fills.
        EXPECT_EQ(g.settings().Scn_RevertCh, back.Scn_RevertCh);
    }
}

TEST_F(ScanSettingsTest, PriorityChannelsFollowTheMembers) {
    Channel(4);
    Channel(9);
    ScanList stored = Settings(1, 3, 0);
    // A stored priority channel is the position plus 2, while member numbers are the position plus
    // 1: position 4 is stored as 6 and shown as "CH-5".
    stored.Scn_PriorityCH1 = 4 + 2; // channel position 4
    stored.Scn_PriorityCH2 = 7 + 2; // channel 7 is no member (and not in use)
    ScanSettingsForm f;
    f.load(cp(), stored, Members({5, 10}));
    // Two fixed entries precede the two members, so index 3, chosen below, is CH-10.
    ASSERT_EQ(f.combo(C::Priority1).items.size(), 4);
    EXPECT_EQ(f.combo(C::Priority1).text(), QStringLiteral("CH-5"));
    EXPECT_EQ(f.combo(C::Priority2).index, 0);

    // The second member goes: priority 1 stays, a choice of the gone channel falls to "None".
    f.choose(C::Priority2, 3);
    f.setMembers(Members({5}));
    EXPECT_EQ(f.combo(C::Priority1).text(), QStringLiteral("CH-5"));
    EXPECT_EQ(f.combo(C::Priority2).index, 0);
    // With no members left, priority 1 loses its channel as well, and "None" is stored as 0.
    f.setMembers({});
    ScanList back;
    f.store(back);
    EXPECT_EQ(back.Scn_PriorityCH1, 0);
    EXPECT_EQ(back.Scn_PriorityCH2, 0);
}

} // namespace
} // namespace hrx::test
