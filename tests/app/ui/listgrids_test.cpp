// The list grids in an offscreen window: view switching, keys, the wheel, the right-click
// menu, editor opening and the paged views.

#include "app/ui/listgrids.h"

#include "app/ui/gridview.h"
#include "core/lists/listedit.h"
#include "core/lists/views.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/gridcolumns.h"
#include "shell/listcommands.h"
#include "shell/programinstance.h"
#include "shell/ui/recordeditors.h"
#include "shell/viewmodel.h"
#include "shell/viewstate.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Sends keys, wheel turns and clicks to the list grids and checks what they do to the records and
// to the cells drawn from them. Each test starts with ten valid channels in Cur, shows a view,
// sets a current row and delivers events directly to the widget. The results are read back from
// the shared state in Program(), Views() and Cur, or as cell text through the view's model. Grid
// rows and columns count from 1 while records and model indexes count from 0, so row 3 is
// ChannelData[2]. A test that writes a record behind the grid's back has to show or redraw the
// view before it reads the cell.
class ViewsListGrids : public ::testing::Test {
protected:
    // The shared program state, view state and clipboards outlive a single test, so they are reset
    // here before the grids are built on them.
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        Program() = ProgramState{};
        ResetViewState();
        ClearClipboards();
        // Row n holds the channel with ID n and the name "CH n", so a test can tell by the name
        // alone which channel has moved: p = 2 gives "CH 3" in row 3.
        for (int p = 0; p < 10; ++p) {
            Cur.ChannelData[p] = ChannelData{};
            Cur.ChannelData[p].ID = int16_t(p + 1);
            Cur.ChannelData[p].Valid = 1;
            Cur.ChannelData[p].Type = 1;
            Cur.ChannelData[p].Name.set(u"CH %1"_s.arg(p + 1));
        }
        grids = std::make_unique<ListGrids>();
        // Connected before the grids are shown and filled, so that a signal sent during that first
        // drawing is recorded too.
        QObject::connect(grids.get(), &ListGrids::moveButtonsShown,
                         [this](bool shown) { arrowsShown = shown; });
        grids->resize(900, 500);
        grids->show();
        grids->ReShowAll();
    }
    // The grids go first, while the state they show is still in place.
    void TearDown() override {
        grids.reset();
        // The editors registered by the tests capture local variables by reference. Left
        // registered, they would refer to variables that ended with their test.
        for (int v = 0; v < ViewCount; ++v)
            RegisterRecordEditor(v, {});
        Program() = ProgramState{};
    }

    GridView* Grid(int view) const { return grids->Grid(view); }
    // sendEvent delivers at once and returns after the event was handled, so the event can live on
    // the stack and the caller can check the outcome on its next line.
    static void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &e);
    }
    // The delta is the vertical angle in Qt's eighths of a degree: 120 is one notch away from the
    // user, -120 one notch towards the user. It goes to the viewport, the widget of a scroll area
    // that receives wheel input.
    static void Wheel(GridView* g, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPointF pos(20, 20);
        QWheelEvent e(pos, g->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->viewport(), &e);
    }
    // Takes row and column from 1, as the grid counts them: row 3, column 8 reads model index (2,
    // 7).
    QString Cell(int view, int row, int column) const {
        ViewModel* m = Grid(view)->viewModel();
        return m->data(m->index(row - 1, column - 1)).toString();
    }

    std::unique_ptr<ListGrids> grids;
    bool arrowsShown = false;
};

TEST_F(ViewsListGrids, ShowViewSwitchesTheGridAndTheArrows) {
    grids->ShowView(ViewNumber(View::ScanLists));
    EXPECT_EQ(Program().CurrentView, 3);
    EXPECT_TRUE(Grid(ViewNumber(View::ScanLists))->isVisible());
    EXPECT_FALSE(Grid(ViewNumber(View::Channels))->isVisible());
    EXPECT_FALSE(arrowsShown);
    grids->ShowView(ViewNumber(View::RoamChannels));
    // The flag starts as false, so true can only have come from the signal.
    EXPECT_TRUE(arrowsShown);
    grids->ShowView(ViewNumber(View::Channels));
    EXPECT_EQ(Cell(ViewNumber(View::Channels), 3, 8), u"CH 3"_s);
    EXPECT_GT(grids->VisibleGridRows(), 0);
}

