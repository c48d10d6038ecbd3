#pragma once
// The items that editors put into their combo boxes and member lists, made from the working
// lists. A combo item has a shown text and a value (the value column); a member item is one
// record of a member list, numbered 1-based.

#include "core/records/codeplug.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace hrx {

struct ComboItem {
    QString text;
    int value = 0;
    bool operator==(const ComboItem&) const = default;
};

// Record n (1-based): text n, key "N<n>", name (key "C<n>"), order "0000" (key "S<n>").
struct MemberItem {
    int number = 0;
    QString name;

    QString text() const { return QString::number(number); }
    QString key() const { return QStringLiteral("N%1").arg(number); }
    QString nameKey() const { return QStringLiteral("C%1").arg(number); }
    QString order() const { return QStringLiteral("%1").arg(number, 4, 10, QChar(u'0')); }
    QString orderKey() const { return QStringLiteral("S%1").arg(number); }
    bool operator==(const MemberItem&) const = default;
};

// The decimal texts of first..last: the lists of plain numbers many combo boxes offer.
QStringList NumberTexts(int first, int last);

// ---- Numbers of the used encode entries (text = 1-based number) ----
QList<QString> MdcEncNumbers(const Codeplug& cp);
QList<QString> DtmfIdNumbers(const Codeplug& cp);
QList<QString> TwoToneIdNumbers(const Codeplug& cp);
QList<QString> FiveToneIdNumbers(const Codeplug& cp);

// ---- Names of used records ----
QList<QString> ZoneNames(const Codeplug& cp);
QList<QString> RadioIdNames(const Codeplug& cp);
// The none text first.
QList<QString> ScanListNames(const Codeplug& cp);
// The none text first; lists without members are left out.
QList<QString> GroupListNames(const Codeplug& cp);
// `firstText` first when it is not empty.
QList<QString> RoamZoneNames(const Codeplug& cp, const QString& firstText);

// ---- Member lists ----
// The used channels 1-4000, AM channels 1-256, roaming channels 1-250.
QList<MemberItem> ChannelItems(const Codeplug& cp);
QList<MemberItem> AMChannelItems(const Codeplug& cp);
QList<MemberItem> RoamChannelItems(const Codeplug& cp);
// Members and the rest of the used records, for the member editors. A member that is not in
// use is left out; the zone, AM-zone and roaming-zone members are not tested for repeats
// (their editors clean the arrays first), the scan-list members are.
struct MemberLists {
    QList<MemberItem> available;
    QList<MemberItem> members;
};
MemberLists ScanChannelLists(const Codeplug& cp, const ScanList& list);
MemberLists ZoneChannelLists(const Codeplug& cp, const zones& zone);
MemberLists AMZoneChannelLists(const Codeplug& cp, std::span<const int16_t> members, int count);
MemberLists RoamZoneChannelLists(const Codeplug& cp, std::span<const int16_t> members, int count);
// The roaming channels of a zone: members from `roam_ch`; available, the items of `source`
// whose channel is used, has a transmit offset and type 1, and is no member.
MemberLists ZoneRoamChannelLists(const Codeplug& cp, const QList<MemberItem>& source,
                                 const zones& zone);
// The scan members of an AM zone, from `source`; slots naming an AM channel missing from
// `source` are set to -1 in the zone.
MemberLists AMZoneScanLists(const Codeplug& cp, const QList<MemberItem>& source, AMZoneDatas& zone);

} // namespace hrx
