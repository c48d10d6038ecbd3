/*
 * Tests ID texts against the all-call ID; the exact test compares text, so leading zeros must be
 * dropped by NormalisedIdText() first.
 */
#include "editors/lists/contactid.h"

#include "core/lists/lookups.h"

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

} // namespace hrx