TEST_F(ViewsListGrids, DeleteKeyEmptiesTheCurrentRow) {
    grids->ShowView(ViewNumber(View::Channels));
    GridView* g = Grid(ViewNumber(View::Channels));
    g->setCurrentGridRow(2);
    Press(g, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Cur.ChannelData[1].Valid, 0);
    EXPECT_EQ(Cell(ViewNumber(View::Channels), 2, 8), QString());
    // Deleting empties the row in place: the channels below do not move up.
    EXPECT_EQ(Cell(ViewNumber(View::Channels), 3, 8), u"CH 3"_s);
    Press(g, Qt::Key_Delete, Qt::ControlModifier);
    // Row 2 is already empty by now, so the key is tried again on a row still in use, where a
    // deletion would show.
    g->setCurrentGridRow(3);
    Press(g, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Cur.ChannelData[2].Valid, 1) << "Ctrl+Delete does nothing";
}

TEST_F(ViewsListGrids, OneWheelNotchMovesOneRow) {
    grids->ShowView(ViewNumber(View::Channels));
    GridView* g = Grid(ViewNumber(View::Channels));
    g->setCurrentGridRow(5);
    Wheel(g, -120);
    EXPECT_EQ(g->currentGridRow(), 6);
    Wheel(g, 120);
    // From row 5 the first notch went down to 6, and these two go up to 4.
    Wheel(g, 120);
    EXPECT_EQ(g->currentGridRow(), 4);
    Wheel(g, -120, Qt::ControlModifier);
    Wheel(g, -40);
    Wheel(g, -240);
    EXPECT_EQ(g->currentGridRow(), 4) << "only a plain single notch moves the row";
}

TEST_F(ViewsListGrids, MoveKeysAndTheArrowAction) {
    grids->ShowView(ViewNumber(View::Channels));
    GridView* g = Grid(ViewNumber(View::Channels));
    g->setCurrentGridRow(2);
    Press(g, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Cur.ChannelData[0].Name.text(), u"CH 2"_s);
    EXPECT_EQ(Cell(ViewNumber(View::Channels), 1, 8), u"CH 2"_s);
    // The channel moved up to row 1 but the current row stays at 2, unlike in the message view
    // below, where the current row goes with the record.
    EXPECT_EQ(g->currentGridRow(), 2);

    grids->ShowView(ViewNumber(View::Messages));
    Cur.SMSData[0] = SMSData{};
    Cur.SMSData[0].ID = 1;
    Cur.SMSData[0].Valid = 1;
    // The code marks this message, so it can be recognised in the next record and in the first
    // column after the move.
    Cur.SMSData[0].Code = 9;
    grids->RedrawRow(ViewNumber(View::Messages), ViewNumber(View::RadioIds));
    Grid(ViewNumber(View::Messages))->setCurrentGridRow(1);
    // A disabled action ignores trigger(), so this is checked first to tell a disabled command
    // from a move that failed.
    ASSERT_TRUE(grids->MoveDownAction()->isEnabled());
    grids->MoveDownAction()->trigger();
    EXPECT_EQ(Cur.SMSData[1].Code, 9);
    EXPECT_EQ(Grid(ViewNumber(View::Messages))->currentGridRow(), 2)
        << "the row follows the message";
    EXPECT_EQ(Cell(ViewNumber(View::Messages), 2, 1), u"9"_s);
}

