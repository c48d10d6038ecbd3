// The wheel over the drop-down lists and spin boxes of a form that scrolls: an unfocused box
// lets the page scroll and keeps its value; the box with the focus takes the turn.

#include "shell/ui/wheelscroll.h"

#include "support/widgetinput.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// A page taller than its frame: a text field with the focus, then a drop-down list and a spin
// box in its middle.
struct ScrollingForm {
    ScrollingForm() {
        ScrollPastUnfocusedBoxes();
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(new QLineEdit);
        column->addSpacing(300);
        combo = new QComboBox;
        combo->addItems({u"None"_s, u"BOT"_s, u"EOT"_s, u"BOT and EOT"_s});
        column->addWidget(combo);
        spin = new QSpinBox;
        spin->setRange(0, 10);
        spin->setValue(5);
        column->addWidget(spin);
        column->addSpacing(600);
        frame->setWidget(page);
        frame->setWidgetResizable(true);
        frame->resize(300, 200);
        frame->show();
        frame->verticalScrollBar()->setValue(250);
        QApplication::setActiveWindow(frame.get());
        QApplication::processEvents();
    }
    int scrolled() const { return frame->verticalScrollBar()->value(); }

    std::unique_ptr<QScrollArea> frame = std::make_unique<QScrollArea>();
    QComboBox* combo = nullptr;
    QSpinBox* spin = nullptr;
};

TEST(WheelScrollTest, TheWheelScrollsPastUnfocusedBoxesAndTurnsTheFocusedOne) {
    for (const bool focused : {false, true}) {
        for (const bool isCombo : {true, false}) {
            SCOPED_TRACE(std::string(isCombo ? "combo " : "spin box ") +
                         (focused ? "focused" : "unfocused"));
            ScrollingForm form;
            QWidget* box = isCombo ? static_cast<QWidget*>(form.combo) : form.spin;
            const auto value = [&] {
                return isCombo ? form.combo->currentIndex() : form.spin->value();
            };
            EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
            if (focused) box->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(box->hasFocus(), focused);
            const int before = form.scrolled();
            const int valueBefore = value();

            // A spin box's wheel reaches its text field first, as under the pointer.
            QWidget* under = isCombo ? box : form.spin->findChild<QLineEdit*>();
            ASSERT_NE(under, nullptr);
            WheelDown(under);

            if (focused) {
                EXPECT_NE(value(), valueBefore);
                EXPECT_EQ(form.scrolled(), before);
            } else {
                EXPECT_EQ(value(), valueBefore);
                EXPECT_GT(form.scrolled(), before);
            }
            EXPECT_EQ(box->hasFocus(), focused) << "the wheel gives no focus";
        }
    }
}

} // namespace
} // namespace hrx::test
