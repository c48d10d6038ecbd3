/*
 * Keeps the dialog's values apart from the record. load copies the code, name and switch out of
 * the codeplug, the edit calls change those copies alone, and ok writes them back. The codeEdited_
 * flag links the steps: typing sets it, leaving the box or loading clears it, and ok uses it to
 * decide whether the code still has to be clamped.
 */
#include "editors/lists/masteridpage.h"

#include "editors/lists/listeditorframe.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>

namespace hrx {

void MasterIdPage::load() {
    const MasterCodeData& m = cp_.MasterCodeData;
    code_ = IntText(m.Code);
    codeEdited_ = false;
    name_ = m.Name.text();
    enabled_ = m.Valid > 0;
}

QString MasterIdPage::title() {
    return GetLanguageText("OTHER", 23300);
}

QString MasterIdPage::caption(int label) {
    return GetLanguageText("OTHER", 23310 + label);
}

QString MasterIdPage::switchCaption() {
    return GetLanguageText("OTHER", 23312);
}

void MasterIdPage::editCode(const QString& text) {
    code_ = DigitsOrEmpty(text.left(CodeLength));
    codeEdited_ = true;
}

void MasterIdPage::leaveCode() {
    code_ = ClampNumberText(code_, 1, MaxCode);
    codeEdited_ = false;
}

void MasterIdPage::editName(const QString& text) {
    name_ = LimitBoxText(text, NameLength, NameLength);
}

bool MasterIdPage::ok() {
    // A typed 0 becomes 1 here and a typed 99999999 becomes 16776415, while an untouched stored 0
    // skips the clamp.
    if (codeEdited_) leaveCode();
    if (code_.isEmpty()) {
        Report(GetLanguageText("OTHER", 23313));
        return false;
    }
    MasterCodeData& m = cp_.MasterCodeData;
    m.Code = int32_t(code_.toLongLong());
    m.Name.set(CutNull(name_));
    // A stored switch above 1 counts as on and stays as it was while the box is not changed.
    if (enabled_ != (m.Valid > 0)) m.Valid = enabled_ ? 1 : 0;
    return true;
}

} // namespace hrx