TEST_F(ViewsListGrids, RightClickMakesTheRowCurrentAndEnablesItsItems) {
    grids->ShowView(ViewNumber(View::Channels));
    GridView* g = Grid(ViewNumber(View::Channels));
    Cur.ChannelData[6].Valid = 0;
    grids->RedrawRow(ViewNumber(View::Channels), ViewNumber(View::ZoneSwitches));
    // Model row 6 is grid row 7, the channel just taken out of use. The point is in viewport
    // coordinates, which is what the event sent to the viewport needs.
    const QPoint at = g->visualRect(g->viewModel()->index(6, 2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &press);
    EXPECT_EQ(g->currentGridRow(), 7);
    const QList<QAction*> items = grids->EditActions();
    ASSERT_EQ(items.size(), 7);
    // Copy, cut, paste, insert, delete, up, down for a channel not in use.
    const bool expected[7] = {true, false, true, true, false, true, true};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(items[k]->isEnabled(), expected[k]) << k;
    // Hides any menu the press opened, so that no popup is left on the screen when the test ends.
    for (QMenu* m : grids->findChildren<QMenu*>())
        m->hide();
}

TEST_F(ViewsListGrids, EnterOpensTheViewsEditorAndRedrawsItsLastRow) {
    int opened = 0;
    // The editor gets no row argument. It reads the row from Views(), so Enter has to store the
    // current row there before it calls the editor.
    RegisterRecordEditor(ViewNumber(View::Channels), [&](QWidget*) {
        ++opened;
        EXPECT_EQ(Views().CurrentViewRow[0], 4);
        // The editor steps to the next channel and saves it.
        Views().CurrentViewRow[0] = 5;
        Cur.ChannelData[4].Name.set(u"Saved"_s);
    });
    grids->ShowView(ViewNumber(View::Channels));
    Grid(ViewNumber(View::Channels))->setCurrentGridRow(4);
    Press(Grid(ViewNumber(View::Channels)), Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    // The redraw has to use the row the editor ended on, 5, and not row 4 where it was opened.
    EXPECT_EQ(Cell(ViewNumber(View::Channels), 5, 8), u"Saved"_s);

    grids->ShowView(ViewNumber(View::ScanLists));
    Grid(ViewNumber(View::ScanLists))->setCurrentGridRow(2);
    Press(Grid(ViewNumber(View::ScanLists)), Qt::Key_Return); // no editor: nothing happens
    EXPECT_EQ(opened, 1);
    // The current row is stored for the view even though no editor is registered for it.
    EXPECT_EQ(Views().CurrentViewRow[3], 2);
}

// Typed digits search nothing: Enter (of the keypad too) opens the row the user was on.
TEST_F(ViewsListGrids, TypedDigitsKeepTheRowThatEnterOpens) {
    QList<int> rows;
    RegisterRecordEditor(ViewNumber(View::Channels),
                         [&](QWidget*) { rows << Views().CurrentViewRow[0]; });
    Cur.ChannelData[4].RX_Fre = 145.0; // a row below whose first cell starts with "1"
    grids->ShowView(ViewNumber(View::Channels));
    Grid(ViewNumber(View::Channels))->setCurrentGridRow(2);
    for (const int enter : {int(Qt::Key_Enter), int(Qt::Key_Return)}) {
        // Built by hand because Press sends no text, and the keyboard search of Qt's item views
        // works on the text of the key. With that search active, "1" could carry the current row
        // from 2 to 5.
        QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, u"1"_s);
        QApplication::sendEvent(Grid(ViewNumber(View::Channels)), &one);
        EXPECT_EQ(Grid(ViewNumber(View::Channels))->currentGridRow(), 2);
        Press(Grid(ViewNumber(View::Channels)), enter);
    }
    EXPECT_EQ(rows, (QList<int>{2, 2}));
}

// The list commands act on the current row, so the user selects one whole row: a Shift or
// Ctrl click and Shift with an arrow select the row they make current and nothing else.
TEST_F(ViewsListGrids, ClicksAndArrowsSelectOneWholeRow) {
    grids->ShowView(ViewNumber(View::Channels));
    GridView* g = Grid(ViewNumber(View::Channels));
    // Sends press and release as a real click would. The release names the left button as its
    // cause but reports no button as still held.
    const auto click = [g](int row, Qt::KeyboardModifiers mods) {
        const QPoint at = g->visualRect(g->viewModel()->index(row - 1, 2)).center();
        const QPoint global = g->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          mods);
        QApplication::sendEvent(g->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            mods);
        QApplication::sendEvent(g->viewport(), &release);
    };
    const struct {
        const char* what;
        std::function<void()> input;
        int row;
    } steps[] = {
        {"click", [&] { click(3, Qt::NoModifier); }, 3},
        {"Shift+click", [&] { click(6, Qt::ShiftModifier); }, 6},
        {"Ctrl+click", [&] { click(4, Qt::ControlModifier); }, 4},
        {"Ctrl+click on the selected row", [&] { click(4, Qt::ControlModifier); }, 4},
        {"Shift+Down", [&] { Press(g, Qt::Key_Down, Qt::ShiftModifier); }, 5},
        {"Ctrl+Shift+Up", [&] { Press(g, Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier); },
         4},
    };
    // The steps build on each other: Shift+Down goes from the 4 left by the Ctrl clicks to 5, and
    // Ctrl+Shift+Up from there back to 4. Their order therefore matters.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.input();
        EXPECT_EQ(g->currentGridRow(), s.row);
        QList<int> rows;
        for (const QModelIndex& i : g->selectionModel()->selectedIndexes())
            rows << i.row() + 1;
        // One entry per column, all with the same row number. A second selected row, or a cell
        // missing from the row, makes the lists differ.
        EXPECT_EQ(rows, QList<int>(g->model()->columnCount(), s.row));
    }
}

