#pragma once
// Default names for records that come into use without a name of their own: a base pattern
// ("Channel 1", "Zone 1", ...) whose trailing number is raised until no other used record of
// the same list carries the name.
//
// A list is named by its list kind, the main window's view number of the list. Kinds with a
// name test: 0 channels (VFOs included), 1 radio IDs, 2 zones, 3 scan lists, 5 digital
// contacts, 6 roaming zones, 15 receive group lists, 17 received contacts, 19 roaming
// channels, 21 NXDN group lists, 22 NXDN contacts and 23 AM zones; any name is free in
// every other kind.

#include "core/records/codeplug.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace hrx {

// True when no used record of the kind's list, other than the one at `index`, has the name.
bool IsNewNameFree(const Codeplug& cp, int kind, const QString& name, int index);
// The first free candidate of the series that starts at `baseName`. While searching, a
// candidate that takes more than `byteLimit` bytes in the code page loses its first
// character (one per pass); a free candidate is returned as it is.
QString MakeUniqueName(const Codeplug& cp, int kind, int index, const QString& baseName,
                       int byteLimit, const QByteArray& codePage);
// The candidates MakeUniqueName tries, from the base on: the base, then the base with its end
// replaced by the numbers 1, 2, 3, ... (see MakeUniqueName).
class NameSeries {
public:
    explicit NameSeries(QString base) : name_(std::move(base)) {}
    const QString& name() const { return name_; }
    void next(int byteLimit, const QByteArray& codePage);

private:
    QString name_;
    qsizetype width_ = 1; // digits of the trailing number
    int32_t counter_ = 0;
};

// Names many records of one list in a row, as a radio read does for every record that
// comes without a name. The names in use are gathered once and kept as the caller changes
// records (refresh), and while no name was freed a search goes on where the last one
// ended, so that naming a whole list takes one pass over it rather than one per record.
// The codeplug must outlive the namer and change only through records it is told of.
class ListNamer {
public:
    ListNamer(const Codeplug& cp, int kind);
    // For a list whose records were all just taken out of use: none of them is read.
    struct NoneInUse {};
    ListNamer(const Codeplug& cp, int kind, NoneInUse);
    // What MakeUniqueName gives for the record at `index`.
    QString unique(int index, const QString& baseName, int byteLimit, const QByteArray& codePage);
    // What the kind's GetNew...Name gives for the record at `index` (kinds 0, 2 and 3).
    QString newName(int index);
    // Takes the record at `index` as it now stands: its name, and whether it is in use.
    void refresh(int index);

private:
    // The name the record at `index` counts with; none outside the list.
    const std::optional<QString>& nameAt(int index) const;
    bool taken(const QString& name, int index) const;

    // Where the last search of a series ended.
    struct Resume {
        QString base;
        int byteLimit;
        QByteArray codePage;
        NameSeries series;
    };

    const Codeplug& cp_;
    const int kind_;
    std::vector<std::optional<QString>> names_; // each record's name while it is in use
    QHash<QString, int> uses_;                  // records in use that carry each name
    std::optional<Resume> resume_;
    // The kind's default name, made on the first newName.
    struct DefaultName {
        QString base;
        int byteLimit;
        QByteArray codePage;
    };
    std::optional<DefaultName> defaultName_;
};

// Replaces `name` by MakeUniqueName of it (the list edit operations name pasted records so).
void GetNewItemName(const Codeplug& cp, int kind, QString& name, int index, int byteLimit,
                    const QByteArray& codePage);

// The default name of the record at `index` of each list. The patterns are ASCII, so they
// take as many bytes in every code page and need none.
QString GetNewChannelName(const Codeplug& cp, int index);
QString GetNewRadioIDName(const Codeplug& cp, int index);
QString GetNewZoneName(const Codeplug& cp, int index);
QString GetNewScanListName(const Codeplug& cp, int index);
// Named within the list of `view` (5, 17 or 22), which the caller gives: the view the new
// contact is made for.
QString GetNewContactName(const Codeplug& cp, int index, int view);
QString GetNewRoamZoneName(const Codeplug& cp, int index);
QString GetNewGroupListName(const Codeplug& cp, int index);
QString GetNewRoamChannelName(const Codeplug& cp, int index);
QString GetNewNxdnGroupListName(const Codeplug& cp, int index);
QString GetNewAMZoneName(const Codeplug& cp, int index);

} // namespace hrx
