// The contact picker's model: which entries it offers and in what order, the six-column
// layout, the mark and the pick; over a small list and over a list of 500,000 contacts.

#include "contactlistsfixture.h"

#include "editors/lists/contactpicker.h"

#include <vector>

namespace hrx::test {
namespace {

class ContactPickerTest : public ContactListsFixture {
protected:
    // A contact list of the given names (empty: not in use), IDs 100 + position, group calls.
    void Fill(const QStringList& names) {
        // Frees the contacts a new codeplug starts with, and those of an earlier Fill, so that the
        // names given are the whole list.
        for (int i = 0; i < cp().Contacts.size(); ++i)
            cp().Contacts[i].Valid = 0;
        // A null name leaves its entry free but still takes up a position, so later IDs do not
        // shift: the fourth name gets ID 103 even when the third is null.
        for (int i = 0; i < names.size(); ++i)
            if (!names[i].isNull()) Put(cp().Contacts, i, names[i], 100 + i, 1);
    }
    // The model is given the codeplug's own array and its length. Tests that fill the list again
    // build a new picker for it.
    ContactPickerModel Picker(const ContactPick& preset = {}) {
        return ContactPickerModel(cp().Contacts.data(), cp().Contacts.size(), preset);
    }
    static QStringList Names(const ContactPickerModel& m) {
        QStringList names;
        for (int k = 0; k < m.entryCount(); ++k)
            names << m.name(k);
        return names;
    }
};

TEST_F(ContactPickerTest, OffersUsedNamedEntriesByCharacterCode) {
    Fill({QStringLiteral("alpha"), QStringLiteral("Zulu"), QString(), QStringLiteral("b1"),
          QStringLiteral("B2"), QStringLiteral("  ")});
    cp().Contacts[2].Name.set(QStringLiteral("Unused")); // not in use
    Put(cp().Contacts, 6, QString(), 7, 0);              // in use without a name
    const ContactPickerModel m = Picker();
    // Character codes put capitals before small letters: B (66), Z (90), a (97), b (98). The name
    // of two spaces counts as no name and is left out.
    EXPECT_EQ(Names(m), (QStringList{QStringLiteral("B2"), QStringLiteral("Zulu"),
                                     QStringLiteral("alpha"), QStringLiteral("b1")}));

    ContactPick none;
    none.offerNone = true;
    const ContactPickerModel withNone = Picker(none);
    ASSERT_EQ(withNone.entryCount(), 5);
    EXPECT_EQ(withNone.name(0), Text(30350));
    // The none entry stands for no contact, so it has the ID -1 and no call type.
    EXPECT_EQ(withNone.id(0), -1);
    EXPECT_TRUE(withNone.typeText(0).isEmpty());
    EXPECT_EQ(withNone.name(1), QStringLiteral("B2")) << "the none entry stays first";
}

TEST_F(ContactPickerTest, LaysOutSixEntriesARowAndPicksOnlyFilledCells) {
    QStringList names;
    // Two digits keep the order of the names equal to that of the positions; unpadded, N10 would
    // sort before N2.
    for (int i = 0; i < 13; ++i)
        names << QStringLiteral("N%1").arg(i, 2, 10, QChar(u'0'));
    Fill(names);
    ContactPickerModel m = Picker();
    // Thirteen entries at six a row fill two rows and one cell of a third: N12 is at row 2, column
    // 0, as 2 * 6 + 0 = 12.
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 6);
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), QStringLiteral("N12"));
    EXPECT_TRUE(m.data(m.index(2, 1)).toString().isEmpty());
    EXPECT_EQ(m.data(m.index(1, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // Cell 2 * 6 + 1 = 13 is past the last entry, 12. The pick fails and leaves the result
    // unpicked.
    EXPECT_FALSE(m.pick(2, 1));
    EXPECT_FALSE(m.result().picked);
    // Cell 1 * 6 + 2 = 8 is N08, whose ID is 100 + 8.
    ASSERT_TRUE(m.pick(1, 2));
    EXPECT_EQ(m.result().caption, QStringLiteral("N08"));
    EXPECT_EQ(m.result().id, 108);
    EXPECT_EQ(m.result().typeText, Text(20551));
    EXPECT_TRUE(m.result().picked);

    Fill({});
    EXPECT_EQ(Picker().rowCount(), 0) << "nothing to pick";
}

TEST_F(ContactPickerTest, MarksThePresetAndMovesTheMarkWithTheSelection) {
    Fill({QStringLiteral("Base"), QStringLiteral("Car"), QStringLiteral("Desk")});
    ContactPick preset;
    preset.caption = QStringLiteral("Car");
    preset.id = 101;
    preset.typeText = Text(20551);
    ContactPickerModel m = Picker(preset);
    EXPECT_EQ(m.marked(), 1);
    EXPECT_EQ(m.startColumn(), 1);
    // The marked cell adds the ID and the call type to the name; the other cells show the name
    // alone.
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("Car(101)(%1)").arg(Text(20551)));

    int changed = 0;
    // Connected after the model is built, so the count covers the selection alone.
    QObject::connect(&m, &QAbstractItemModel::dataChanged, [&changed] { ++changed; });
    m.select(0, 2);
    EXPECT_EQ(changed, 2) << "the old cell and the new one";
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("Car"));
    EXPECT_TRUE(m.data(m.index(0, 2)).toString().startsWith(QStringLiteral("Desk(102)")));
    m.select(0, 5); // an empty cell
    EXPECT_EQ(m.marked(), -1);
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), QStringLiteral("Desk"));
    EXPECT_EQ(m.result().caption, QStringLiteral("Car")) << "without a pick the preset stays";
    EXPECT_FALSE(m.result().picked);

    // A contact that is gone marks nothing and leaves the first cell current.
    preset.id = 999;
    const ContactPickerModel gone = Picker(preset);
    EXPECT_EQ(gone.marked(), -1);
    EXPECT_EQ(gone.startRow(), 0);
    EXPECT_EQ(gone.startColumn(), 0);
}

