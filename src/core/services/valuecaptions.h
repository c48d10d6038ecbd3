#pragma once
// The captions of coded field values: for a field, the "OTHER" key of each value from 0 on.
// The lists a grid and a CSV file both show are written here once. The grid and the files
// differ only in what a value beyond its list shows: the grid shows its number (text()),
// a file the caption of the field's default value, which is also what a caption the import
// does not know reads back as.

#include <QList>
#include <QString>

#include <array>
#include <initializer_list>

namespace hrx {

class TextList {
public:
    // Consecutive keys from `firstKey` on.
    static constexpr TextList Run(int firstKey, int count) {
        TextList list;
        for (int v = 0; v < count && v < Capacity; ++v)
            list.keys_[std::size_t(v)] = firstKey + v;
        return list;
    }
    // The keys of values 0, 1, ... in order.
    static constexpr TextList Keys(std::initializer_list<int> keys) {
        TextList list;
        int v = 0;
        for (int key : keys)
            if (v < Capacity) list.keys_[std::size_t(v++)] = key;
        return list;
    }

    constexpr int count() const {
        int n = 0;
        while (n < Capacity && keys_[std::size_t(n)] != 0)
            ++n;
        return n;
    }
    // The key of `value`; 0 for a value beyond the list.
    constexpr int key(int value) const {
        return value >= 0 && value < count() ? keys_[std::size_t(value)] : 0;
    }
    // The text of `value`; a value outside the list shows as its number, so that a stored
    // value the program does not know never reads the texts of the keys beyond the list.
    QString text(int value) const;
    QList<int> keys() const;

private:
    static constexpr int Capacity = 8;
    std::array<int, Capacity> keys_{};
};

// Shown by the grids and the CSV files.
// Private, group and all call; no scan and priority scan.
inline constexpr TextList CallTypeCaptions = TextList::Keys({20550, 20551, 20552});
inline constexpr TextList ScanModeCaptions = TextList::Keys({2430, 2431});
// The ring of a contact: none, ring, online alert; a contact marked friend shows the online
// alert as FriendAlertKey.
inline constexpr TextList RingCaptions = TextList::Keys({20553, 20554, 20557});
inline constexpr int FriendAlertKey = 20558;

// Shown by the CSV files only, written and read back through the same list.
inline constexpr TextList FmScanCaptions = TextList::Keys({21350, 21351}); // off, on
inline constexpr TextList ChannelTypeCaptions = TextList::Keys({20053, 20054, 20055, 20056});
inline constexpr TextList PowerCaptions = TextList::Keys({20057, 20058, 20059, 20060});
inline constexpr TextList BandwidthCaptions = TextList::Keys({20061, 20062});
inline constexpr TextList SquelchCaptions = TextList::Keys({20068, 20069, 20070, 20071, 20072});
inline constexpr TextList SignallingCaptions = TextList::Keys({20050, 20063, 20064, 20065});
inline constexpr TextList PttIdCaptions = TextList::Keys({20050, 20073, 20074, 20075});
inline constexpr TextList OffOnCaptions = TextList::Keys({20050, 20085});
inline constexpr TextList EmergencyCaptions = TextList::Keys({20086, 20087});
inline constexpr TextList AprsReportCaptions = TextList::Keys({29980, 29981, 29982});
inline constexpr TextList AprsKindCaptions = TextList::Keys({29980, 29992, 29993});
inline constexpr TextList DigitalAprsReportCaptions = TextList::Keys({29980, 29985});

} // namespace hrx
