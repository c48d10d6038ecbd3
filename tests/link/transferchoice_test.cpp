#include "link/transferchoice.h"

#include "linkuienv.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::TransferChoice;
using hrx::TransferObjects;
using hrx::test::LinkUiEnv;

TEST(LinkUiTransferChoice, TicksComeFromTheChoiceAndOkWritesThemBack) {
    TransferObjects commObj{0, 1, 1};
    TransferChoice choice(commObj, true, false);
    EXPECT_FALSE(choice.checked(hrx::TransferRxContacts));
    EXPECT_TRUE(choice.checked(hrx::TransferOtherData));
    EXPECT_TRUE(choice.checked(hrx::TransferNxdnRx));

    choice.setChecked(hrx::TransferRxContacts, true);
    choice.setChecked(hrx::TransferNxdnRx, false);
    EXPECT_EQ(commObj, (TransferObjects{0, 1, 1})); // nothing changes before OK
    choice.accept(commObj);
    EXPECT_EQ(commObj, (TransferObjects{1, 1, 0}));
}

TEST(LinkUiTransferChoice, WithoutNxdnTheNxdnChoiceIsHiddenButKeepsItsValue) {
    for (int16_t nxdn : {0, 1}) {
        TransferObjects commObj{1, 0, nxdn};
        TransferChoice choice(commObj, false, false);
        EXPECT_TRUE(choice.visible(hrx::TransferRxContacts));
        EXPECT_TRUE(choice.visible(hrx::TransferOtherData));
        EXPECT_FALSE(choice.visible(hrx::TransferNxdnRx));
        choice.setChecked(hrx::TransferOtherData, true);
        choice.accept(commObj);
        EXPECT_EQ(commObj, (TransferObjects{1, 1, nxdn}));
    }
    EXPECT_TRUE(TransferChoice(TransferObjects{}, true, false).visible(hrx::TransferNxdnRx));
}

TEST(LinkUiTransferChoice, NothingChosenIsRefusedWithItsMessage) {
    LinkUiEnv env;
    EXPECT_FALSE(hrx::CheckTransferChosen(TransferObjects{0, 0, 0}));
    EXPECT_EQ(env.reports, QStringList{u"Nothing is chosen to transfer."_s});

    env.reports.clear();
    for (const TransferObjects& chosen :
         {TransferObjects{1, 0, 0}, TransferObjects{0, 1, 0}, TransferObjects{0, 0, 1}})
        EXPECT_TRUE(hrx::CheckTransferChosen(chosen));
    EXPECT_TRUE(env.reports.isEmpty());
}

TEST(LinkUiTransferChoice, TheDefaultEditionHasCaptionsOfItsOwn) {
    const TransferChoice own(TransferObjects{}, true, true);
    const TransferChoice other(TransferObjects{}, true, false);
    EXPECT_EQ(own.caption(hrx::TransferRxContacts), u"数字联系人"_s);
    EXPECT_EQ(own.caption(hrx::TransferOtherData), u"其它数据"_s);
    EXPECT_EQ(own.caption(hrx::TransferNxdnRx), u"NX数字联系人"_s);
    EXPECT_EQ(other.caption(hrx::TransferRxContacts), u"DMR Digital Contact List"_s);
    EXPECT_EQ(other.caption(hrx::TransferOtherData), u"Other Data"_s);
    EXPECT_EQ(other.caption(hrx::TransferNxdnRx), u"NX Digital Contact List"_s);
    EXPECT_EQ(own.title(), u"Read or Write Objects"_s);
}
