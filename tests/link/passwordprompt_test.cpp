/*
 * Checks how a password prompt turns typed text into its entry: accept() confirms and stores the
 * text in the form the comparison needs, cancel() withdraws both. Each table case builds its own
 * prompt, so nothing from an earlier accept() can reach its result.
 */
#include "link/passwordprompt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::PasswordPrompt;

TEST(LinkUiPasswordPrompt, TheEntryIsTakenAsTheRadioComparesIt) {
    struct Case {
        QString typed;
        QString entry;
    };
    // The NUL case passes its length, 5, because a view made from the bare literal would already
    // end at the NUL.
    const Case cases[] = {
        {u"abcd "_s, u"abcd"_s}, // trailing blanks go
        {u"abcd   "_s, u"abcd"_s},
        {u" abc"_s, u" abc"_s}, // leading ones stay
        {u"AbCd"_s, u"AbCd"_s}, // letter case is kept for the exact comparison
        {QStringView(u"ab\0cd", 5).toString(), u"ab"_s}, // cut at a NUL
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        PasswordPrompt prompt;
        prompt.accept(c.typed);
        EXPECT_TRUE(prompt.confirmed());
        EXPECT_EQ(prompt.entry(), c.entry) << c.typed.toStdString();
    }
}

TEST(LinkUiPasswordPrompt, StartsEmptyAndCancelIsNoConfirmation) {
    PasswordPrompt prompt;
    EXPECT_EQ(prompt.initialEntry(), QString());
    EXPECT_FALSE(prompt.confirmed());
    prompt.accept(u"1234"_s);
    EXPECT_EQ(prompt.initialEntry(), QString()); // the last entry is never offered again
    // Cancelling after an accepted 1234 must clear the entry as well as the confirmation.
    prompt.cancel();
    EXPECT_FALSE(prompt.confirmed());
    EXPECT_EQ(prompt.entry(), QString());

    EXPECT_EQ(prompt.title(), u"Radio Password"_s);
    EXPECT_EQ(prompt.prompt(), u"Password:"_s);
    EXPECT_EQ(prompt.okText(), u"OK"_s);
    EXPECT_EQ(prompt.cancelText(), u"Cancel"_s);
}
