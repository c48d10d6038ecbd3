// The record editor frame: the row stays within the list, Previous and Next step it only
// after a save, and a taken name refuses the save with its message.

#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace hrx {
namespace {

// A row outside the list is pulled to the nearest end: 0 becomes 1, and 40 in a list of 16 becomes
// 16. The flags in nav are Previous and Next; the first row lacks Previous, the last lacks Next,
// and a list of one row has neither.
TEST(RecordFrame, RowsAndButtonsStayWithinTheList) {
    struct Case {
        int last, opened, row;
        NavigationState nav;
    } cases[] = {
        {101, 1, 1, {false, true}},  {101, 101, 101, {true, false}}, {16, 0, 1, {false, true}},
        {16, 40, 16, {true, false}}, {250, 7, 7, {true, true}},      {1, 1, 1, {false, false}},
    };
    for (const Case& c : cases) {
        const RecordFrame f(13, c.last, c.opened);
        EXPECT_EQ(f.row(), c.row) << c.last << " " << c.opened;
        // The row counts from 1 for display, the index from 0 for reaching the record.
        EXPECT_EQ(f.index(), c.row - 1);
        EXPECT_EQ(f.navigation(), c.nav) << c.last << " " << c.opened;
    }
}

// Starting at 5, Next leads to 6 and two Previous steps lead to 4. Close reports Closed and leaves
// the row where it is, so a caller can tell from the result whether another record must be loaded.
TEST(RecordFrame, FinishMovesForPreviousAndNextOnly) {
    RecordFrame f(3, 250, 5);
    EXPECT_EQ(f.finish(SaveAction::Next), SaveResult::Moved);
    EXPECT_EQ(f.row(), 6);
    EXPECT_EQ(f.finish(SaveAction::Previous), SaveResult::Moved);
    EXPECT_EQ(f.finish(SaveAction::Previous), SaveResult::Moved);
    EXPECT_EQ(f.row(), 4);
    EXPECT_EQ(f.finish(SaveAction::Close), SaveResult::Closed);
    EXPECT_EQ(f.row(), 4);
}

TEST(RecordFrame, TitleEndsWithTheRowTextOfTheView) {
    // The macro holds the path as a string and is put into the environment variable of the same
    // name before a title is asked for.
    qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
    // The FM view names its last record VFO 1.
    EXPECT_TRUE(
        RecordFrame(ViewNumber(View::FmChannels), 101, 101).title(21300).endsWith(u"---VFO1"));
    // A view without special record names ends the title with the plain row number, here 12.
    EXPECT_TRUE(
        RecordFrame(ViewNumber(View::RepeaterOffsets), 250, 12).title(21800).endsWith(u"---12"));
    EXPECT_TRUE(RecordFrame(ViewNumber(View::RepeaterOffsets), 250, 12)
                    .title(21800)
                    .startsWith(GetLanguageText("OTHER", 21800)));
}

TEST(RecordFrame, ACopyIsWrittenBackByTheSaveAlone) {
    std::array<int, 3> list{1, 2, 3};
    // The copy works on the array itself, as the last check shows, so the array has to outlive it.
    // load() takes a zero-based index: 1 is the element with value 2.
    RecordCopy copy(list);
    copy.load(1);
    copy.edit() = 20;
    EXPECT_EQ(list[1], 2);
    // stored() still reads the list's own value after the edit, so a caller can compare the old
    // record with the edited one until writeBack() replaces it.
    EXPECT_EQ(copy.stored(), 2);
    copy.writeBack();
    EXPECT_EQ(list[1], 20);
}

TEST(RecordFrame, ATakenNameRefusesWithItsMessage) {
    qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
    QStringList messages;
    // The sink captures the local messages by reference. The previous sink is therefore kept and
    // put back at the end, before that list goes out of scope.
    const ReportSink previous = SetReportSink([&](const QString& t) { messages << t; });
    auto cp = std::make_unique<Codeplug>();
    cp->ScanList[0].Valid = 1;
    cp->ScanList[0].Name.set(QStringLiteral("Hills"));
    cp->ScanList[2].Valid = 0;
    cp->ScanList[2].Name.set(QStringLiteral("Coast"));
    // The third argument is the zero-based index of the record being edited. Record 1 may not take
    // the name because record 0, which is in use, already has it.
    EXPECT_TRUE(RefuseTakenName(*cp, 3, 1, QStringLiteral("Hills")));
    EXPECT_EQ(messages, QStringList{GetLanguageText("OTHER", 99000)});
    messages.clear();
    // The record's own name, a name of a list not in use and another case are free.
    EXPECT_FALSE(RefuseTakenName(*cp, 3, 0, QStringLiteral("Hills")));
    EXPECT_FALSE(RefuseTakenName(*cp, 3, 1, QStringLiteral("Coast")));
    EXPECT_FALSE(RefuseTakenName(*cp, 3, 1, QStringLiteral("hills")));
    EXPECT_TRUE(messages.isEmpty());

    // IDs: the editor's own message.
    cp->SelfCodeData[0].Valid = 1;
    cp->SelfCodeData[0].Code = 100;
    // The ID is passed as the text typed, and the last argument is the key of the message to
    // report. As with names, the record at the given index does not clash with itself.
    EXPECT_TRUE(RefuseTakenId(*cp, 1, 1, QStringLiteral("100"), 0, 2001));
    EXPECT_EQ(messages, QStringList{GetLanguageText("OTHER", 2001)});
    EXPECT_FALSE(RefuseTakenId(*cp, 1, 0, QStringLiteral("100"), 0, 2001));
    SetReportSink(previous);
}

TEST(EditorText, BlankNamesAndTheByteLimit) {
    EXPECT_TRUE(IsBlankName(QString()));
    EXPECT_TRUE(IsBlankName(QStringLiteral("    ")));
    EXPECT_FALSE(IsBlankName(QStringLiteral(" a ")));
    // Sixteen characters pass whole and the seventeenth is cut off. These are ASCII, one byte
    // each.
    EXPECT_EQ(LimitNameText(QStringLiteral("0123456789abcdef")),
              QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(LimitNameText(QStringLiteral("0123456789abcdefg")),
              QStringLiteral("0123456789abcdef"));
}

} // namespace
} // namespace hrx
