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

// The first free name of the series that starts at the view's default name.
QString NewName(const Codeplug& cp, View view, int index, int byteLimit = NameByteLimit) {
    QString name = QString::fromUtf16(Describe(view).newName);
    GetNewItemName(cp, ViewNumber(view), name, index, byteLimit, PatternCodePage);
    return name;
}

} // namespace

bool IsNewNameFree(const Codeplug& cp, int kind, const QString& name, int index) {
    if (!HasNameTest(kind)) return true;
    return FindOtherUsedName(cp, kind, CutNull(name), index) < 0;
}

QString MakeUniqueName(const Codeplug& cp, int kind, int index, const QString& baseName,
                       int byteLimit, const QByteArray& codePage) {
    QString name = CutNull(baseName);
    qsizetype width = 1; // digits of the trailing number
    int32_t counter = 0;
    // Every candidate after the second carries a new trailing number, so the search ends
    // within two more candidates than the list has records. The first candidate is tested
    // against the list itself; when it is taken, the list's names are gathered once, so that
    // naming every record of a full list (a radio read of unnamed channels) stays linear.
    if (IsNewNameFree(cp, kind, name, index)) return name;
    const QSet<QString> taken = UsedNamesExcept(cp, kind, index);
    while (taken.contains(name)) {
        const QChar pad = width == 1 ? u'1' : u'0';
        if (name.size() < width) name += pad;
        if (!IsNumericText(name.right(width))) name += pad;
        if (CodePageByteCount(name, codePage) > byteLimit) name.remove(0, 1);
        const QString digits = QString::number(++counter);
        width = std::max(width, digits.size());
        // A name shorter than the number (a one-character base) becomes the number alone.
        name = name.left(std::max<qsizetype>(0, name.size() - width)) + digits;
    }
    return name;
}

void GetNewItemName(const Codeplug& cp, int kind, QString& name, int index, int byteLimit,
                    const QByteArray& codePage) {
    name = MakeUniqueName(cp, kind, index, CutNull(name), byteLimit, codePage);
}

QString GetNewChannelName(const Codeplug& cp, int index) {
    return NewName(cp, View::Channels, index);
}

QString GetNewRadioIDName(const Codeplug& cp, int index) {
    return NewName(cp, View::RadioIds, index, 26);
}

QString GetNewZoneName(const Codeplug& cp, int index) {
    return NewName(cp, View::Zones, index);
}

QString GetNewScanListName(const Codeplug& cp, int index) {
    return NewName(cp, View::ScanLists, index);
}

QString GetNewContactName(const Codeplug& cp, int index, int view) {
    // The digital, received and NXDN contact views share the default name.
    QString name = QString::fromUtf16(Describe(View::Contacts).newName);
    GetNewItemName(cp, view, name, index, NameByteLimit, PatternCodePage);
    return name;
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
