#include "fileimage.h"

#include "core/records/codeplug.h"
#include "core/records/tables.h"

namespace hrx {

namespace {

// A whole copy that leaves the destination's NXDN group contacts as they were.
void copyShared(Codeplug& to, const Codeplug& from) {
    const FixedList<GroupContact, 250> kept = to.GroupContact;
    to = from;
    to.GroupContact = kept;
}

// The own model and data version in the working settings header.
void stampOwnModel(Codeplug& cur) {
    CodeplugSettings& s = cur.CodeplugSettings;
    s.Model.set(OwnModelString.toString());
    s.Version.set(OwnDataVersion.toString());
}

} // namespace

void GetCurAllData(Codeplug& cur, Codeplug& pre) {
    stampOwnModel(cur);
    copyShared(pre, cur);
}

std::unique_ptr<Codeplug> NewFileImage(Codeplug& cur, const Codeplug& pre) {
    stampOwnModel(cur);
    auto image = std::make_unique<Codeplug>(cur);
    image->GroupContact = pre.GroupContact;
    return image;
}

void SetCurAllData(Codeplug& cur, const Codeplug& pre) {
    copyShared(cur, pre);

    CodeplugSettings& s = cur.CodeplugSettings;
    s.Model.set(s.Model.text());

    for (EMG_Code32s& k : cur.EMG_Code32s)
        k.Spare = 0; // the first byte is the show flag
    for (ARC4s& k : cur.ARC4s)
        k.isshowdata = 0;
}

} // namespace hrx
