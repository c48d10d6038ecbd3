/*
 * Holds the texts and the value a progress window shows, with captions and labels taken from the
 * language tables when they are set.
 */
#include "progressstate.h"

#include "portlist.h"

#include "core/services/language.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

ProgressState::ProgressState(ExchangeKind commKind) : label_(GetLanguageText("OTHER", 99104)) {
    if (commKind == ExchangeKind::Read)
        caption_ = GetLanguageText("OTHER", 99100);
    else if (commKind == ExchangeKind::Write)
        caption_ = GetLanguageText("OTHER", 99101);
    else
        caption_ = u"read data from radio"_s;
}

QString ProgressState::percentText() const {
    return QString::number(value_) + u'%';
}

void ProgressState::setPort(const QString& port) {
    // An unlisted port shows as its own name.
    portText_ = port.isEmpty() ? QString()
                               : GetLanguageText("OTHER", 1401) + u": "_s + PortDisplayText(port);
}

void ProgressState::SetProgressValue(int percent) {
    // Values outside the bar are pulled to its ends: -5 gives 0 and 130 gives 100.
    value_ = std::clamp(percent, 0, 100);
}

void ProgressState::ReadDataToWrite(bool done) {
    // The text for done is the one the constructor sets.
    label_ = done ? GetLanguageText("OTHER", 99104) : GetLanguageText("OTHER", 99020);
    SetProgressValue(0);
}

void ProgressState::OrderDataToWrite(bool done) {
    label_ = done ? GetLanguageText("OTHER", 99104) : GetLanguageText("OTHER", 99021);
    SetProgressValue(0);
}

} // namespace hrx
