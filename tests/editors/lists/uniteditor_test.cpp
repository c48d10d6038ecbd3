#include "editors/lists/uniteditor.h"

#include "idlistfixture.h"

namespace hrx::test {
namespace {

using U = UnitEditor;

class UnitEditorTest : public IdListFixture {
protected:
    static U Open(int row) {
        U ed(cp(), Context(UnitView, row));
        ed.load();
        return ed;
    }
    static void Unit(int index, const QString& code, const QString& name) {
        U ed = Open(index + 1);
        ed.editText(U::Code, code);
        ed.editText(U::Name, name);
        ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    }
};

TEST_F(UnitEditorTest, AFullLengthCodeAndNameAreStoredWholeWithoutANul) {
    Unit(0, QStringLiteral("12345678901234"), QStringLiteral("ABCDEFGHIJKLMNO"));
    const CommunicationUnit& u = cp().CommunicationUnit[0];
    EXPECT_EQ(u.Valid, 1);
    EXPECT_EQ(u.Num, 14);
    EXPECT_EQ(u.CallID.raw(), QStringLiteral("12345678901234"));
    EXPECT_EQ(u.CBName.raw(), QStringLiteral("ABCDEFGHIJKLMNO"));
    U ed = Open(1);
    EXPECT_EQ(ed.text(U::Code), QStringLiteral("12345678901234"));
    EXPECT_EQ(ed.title(), Text(20400) + QStringLiteral("---1"));

    Unit(1, QStringLiteral("0123"), QStringLiteral("Short"));
    EXPECT_EQ(cp().CommunicationUnit[1].CallID.raw(),
              QStringLiteral("0123") + QChar(u'\0') + QString(9, u' '));
    EXPECT_EQ(Open(2).text(U::Code), QStringLiteral("0123")) << "leading zeros stay";
}

TEST_F(UnitEditorTest, CodesAndNamesMustBeUniqueAmongTheUsedUnits) {
    Unit(0, QStringLiteral("123"), QStringLiteral("First"));
    Unit(1, QStringLiteral("456"), QString());
    const struct {
        const char* code;
        const char* name;
        int key; // 0: saved
    } cases[] = {
        {"123", "First", 99001},                           // both taken: the code's message only
        {"123", "Other", 99001}, {"0123", "First", 99000}, // codes compare as texts
        {"789", "", 99000}, // an empty name takes part like any other
        {"0123", "Other", 0},
    };
    for (const auto& c : cases) {
        messages().clear();
        const CommunicationUnit before = cp().CommunicationUnit[2];
        U ed = Open(3);
        ed.editText(U::Code, QString::fromLatin1(c.code));
        ed.editText(U::Name, QString::fromLatin1(c.name));
        const SaveResult r = ed.save(SaveAction::Next);
        if (c.key == 0) {
            EXPECT_EQ(r, SaveResult::Moved) << c.code;
            EXPECT_TRUE(messages().isEmpty());
            continue;
        }
        EXPECT_EQ(r, SaveResult::Refused) << c.code << c.name;
        EXPECT_EQ(messages(), QStringList{Text(c.key)}) << c.code << c.name;
        EXPECT_EQ(ed.row(), 3);
        EXPECT_EQ(cp().CommunicationUnit[2], before);
    }
}

TEST_F(UnitEditorTest, AnEmptyCodeTakesTheUnitOutOfUseAndFreesItsCodeAndName) {
    Unit(0, QStringLiteral("123"), QStringLiteral("First"));
    U ed = Open(1);
    ed.editText(U::Code, QString());
    ASSERT_EQ(ed.save(SaveAction::Close), SaveResult::Closed);
    const CommunicationUnit& u = cp().CommunicationUnit[0];
    EXPECT_EQ(u.Valid, 0);
    EXPECT_EQ(u.CallID.text(), QStringLiteral("123"));
    EXPECT_EQ(u.CBName.text(), QStringLiteral("First"));
    EXPECT_EQ(Open(1).text(U::Code), QString());
    Unit(1, QStringLiteral("123"), QStringLiteral("First"));
    EXPECT_EQ(cp().CommunicationUnit[1].Valid, 1);
}

TEST_F(UnitEditorTest, ThePastedCodeThatIsNotAllDigitsIsEmptiedWhenLeft) {
    for (const char* pasted : {"12a", "1.5", "-3", " 12"}) {
        U ed = Open(1);
        ed.editText(U::Code, QString::fromLatin1(pasted));
        ed.leaveCode();
        EXPECT_EQ(ed.text(U::Code), QString()) << pasted;
    }
    EXPECT_EQ(U::FilterKey(U::Code, 'x'), (KeyDecision{false, false}));
    EXPECT_EQ(U::FilterKey(U::Code, 22), (KeyDecision{false, false}));
    EXPECT_EQ(Open(128).navigation(), (NavigationState{true, false}));
    EXPECT_EQ(Open(1).navigation(), (NavigationState{false, true}));
}

} // namespace
} // namespace hrx::test
