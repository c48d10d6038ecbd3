#pragma once
// Answers the message boxes the program shows while it lives, as a user would, and keeps
// what each one showed: its title, text and icon. A box beyond the scripted answers is
// answered with its OK button, or closed when it has none. `seen`, when given, is shown each
// box before it is answered (a test that keeps a picture of one).

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace hrx::test {

class MessageBoxAnswerer {
public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    explicit MessageBoxAnswerer(std::deque<QMessageBox::StandardButton> answers = {},
                                std::function<void(QMessageBox* box)> seen = {})
        : answers_(std::move(answers)), seen_(std::move(seen)) {
        // Boxes open in nested event loops, where this timer still runs.
        timer_.callOnTimeout([this] { answer(); });
        timer_.start(5);
    }

    QStringList titles() const {
        QStringList t;
        for (const Shown& s : shown)
            t << s.title;
        return t;
    }
    QStringList texts() const {
        QStringList t;
        for (const Shown& s : shown)
            t << s.text;
        return t;
    }
    QList<QMessageBox::Icon> icons() const {
        QList<QMessageBox::Icon> i;
        for (const Shown& s : shown)
            i << s.icon;
        return i;
    }

    QList<Shown> shown;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        shown.append({box->windowTitle(), box->text(), box->icon()});
        if (seen_) seen_(box);
        QAbstractButton* button = nullptr;
        if (!answers_.empty()) {
            button = box->button(answers_.front());
            answers_.pop_front();
        } else {
            button = box->button(QMessageBox::Ok);
        }
        if (button)
            button->click();
        else
            box->reject();
    }

    std::deque<QMessageBox::StandardButton> answers_;
    std::function<void(QMessageBox* box)> seen_;
    QTimer timer_;
};

} // namespace hrx::test
