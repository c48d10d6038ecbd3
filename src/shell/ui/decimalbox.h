#pragma once
// Text boxes of decimal numbers (frequencies, offsets, steps, tones) as a user types them
// whatever the keyboard's decimal sign: a "," typed or pasted into the box becomes "." at
// once, so the box shows and gives what the program reads (DecimalPointText). The box's key
// filter must let the "," through.

#include <QRegularExpressionValidator>

class QLineEdit;

namespace hrx {

// Turns every "," of an edit into "." and then, when a pattern is given, lets through only
// what the pattern matches (a QRegularExpressionValidator's rule).
class DecimalPointValidator : public QRegularExpressionValidator {
public:
    explicit DecimalPointValidator(QObject* parent = nullptr);
    DecimalPointValidator(const QRegularExpression& pattern, QObject* parent);
    State validate(QString& input, int& pos) const override;
};

// Sets a DecimalPointValidator without a pattern on the box (its key filter decides the rest).
void MakeDecimalBox(QLineEdit* box);

} // namespace hrx
