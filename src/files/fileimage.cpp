#include "fileimage.h"

#include "core/records/codeplug.h"
#include "core/records/codeplugmembers.h"
#include "core/records/tables.h"

#include <type_traits>

namespace hrx {

namespace {

template <class List> constexpr bool isGroupContacts(List) {
    return std::is_same_v<List, decltype(&Codeplug::GroupContact)>;
}

// A whole copy that leaves the destination's NXDN group contacts as they were. The blocks the
// lists need are taken before any list is copied.
void copyShared(Codeplug& to, const Codeplug& from) {
    ForEachList([&](auto list) {
        if (!isGroupContacts(list)) (to.*list).reserveFor(from.*list);
    });
    ForEachList([&](auto list) {
        if (!isGroupContacts(list)) to.*list = from.*list;
    });
    ForEachRecord([&](auto record) { to.*record = from.*record; });
}

} // namespace

void StampOwnModel(Codeplug& cur) {
    CodeplugSettings& s = cur.CodeplugSettings;
    s.Model.set(OwnModelString.toString());
    s.Version.set(OwnDataVersion.toString());
}

void GetCurAllData(Codeplug& cur, Codeplug& pre) {
    StampOwnModel(cur);
    copyShared(pre, cur);
}

void SetCurAllData(Codeplug& cur, const Codeplug& pre) {
    // The key lists are walked whole after the copy: their blocks are taken with the others,
    // before anything changes.
    cur.EMG_Code32s.reserve();
    cur.ARC4s.reserve();
    copyShared(cur, pre);

    CodeplugSettings& s = cur.CodeplugSettings;
    s.Model.set(s.Model.text());

    for (EMG_Code32s& k : cur.EMG_Code32s)
        k.Spare = 0; // the first byte is the show flag
    for (ARC4s& k : cur.ARC4s)
        k.isshowdata = 0;
}

} // namespace hrx
