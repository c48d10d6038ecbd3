/*
 * Assembles a 5-tone code from the chosen kind, a side ID, an optional separator and the own ID
 * held by the FiveToneEditor. The separator is loaded from the editor whenever a kind is chosen
 * and written back by ok(). After its length checks, ok() passes the code to the editor either as
 * an encode entry with a readable text or as one of its two separate codes.
 */
#include "fivetonecallcode.h"

#include "fivetoneeditor.h"

#include "core/records/fixedtext.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int DataKindCaption = 60073;
constexpr int MessageTextCaption = 60084;
constexpr int NoSeparatorCaption = 60318;

// Writes each character as at least two upper-case hexadecimal digits: "A1" becomes "4131".
QString dataInHex(const QString& data) {
    QString hex;
    for (const QChar c : data)
        hex += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    return hex;
}

} // namespace

FiveToneCallCode::FiveToneCallCode(FiveToneEditor& editor, int target, int currentRow)
    : editor_(editor), target_(target) {
    // The row counts from 1 and the entry from 0. A row of 0 or less selects the first entry, so
    // ok() passes back row 1 or higher.
    entry_ = currentRow > 0 ? currentRow - 1 : 0;
    chooseKind(Data);
}

QStringList FiveToneCallCode::kindItems() const {
    // The order matters: ok() uses kind_ as an index into this list.
    return {OptionText(DataKindCaption), u"ANI"_s, u"PTTID"_s};
}

QStringList FiveToneCallCode::separatorItems() {
    return {OptionText(NoSeparatorCaption), u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s};
}

QString FiveToneCallCode::ownId() const {
    return CutNull(editor_.ownId());
}

int FiveToneCallCode::sideIdMaxLength() const {
    return int(ownId().size());
}

void FiveToneCallCode::showStoredSeparator() {
    const int stored = editor_.edit().ANI_InterChar;
    // 10 to 15 become positions 1 to 6, "A" to "F"; other values show as no separator. ok()
    // reverses this by adding 9.
    separator_ = stored >= 10 && stored <= 15 ? stored - 9 : 0;
}

void FiveToneCallCode::chooseKind(int position) {
    // Choosing a kind discards a separator that was picked but not yet stored.
    showStoredSeparator();
    kind_ = position;
}

void FiveToneCallCode::leaveSideId(int box) {
    if (sideId_[box].size() < SideIdMinLength) Report(ReadLanguageFileText("MSG", u"900C"_s));
}

bool FiveToneCallCode::ok(int* focusBox) {
    if (focusBox) *focusBox = -1;
    const QString self = ownId();
    for (const int box : {0, 1}) {
        const bool shown = box == 0 ? dataFrameShown() : aniFrameShown();
        // Only the frames shown are checked, and focusBox names the first one whose ID differs in
        // length from the own ID.
        if (shown && CutNull(sideId_[box]).size() != self.size()) {
            if (focusBox) *focusBox = box;
            Report(u"side id length<>self id length"_s);
            return false;
        }
    }
    const int row = entry_ + 1;
    // The separator is kept even when the check below keeps the dialog open.
    editor_.setAniInterChar(separator_ == 0 ? 0 : separator_ + 9);
    if (kind_ != PttId) {
        const int box = kind_ == Data ? 0 : 1;
        // Matching the own ID's length is not enough, since both may be too short. The PTTID kind
        // uses no side ID and skips this.
        if (sideId_[box].size() < SideIdMinLength) {
            leaveSideId(box);
            return false;
        }
    }

    const bool toEntry = target_ == EncodeEntry;
    const QString side = sideId_[kind_ == Data ? 0 : 1];
    const QString letter = separator_ == 0 ? QString() : separatorItems().at(separator_);
    // An encode entry gets the literal word "SelfID" in place of the digits; the other targets get
    // the ID itself.
    const QString self6 = toEntry ? u"SelfID"_s : self;
    QString code;
    QString readable;
    switch (kind_) {
    case Data:
        // Side ID "12345" with data "A1" gives "E112345E4131".
        code = u"E1"_s + side + u'E' + dataInHex(data_);
        readable = side + u' ' + CutNull(OptionText(MessageTextCaption)) + data_;
        break;
    case Ani:
        code = side + letter + self6;
        readable = side + letter;
        break;
    default:
        code = u"E6"_s + self6;
        break;
    }
    if (toEntry)
        editor_.applySpecialCall(row, code, kindItems().at(kind_), readable);
    else
        editor_.setCode(target_ == BeginCode ? 0 : 1, EncodeFiveToneRepeat(code));
    return true;
}

} // namespace hrx
