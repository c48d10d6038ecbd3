/*
 * Tests the choice of what to transfer: the ticks of TransferChoice, the flags in TransferObjects
 * behind them, and the check that refuses an empty choice. A TransferChoice starts from a set of
 * flags, takes ticks of its own, and hands them back only through accept. Its second constructor
 * argument decides whether the NXDN object is shown, the third which captions are used.
 */
#include "link/transferchoice.h"

#include "linkuienv.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::TransferChoice;
using hrx::TransferObjects;
using Object = hrx::TransferObject;
using hrx::test::LinkUiEnv;

TEST(LinkUiTransferChoice, TicksComeFromTheChoiceAndOkWritesThemBack) {
    TransferObjects commObj{.RxContacts = 0, .OtherData = 1, .NxdnRx = 1};
    TransferChoice choice(commObj, true, false);
    EXPECT_FALSE(choice.checked(Object::RxContacts));
    EXPECT_TRUE(choice.checked(Object::OtherData));
    EXPECT_TRUE(choice.checked(Object::NxdnRx));

    // One tick goes on and one off, so accept has to write both directions; OtherData stays as it
    // was.
    choice.setChecked(Object::RxContacts, true);
    choice.setChecked(Object::NxdnRx, false);
    EXPECT_EQ(commObj,
              (TransferObjects{
                  .RxContacts = 0, .OtherData = 1, .NxdnRx = 1})); // nothing changes before OK
    choice.accept(commObj);
    EXPECT_EQ(commObj, (TransferObjects{.RxContacts = 1, .OtherData = 1, .NxdnRx = 0}));
}

TEST(LinkUiTransferChoice, WithoutNxdnTheNxdnChoiceIsHiddenButKeepsItsValue) {
    // Runs with both values, because a hidden choice that was simply written as 0 would pass with
    // 0 alone.
    for (int16_t nxdn : {0, 1}) {
        TransferObjects commObj{.RxContacts = 1, .OtherData = 0, .NxdnRx = nxdn};
        TransferChoice choice(commObj, false, false);
        EXPECT_TRUE(choice.visible(Object::RxContacts));
        EXPECT_TRUE(choice.visible(Object::OtherData));
        EXPECT_FALSE(choice.visible(Object::NxdnRx));
        // A visible tick changes as well, which shows that accept did write and left only the
        // hidden flag alone.
        choice.setChecked(Object::OtherData, true);
        choice.accept(commObj);
        EXPECT_EQ(commObj, (TransferObjects{.RxContacts = 1, .OtherData = 1, .NxdnRx = nxdn}));
    }
    EXPECT_TRUE(TransferChoice(TransferObjects{}, true, false).visible(Object::NxdnRx));
}

TEST(LinkUiTransferChoice, StartUpChoosesTheCodeplugAloneAndAnyFlagAboveZeroIsChosen) {
    EXPECT_EQ(TransferObjects{}, (TransferObjects{.RxContacts = 0, .OtherData = 1, .NxdnRx = 0}));
    // 2 and -1 separate "above zero" from "not zero": a plain truth test would wrongly choose
    // OtherData.
    const TransferObjects flags{.RxContacts = 2, .OtherData = -1, .NxdnRx = 0};
    EXPECT_TRUE(flags.rxContactsChosen());
    EXPECT_FALSE(flags.otherDataChosen());
    EXPECT_FALSE(flags.nxdnRxChosen());
    const TransferChoice choice(flags, true, false);
    EXPECT_TRUE(choice.checked(Object::RxContacts));
    EXPECT_FALSE(choice.checked(Object::OtherData));
}

TEST(LinkUiTransferChoice, NothingChosenIsRefusedWithItsMessage) {
    LinkUiEnv env;
    EXPECT_FALSE(
        hrx::CheckTransferChosen(TransferObjects{.RxContacts = 0, .OtherData = 0, .NxdnRx = 0}));
    // Comparing the whole list also checks that the message comes exactly once.
    EXPECT_EQ(env.reports, QStringList{u"Nothing is chosen to transfer."_s});

    env.reports.clear();
    // Each object alone is enough to pass, and passing must leave no message.
    for (const TransferObjects& chosen :
         {TransferObjects{.RxContacts = 1, .OtherData = 0, .NxdnRx = 0},
          TransferObjects{.RxContacts = 0, .OtherData = 1, .NxdnRx = 0},
          TransferObjects{.RxContacts = 0, .OtherData = 0, .NxdnRx = 1}})
        EXPECT_TRUE(hrx::CheckTransferChosen(chosen));
    EXPECT_TRUE(env.reports.isEmpty());
}

// The two objects differ only in the third argument, so the differing captions come from it alone.
TEST(LinkUiTransferChoice, TheDefaultEditionHasCaptionsOfItsOwn) {
    const TransferChoice own(TransferObjects{}, true, true);
    const TransferChoice other(TransferObjects{}, true, false);
    EXPECT_EQ(own.caption(Object::RxContacts), u"数字联系人"_s);
    EXPECT_EQ(own.caption(Object::OtherData), u"其它数据"_s);
    EXPECT_EQ(own.caption(Object::NxdnRx), u"NX数字联系人"_s);
    EXPECT_EQ(other.caption(Object::RxContacts), u"DMR Digital Contact List"_s);
    EXPECT_EQ(other.caption(Object::OtherData), u"Other Data"_s);
    EXPECT_EQ(other.caption(Object::NxdnRx), u"NX Digital Contact List"_s);
    EXPECT_EQ(own.title(), u"Read or Write Objects"_s);
}
