/*
 * Scans the lists a radio write depends on and turns the first one without a used record into a
 * message, whose emptiness is the go-ahead.
 */
#include "writerefusal.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>

namespace hrx {

namespace {

// Stops at the first used record, so only an unused list is read to its end.
template <class List> bool NoneInUse(const List& list) {
    return std::none_of(list.begin(), list.end(), [](const auto& r) { return r.Valid > 0; });
}

} // namespace

bool IsRadioIdListEmpty(const Codeplug& cp) {
    return NoneInUse(cp.SelfCodeData);
}
bool IsContactListEmpty(const Codeplug& cp) {
    return NoneInUse(cp.Contacts);
}
bool IsZoneListEmpty(const Codeplug& cp) {
    return NoneInUse(cp.zones);
}

// With both radio IDs and zones empty, only the radio IDs are named.
QString WriteRefusalText(const Codeplug& cp) {
    QString caption;
    if (IsRadioIdListEmpty(cp))
        caption = GetLanguageText("OTHER", 12001);
    else if (IsContactListEmpty(cp))
        caption = GetLanguageText("OTHER", 12005);
    else if (IsZoneListEmpty(cp))
        caption = GetLanguageText("OTHER", 12002);
    else
        return {};
    // The added blank keeps a refusal non-empty even if both texts are.
    return caption + u' ' + GetLanguageText("OTHER", 99125);
}

bool CheckWritePreconditions(const Codeplug& cp) {
    const QString refusal = WriteRefusalText(cp);
    if (refusal.isEmpty()) return true;
    Report(refusal);
    return false;
}

} // namespace hrx
