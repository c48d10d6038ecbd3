#pragma once
// The user 5-tone set dialog "Frm5ToneDefTS": a thin view over FiveToneToneSet, 16 boxes in
// two columns (digits 0-7, then 8-F). OK writes into the tones it was given; Cancel closes.

#include "editors/signalling/fivetonetoneset.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace hrx {

class FiveToneToneSetDialog : public QDialog {
    Q_OBJECT
public:
    FiveToneToneSetDialog(std::array<int16_t, FiveToneToneSet::Tones>& tones,
                          QWidget* parent = nullptr);

    QLineEdit* box(int i) const { return boxes_[size_t(i)]; }

    void accept() override;

private:
    FiveToneToneSet state_;
    std::array<QLineEdit*, FiveToneToneSet::Tones> boxes_{};
};

} // namespace hrx
