#include "editors/lists/contactid.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

namespace hrx {

QString NormalisedIdText(const QString& text) {
    return ZeroPadText(text, 0);
}

bool IsIdAboveAllCall(const QString& idText) {
    bool ok = false;
    const qlonglong v = idText.toLongLong(&ok);
    return ok && v > AllCallId;
}

bool IsAllCallIdText(const QString& idText) {
    return idText == QString::number(AllCallId);
}

KeyDecision FilterIdKey(int code) {
    // The frequency filter without its decimal point.
    if (code == '.') return {false, false};
    return FilterKey(KeyFilter::Frequency, code);
}

SaveResult RefuseWithMessage(int key) {
    Report(GetLanguageText("OTHER", key));
    return SaveResult::Refused;
}

} // namespace hrx
