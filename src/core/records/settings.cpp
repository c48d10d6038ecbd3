#include "settings.h"

#include "core/services/language.h"

namespace hrx {

bool IsNewKeyListHeader(const QString& line) {
    // Only the wider layout's header carries this caption. The search is case-sensitive, and
    // an empty language text is found in every line.
    return line.contains(GetLanguageText("OTHER", 11515));
}

} // namespace hrx
