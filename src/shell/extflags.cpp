/*
 * Holds the boxes of two switch dialogs over one shared flag block and works out the widths of the
 * contact columns that the first five flags control. A SwitchForm copies its range of the flags
 * when it is built, and edits touch only that copy until accept writes the range back and saves.
 * Both kinds share the code through first_: box i stands for flag first_ + i, so box 2 of the
 * Annex form is flag 7.
 */
#include "extflags.h"

#include "core/lists/views.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "programinstance.h"
#include "shell/gridlayouts.h"
#include "shell/shellsettings.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int ContactView = ViewNumber(View::Contacts);
// The digital-contact grid columns behind switches 0 to 4.
constexpr std::array<int, 5> ContactColumns{4, 6, 7, 8, 9};

// The two ranges adjoin without overlapping, 0 to 4 and 5 to 10, so neither form writes the
// other's flags. A larger ExtendedCount also needs a new case in contactColumnCaption, or the
// added box has an empty caption.
constexpr int ExtendedFirst = 0;
constexpr int ExtendedCount = 5;
constexpr int AnnexFirst = 5;
constexpr int AnnexCount = 6;

// The header texts of the switched contact columns (10500 + column).
QString contactColumnCaption(int box) {
    switch (box) {
    case 0:
        return GetLanguageText("OTHER", 10504);
    case 1:
        return GetLanguageText("OTHER", 10506);
    case 2:
        return GetLanguageText("OTHER", 10507);
    case 3:
        return GetLanguageText("OTHER", 10508);
    case 4:
        return GetLanguageText("OTHER", 10509);
    default:
        return {};
    }
}

// The same in every language.
const std::array<QString, AnnexCount>& annexCaptions() {
    static const std::array<QString, AnnexCount> captions{
        u"GPS"_s,
        u"BT Wireless"_s,
        u"500 Hours Record"_s,
        u"APRS"_s,
        u"Analog APRS RX(If board is installed)"_s,
        u"Zone Hide Select"_s};
    return captions;
}

} // namespace

SwitchForm::SwitchForm(Kind kind) : kind_(kind) {
    const bool extended = kind == Kind::Extended;
    first_ = extended ? ExtendedFirst : AnnexFirst;
    const int count = extended ? ExtendedCount : AnnexCount;
    const auto& flags = Program().ExtendedFlags;
    // Any non-zero byte is on.
    for (int i = 0; i < count; ++i)
        boxes_ << (flags[size_t(first_ + i)] != 0);
}

QString SwitchForm::formName() const {
    return kind_ == Kind::Extended ? u"Frm_Extended"_s : u"Frm_Annex"_s;
}

QString SwitchForm::windowTitle() const {
    return kind_ == Kind::Extended ? GetLanguageText("OTHER", 29300)
                                   : GetLanguageText("OTHER", 29310);
}

QString SwitchForm::label() const {
    return kind_ == Kind::Extended ? GetLanguageText("OTHER", 12005) : QString();
}

QString SwitchForm::caption(int box) const {
    // The range is checked first because indexing the caption array is unchecked.
    if (box < 0 || box >= boxCount()) return {};
    return kind_ == Kind::Extended ? contactColumnCaption(box) : annexCaptions()[size_t(box)];
}

bool SwitchForm::checked(int box) const {
    return boxes_.value(box, false);
}

void SwitchForm::setChecked(int box, bool on) {
    if (box >= 0 && box < boxCount()) boxes_[box] = on;
}

bool SwitchForm::accept() {
    auto& flags = Program().ExtendedFlags;
    // Flags are normalised on the way back: one read as 5 and left ticked is stored as 1.
    for (int i = 0; i < boxCount(); ++i)
        flags[size_t(first_ + i)] = boxes_[i] ? 1 : 0;
    // Set before the file is written and whatever the outcome, so saved() alone does not tell that
    // the write succeeded.
    saved_ = true;
    return SaveExtendedFile();
}

std::array<std::pair<int, int>, 5>
SwitchedContactColumns(const std::array<uint8_t, 100>& extendedFlags) {
    // The layout follows the flags passed in, not those in Program(), so the caller decides which
    // state is measured.
    const GridLayout layout = ViewGridLayout(ContactView, extendedFlags);
    std::array<std::pair<int, int>, 5> columns{};
    for (size_t s = 0; s < ContactColumns.size(); ++s) {
        const int column = ContactColumns[s];
        // Columns count from 1 but the widths from 0, so column 4 reads entry 3. A missing entry
        // gives width 0, the same as a hidden column.
        columns[s] = {column, layout.widths.value(column - 1, 0)};
    }
    return columns;
}

QList<int> SwitchFormLanguageKeys() {
    // The Annex captions are fixed texts and have no keys here.
    return {29300, 29310, 12005, 10504, 10506, 10507, 10508, 10509};
}

} // namespace hrx