// A value column shows its longest caption whole in every language (the Russian captions run
// longest): the cell's text is drawn inside a margin on either side. The call types and
// channel types by their keys, and every column that names its captions.
TEST_F(ViewsListGrids, ValueColumnsFitTheirLongestCaption) {
    struct Column {
        View view;
        int column; // 0-based
        QList<int> keys;
    };
    const QList<int> callTypes{10550, 10551, 10552};
    const Column named[] = {
        {View::Channels, 2, {10053, 10054, 10055, 10056}},
        {View::Contacts, 4, callTypes},
        {View::RxContacts, 4, callTypes},
        {View::NxdnContacts, 4, {20954, 20955, 20956}},
        {View::MdcContacts, 0, {23050, 23051, 23052}},
        {View::BlackList, 1, {20550, 20551, 20552}},
    };
    // The language is shared by the whole program, so the choice found here is put back at the end
    // for the tests that follow.
    const LanguageChoice before = CurrentLanguage();
    for (const int language : {1, 5}) {
        SetLanguage(language);
        // A grid is made when it is first asked for. Asking for each one here makes them all exist
        // before ReShowAll, in the first language as well as the second.
        for (int view = 0; view < ViewCount; ++view)
            Grid(view);
        grids->ReShowAll();
        const auto fits = [&](int view, int c, const QString& caption) {
            GridView* g = Grid(view);
            const int margin =
                g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
            // One pixel of the column is left out for the grid line. With a margin of 3, a caption
            // 80 pixels wide needs 80 + 6 + 1 = 87 pixels of column.
            EXPECT_GE(g->columnWidth(c) - 1,
                      g->fontMetrics().horizontalAdvance(caption) + 2 * margin)
                << "language " << language << ", view " << view << ", column " << c + 1 << ": "
                << caption.toStdString();
        };
        for (const Column& n : named)
            for (const int key : n.keys)
                fits(ViewNumber(n.view), n.column, GetLanguageText("OTHER", key));
        for (int view = 0; view < ViewCount; ++view) {
            // Covers the columns that supply their own caption list. Hidden columns are passed
            // over, as nothing in them can be cut off.
            const std::vector<ViewGridColumn>& columns = GetViewGridTable(view).columns;
            for (int c = 0; c < int(columns.size()); ++c)
                if (columns[std::size_t(c)].captions && !Grid(view)->isColumnHidden(c))
                    for (const QString& caption : columns[std::size_t(c)].captions())
                        fits(view, c, caption);
        }
    }
    SetLanguageChoice(before);
    grids->ReShowAll();
}

TEST_F(ViewsListGrids, PagesOfTheReceivedContacts) {
    // Pages count from 0 and start 20000 records apart, so page 3 begins at record 3 * 20000 =
    // 60000, which is its row 1.
    Cur.PrivateRxContacts[60000].Valid = 1;
    Cur.PrivateRxContacts[60000].Code = 321;
    grids->ShowPage(ViewNumber(View::NxdnRxContacts), 3);
    EXPECT_EQ(Program().CurrentView, 24);
    EXPECT_EQ(Program().CurrentListPage, 3);
    EXPECT_EQ(Grid(ViewNumber(View::NxdnRxContacts))->viewModel()->rowCount(), 6000);
    EXPECT_EQ(Cell(ViewNumber(View::NxdnRxContacts), 1, 1), u"321"_s);
    grids->ShowPage(ViewNumber(View::RxContacts), 24);
    EXPECT_EQ(Grid(ViewNumber(View::RxContacts))->viewModel()->rowCount(), 20000);
    // Page 24 starts after 24 * 20000 = 480000 contacts, so its last row, model row 19999, is
    // number 500000.
    EXPECT_EQ(
        Grid(ViewNumber(View::RxContacts))->viewModel()->headerData(19999, Qt::Vertical).toString(),
        u"500000"_s);
    // Each paged view keeps its page; showing one makes its page the current one.
    grids->ShowView(ViewNumber(View::NxdnRxContacts));
    EXPECT_EQ(Program().CurrentListPage, 3);
    int view = 39; // a tree node number
    // The argument is also the result: 39 goes in, and the number of the view on show, 24, comes
    // back in the same variable.
    grids->ReShowGridData(view);
    EXPECT_EQ(view, 24);
}

} // namespace
} // namespace hrx
