#include "defaultnames.h"

#include "lookups.h"
#include "views.h"

#include "core/services/convert.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

bool HasNameTest(int kind) {
    static constexpr std::array Kinds{0, 1, 2, 3, 5, 6, 15, 17, 19, 21, 22, 23};
    return std::ranges::find(Kinds, kind) != Kinds.end();
}

// The byte limit of every pattern but the radio IDs'; the group lists keep it although
// their name field holds 35 characters.
constexpr int NameByteLimit = 16;

// The code page the ASCII patterns are measured in: any ASCII-compatible one counts them alike.
constexpr char PatternCodePage[] = "CP1252";

// The view's default name and the byte limit of its series.
struct Pattern {
    QString base;
    int byteLimit = NameByteLimit;
};

Pattern PatternOf(View view) {
    // The digital, received and NXDN contact views share the default name.
    if (view == View::RxContacts || view == View::NxdnContacts) view = View::Contacts;
    return {QString::fromUtf16(Describe(view).newName),
            view == View::RadioIds ? 26 : NameByteLimit};
}

// The first free name of the series that starts at the default name of the view's list.
QString NewName(const Codeplug& cp, View view, int index) {
    const Pattern p = PatternOf(view);
    return MakeUniqueName(cp, ViewNumber(view), index, p.base, p.byteLimit, PatternCodePage);
}

} // namespace

bool IsNewNameFree(const Codeplug& cp, int kind, const QString& name, int index) {
    if (!HasNameTest(kind)) return true;
    return FindOtherUsedName(cp, kind, CutNull(name), index) < 0;
}

void NameSeries::next(int byteLimit, const QByteArray& codePage) {
    const QChar pad = width_ == 1 ? u'1' : u'0';
    if (name_.size() < width_) name_ += pad;
    if (!IsNumericText(QStringView(name_).right(width_))) name_ += pad;
    if (CodePageByteCount(name_, codePage) > byteLimit) name_.remove(0, 1);
    // The counter's digits, written in place: a radio read names thousands of records.
    std::array<char16_t, 12> digits;
    qsizetype n = 0;
    for (uint32_t v = uint32_t(++counter_); v > 0 || n == 0; v /= 10)
        digits[size_t(n++)] = char16_t(u'0' + v % 10);
    std::reverse(digits.begin(), digits.begin() + n);
    width_ = std::max(width_, n);
    // A name shorter than the number (a one-character base) becomes the number alone.
    name_.truncate(std::max<qsizetype>(0, name_.size() - width_));
    name_.append(QStringView(digits.data(), n));
}

QString MakeUniqueName(const Codeplug& cp, int kind, int index, const QString& baseName,
                       int byteLimit, const QByteArray& codePage) {
    // Every candidate after the second carries a new trailing number, so the search ends
    // within two more candidates than the list has records. The first candidate is tested
    // against the list itself; only when it is taken are the list's names gathered.
    if (IsNewNameFree(cp, kind, baseName, index)) return CutNull(baseName);
    return ListNamer(cp, kind).unique(index, baseName, byteLimit, codePage);
}

ListNamer::ListNamer(const Codeplug& cp, int kind)
    : cp_(cp), kind_(kind), names_(UsedNames(cp, kind)) {
    for (const std::optional<QString>& name : names_)
        if (name) ++uses_[*name];
}

ListNamer::ListNamer(const Codeplug& cp, int kind, NoneInUse)
    : cp_(cp), kind_(kind), names_(NameListSize(cp, kind)) {}

const std::optional<QString>& ListNamer::nameAt(int index) const {
    static const std::optional<QString> none;
    return index >= 0 && size_t(index) < names_.size() ? names_[size_t(index)] : none;
}

bool ListNamer::taken(const QString& name, int index) const {
    int uses = uses_.value(name);
    if (nameAt(index) == name) --uses; // the record being named does not count
    return uses > 0;
}

QString ListNamer::unique(int index, const QString& baseName, int byteLimit,
                          const QByteArray& codePage) {
    const QString base = CutNull(baseName);
    if (!HasNameTest(kind_)) return base;
    // Every candidate before the resume point was taken when it was set, and is still while
    // no name was freed; only the record's own name, which does not count here, may be one.
    const std::optional<QString>& own = nameAt(index);
    const bool ownIsFree = own && uses_.value(*own) == 1;
    const bool resumes = resume_ && !ownIsFree && resume_->base == base &&
                         resume_->byteLimit == byteLimit && resume_->codePage == codePage;
    // Taken over rather than copied, so that the next candidate is made in place.
    NameSeries series = resumes ? std::move(resume_->series) : NameSeries(base);
    while (taken(series.name(), index))
        series.next(byteLimit, codePage);
    QString name = series.name();
    resume_ = Resume{base, byteLimit, codePage, std::move(series)};
    return name;
}

QString ListNamer::newName(int index) {
    if (!defaultName_) {
        const Pattern p = PatternOf(ViewOf(kind_));
        defaultName_ = DefaultName{p.base, p.byteLimit, QByteArray(PatternCodePage)};
    }
    return unique(index, defaultName_->base, defaultName_->byteLimit, defaultName_->codePage);
}

void ListNamer::refresh(int index) {
    if (index < 0 || size_t(index) >= names_.size()) return; // a list without names
    std::optional<QString> now = UsedNameAt(cp_, kind_, index);
    std::optional<QString>& was = names_[size_t(index)];
    if (now == was) return;
    if (was && --uses_[*was] == 0) {
        uses_.remove(*was);
        resume_.reset(); // a candidate passed over may be free now
    }
    if (now) ++uses_[*now];
    was = std::move(now);
}

void GetNewItemName(const Codeplug& cp, int kind, QString& name, int index, int byteLimit,
                    const QByteArray& codePage) {
    name = MakeUniqueName(cp, kind, index, CutNull(name), byteLimit, codePage);
}

QString GetNewChannelName(const Codeplug& cp, int index) {
    return NewName(cp, View::Channels, index);
}

QString GetNewRadioIDName(const Codeplug& cp, int index) {
    return NewName(cp, View::RadioIds, index);
}

QString GetNewZoneName(const Codeplug& cp, int index) {
    return NewName(cp, View::Zones, index);
}

QString GetNewScanListName(const Codeplug& cp, int index) {
    return NewName(cp, View::ScanLists, index);
}

QString GetNewContactName(const Codeplug& cp, int index, int view) {
    const Pattern p = PatternOf(View::Contacts);
    return MakeUniqueName(cp, view, index, p.base, p.byteLimit, PatternCodePage);
}

QString GetNewRoamZoneName(const Codeplug& cp, int index) {
    return NewName(cp, View::RoamZones, index);
}

QString GetNewGroupListName(const Codeplug& cp, int index) {
    return NewName(cp, View::GroupLists, index);
}

QString GetNewRoamChannelName(const Codeplug& cp, int index) {
    return NewName(cp, View::RoamChannels, index);
}

QString GetNewNxdnGroupListName(const Codeplug& cp, int index) {
    return NewName(cp, View::NxdnGroupLists, index);
}

QString GetNewAMZoneName(const Codeplug& cp, int index) {
    return NewName(cp, View::AmZones, index);
}

} // namespace hrx