TEST_F(ContactPickerTest, FiltersAndSortsHalfAMillionContactsInPlace) {
    // Every third entry unused, every seventh nameless; names run backwards to the index.
    auto& list = cp().RxContacts;
    const int count = list.size();
    int expected = 0;
    // Index i gets the name "C" and count - i in six digits, so sorting by name must turn the
    // records round. Of each 21 entries 14 are in use, and 12 of those have a name.
    for (int i = 0; i < count; ++i) {
        Contacts& c = list[i];
        c.Valid = i % 3 == 0 ? 0 : 1;
        c.Call_Type = int16_t(i % 3);
        c.Code = i;
        c.Name.set(i % 7 == 0 ? QString()
                              : QStringLiteral("C%1").arg(count - i, 6, 10, QChar(u'0')));
        if (c.Valid > 0 && i % 7 != 0) ++expected;
    }
    ContactPick preset;
    preset.offerNone = true;
    preset.caption = QStringLiteral("C%1").arg(count - 2, 6, 10, QChar(u'0'));
    preset.id = 2;
    preset.typeText = Text(20552);
    // The first rows and those around a preset in the middle read right before anything
    // else is asked for.
    ContactPick middle = preset;
    // 250001 leaves 2 when divided by 3, so its type matches the text taken over from the other
    // preset.
    middle.caption = QStringLiteral("C%1").arg(count - 250001, 6, 10, QChar(u'0'));
    middle.id = 250001;
    const ContactPickerModel mid(list.data(), count, middle);
    EXPECT_EQ(mid.recordOf(mid.marked()), 250001);
    // Going up the list raises the index, and 250002 divides by 3 and is unused, so the entry
    // before the mark is 250003.
    EXPECT_EQ(mid.recordOf(mid.marked() - 1), 250003);
    EXPECT_EQ(mid.recordOf(mid.marked() + 1), 250000);
    EXPECT_EQ(mid.recordOf(1), count - 1);

    const ContactPickerModel m(list.data(), count, preset);
    ASSERT_EQ(m.entryCount(), expected + 1);
    // The extra 1 is the none entry, and adding 5 before dividing by 6 rounds up to whole rows.
    EXPECT_EQ(m.rowCount(), (expected + 1 + 5) / 6);
    // Entry 0 is the none entry and has no record, so the first pair to compare is entries 2 and
    // 1.
    for (int k = 2; k < m.entryCount(); ++k)
        ASSERT_LT(m.recordOf(k), m.recordOf(k - 1)) << "names ascending are records descending";
    // Record 0 is unused, which leaves record 1 with the highest name in use. The preset, record
    // 2, comes just before it.
    EXPECT_EQ(m.recordOf(m.entryCount() - 1), 1);
    EXPECT_EQ(m.recordOf(m.marked()), 2);
    EXPECT_EQ(m.startRow(), m.marked() / 6);
    EXPECT_EQ(list.touchedRecords(), size_t(count));
}

} // namespace
} // namespace hrx::test
