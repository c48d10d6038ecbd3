// Start values of the import buffers.

#include "importbuffers.h"

namespace hrx {

void InitImportBuffers(ImportBuffers& buffers, const Codeplug& cur) {
    buffers.imported.fill(false);
    for (int k = 0; k < ListKindCount; ++k)
        InitImportBuffersOfKind(buffers, cur, ListKind(k));
}

void InitImportBuffersOfKind(ImportBuffers&, const Codeplug&, ListKind) {}

ImportRecords ConflictRecords(const ImportBuffers& buffers) {
    ImportRecords r;
    r.channels = &buffers.lists.ChannelData;
    r.radioIds = &buffers.lists.SelfCodeData;
    r.zoneList = &buffers.lists.zones;
    r.scanLists = &buffers.lists.ScanList;
    r.contacts = &buffers.lists.Contacts;
    return r;
}

} // namespace hrx
