#include "../aprscodeplugfixture.h"
#include "../aprslogfixture.h"
#include "aprs/ui/aprslogdialog.h"
#include "aprs/ui/aprssettingsdialog.h"
#include "core/records/programstate.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using AprsDialogs = test::AprsCodeplugFixture;

TEST_F(AprsDialogs, SettingsPageOkWithoutEditsChangesNothing) {
    cp_->APRS_Information.LatiDegree = 12;
    cp_->APRS_Information.LatiMinInt = 21;
    const APRS_Information before = cp_->APRS_Information;
    AprsSettingsDialog dialog(*cp_);
    EXPECT_EQ(dialog.text1(9)->text(), u"12.35000"_s);
    EXPECT_FALSE(dialog.positionTabs()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    APRS_Information expected = before;
    expected.highunit = uint8_t(Program().HeightUnit);
    EXPECT_EQ(cp_->APRS_Information, expected);
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'\n'));
}

TEST_F(AprsDialogs, SettingsPageStoresWhatTheWidgetsHold) {
    AprsSettingsDialog dialog(*cp_);
    dialog.combo1(8)->setCurrentIndex(4);
    EXPECT_TRUE(dialog.positionTabs()->isEnabled());
    EXPECT_EQ(dialog.positionTabs()->currentIndex(), 3);
    dialog.text1(2)->setText(u"N0CALL"_s);
    QLineEdit* lat = dialog.text1(AprsPageState::latitudeBox(4));
    lat->setText(u"95.5"_s);
    emit lat->editingFinished();
    EXPECT_EQ(lat->text(), u"90.00000"_s);
    QLineEdit* lon = dialog.text1(AprsPageState::longitudeBox(4));
    lon->selectAll();
    lon->insert(u"-12.5"_s); // as pasted
    emit lon->editingFinished();
    EXPECT_EQ(lon->text(), u"12.50000"_s);
    dialog.accept();
    EXPECT_EQ(cp_->APRS_Information.FixPoinsion, 4);
    EXPECT_EQ(cp_->APRS_Information.SourceAdd.text(), u"N0CALL"_s);
    EXPECT_EQ(cp_->APRS_Information.LatiDegree_1[2], 90);
}

TEST_F(AprsDialogs, ReceiveFilterShowsWithItsExtendedFunction) {
    {
        AprsSettingsDialog dialog(*cp_);
        dialog.show();
        EXPECT_FALSE(dialog.filterGrid()->isVisible());
    }
    Program().ExtendedFlags[9] = 1;
    AprsSettingsDialog dialog(*cp_);
    dialog.show();
    EXPECT_TRUE(dialog.filterGrid()->isVisible());
    EXPECT_EQ(dialog.filterGrid()->item(0, 1)->text(), u"Off"_s);
    EXPECT_EQ(dialog.filterGrid()->item(31, 0)->text(), u"32"_s);
}

class OneShotReader : public AprsLogReader {
public:
    void start(Finished finished) override { finished_ = std::move(finished); }
    void stop() override {
        if (Finished f = std::exchange(finished_, nullptr)) f(AprsLogReadEnd::Stopped, {});
    }
    void finish(const AprsLogDownload& d) {
        if (Finished f = std::exchange(finished_, nullptr)) f(AprsLogReadEnd::Done, d);
    }

private:
    Finished finished_;
};

TEST_F(AprsDialogs, LogWindowShowsADownloadAndWaitsWhileItRuns) {
    OneShotReader reader;
    AprsLogDialog dialog(&reader);
    EXPECT_EQ(dialog.grid(0)->model()->rowCount(), 1);
    EXPECT_EQ(dialog.grid(2)->model()->columnCount(), 13);
    dialog.readButton()->click();
    EXPECT_FALSE(dialog.readButton()->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(u"cmdSave"_s)->isEnabled());
    AprsLogDownload d;
    test::AddAnalog(d, test::AnalogHeader("N0CALL", 9, 2), test::Payload({{50, "hi"}}));
    test::AddAnalog(d, test::AnalogHeader("N1CALL", 1, 0), test::Payload({}));
    reader.finish(d);
    EXPECT_TRUE(dialog.readButton()->isEnabled());
    const QAbstractItemModel* message = dialog.grid(0)->model();
    EXPECT_EQ(message->index(0, 1).data().toString(), u"N0CALL-9"_s);
    EXPECT_EQ(dialog.grid(1)->model()->index(0, 1).data().toString(), u"N1CALL-1"_s);
}

TEST_F(AprsDialogs, LogWindowWithoutAReaderCannotRead) {
    AprsLogDialog dialog(nullptr);
    EXPECT_FALSE(dialog.readButton()->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>(u"cmdLoad"_s)->isEnabled());
}

} // namespace
} // namespace hrx
