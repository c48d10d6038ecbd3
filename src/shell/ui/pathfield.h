#pragma once
// A box that holds a file's path: its text is the whole path, as typed or chosen, but while
// the box is not being edited it shows the path shortened in the middle to its width, so that
// the folder's start and the file's name stay in sight; the tool tip holds the whole path.

#include <QLineEdit>

namespace hrx {

class PathField : public QLineEdit {
public:
    explicit PathField(QWidget* parent = nullptr);

    // What the box shows while it is not edited.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace hrx
