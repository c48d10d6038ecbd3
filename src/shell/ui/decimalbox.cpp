/*
 * Hooks the comma rewrite in ahead of Qt's own check, so a pattern need only allow for ".".
 */
#include "decimalbox.h"

#include "core/services/convert.h"

#include <QLineEdit>

namespace hrx {

DecimalPointValidator::DecimalPointValidator(QObject* parent)
    : QRegularExpressionValidator(parent) {}

DecimalPointValidator::DecimalPointValidator(const QRegularExpression& pattern, QObject* parent)
    : QRegularExpressionValidator(pattern, parent) {}

QValidator::State DecimalPointValidator::validate(QString& input, int& pos) const {
    // The same length: the cursor stays where it was.
    input = DecimalPointText(std::move(input));
    // Without a pattern nothing is refused, not even an empty box; a typed "12,5" becomes "12.5"
    // and passes.
    if (regularExpression().pattern().isEmpty()) return Acceptable;
    return QRegularExpressionValidator::validate(input, pos);
}

void MakeDecimalBox(QLineEdit* box) {
    box->setValidator(new DecimalPointValidator(box));
}

} // namespace hrx
