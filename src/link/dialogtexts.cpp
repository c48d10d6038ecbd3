/*
 * Looks up both captions by number on each call and keeps no copy.
 */
#include "dialogtexts.h"

#include "core/services/language.h"

namespace hrx {

QString OkCancelTexts::okText() const {
    return GetLanguageText("OTHER", 90000);
}

QString OkCancelTexts::cancelText() const {
    return GetLanguageText("OTHER", 90001);
}

} // namespace hrx
