// Decodes the radio's memory after a read (radioimage.h gives the input form: pieces laid
// over the memory of a radio that a new codeplug was written to). The read is made as the
// exchange makes it: the lines of passes 3 and 2 are fetched, pass 1 fetches the records that
// the fetched bitmaps, tables and indexes mark, and the chosen databases follow; only the
// fetched lines reach the image that the decoders see. The band is taken over and
// the decoders run into a copy of the working codeplug, as the end of a read does; the copy
// must come out whole or the decode must say why not.
#include "fuzzsupport.h"
#include "radioimage.h"

#include "codec/dispatch.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"
#include "link/linkstate.h"
#include "link/passes.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace hrx;
using namespace hrx::fuzz;

namespace {

// Fetches the lines of `map` marked for `pass` from the radio's memory into the read image,
// a run of neighbouring lines at a time.
void fetchPass(const LineMap& map, uint8_t pass, const RadioMemory& radio, CodecState& fetched) {
    constexpr uint32_t MaxRunLines = 4096;
    std::vector<RadioMemory::Stretch> runs;
    for (auto line = map.findNext(map.firstLine(), pass); line;) {
        const uint32_t end =
            map.runEnd(*line + 1, std::min(map.endLine(), *line + MaxRunLines), pass);
        const uint32_t address = *line * LineBytes;
        // A run lies in one window: the windows are far apart and no area crosses one's end.
        PagedImage* to = RadioImageAt(fetched, address);
        if (to && to->contains((end - 1) * LineBytes))
            runs.push_back({address, (end - *line) * LineBytes, to});
        line = map.findNext(end, pass);
    }
    radio.fetchInto(runs);
}

// The read's passes, each marked from what the passes before it fetched: the codeplug's
// passes 3, 2 and 1, then those of the chosen databases.
void readRadio(const RadioMemory& radio, CodecState& fetched) {
    LinkState ls;
    ClearLineMarks(fetched, ls, ExchangeKind::Read);
    fetchPass(fetched.LineMapA, 3, radio, fetched);
    MarkReadMapLines(fetched, ExchangeKind::Read);
    fetchPass(fetched.LineMapA, 2, radio, fetched);
    MarkValidRecordLines(fetched);
    fetchPass(fetched.LineMapA, 1, radio, fetched);
    if (fetched.CommObj.rxContactsChosen()) {
        MarkAreas(fetched, Transfer::RxDatabase, 2);
        fetchPass(fetched.LineMapB, 2, radio, fetched);
        MarkRxContactLines(fetched);
        fetchPass(fetched.LineMapB, 1, radio, fetched);
    }
    if (fetched.CommObj.nxdnRxChosen()) {
        ResetLineMarks(fetched, ls);
        MarkAreas(fetched, Transfer::NxdnRx, 2);
        fetchPass(fetched.LineMapA, 2, radio, fetched);
        MarkNxdnRxContactLines(fetched);
        fetchPass(fetched.LineMapA, 1, radio, fetched);
    }
}

// The working codeplug reset to the defaults for each input: its lists keep their memory from
// one input to the next, where a new copy would take (and fault in) all of it again. The lists
// that every decode fills whole are made once in the defaults it is reset from, so an input
// copies their records in one piece rather than making each record's defaults again; the
// codeplug reads the same either way.
Codeplug& FreshDecodeCodeplug() {
    static const std::unique_ptr<Codeplug> start = [] {
        auto cp = std::make_unique<Codeplug>(DefaultCodeplug());
        cp->SelfCodeData.data();
        cp->zones.data();
        cp->ScanList.data();
        cp->CommunicationUnit.data();
        cp->ARC4s.data();
        cp->nxdnStatus.data();
        cp->SMSData.data();
        cp->Mdc_Contacts.data();
        cp->GCall_List.data();
        cp->EMG_Code32s.data();
        cp->AutoRepFreqs.data();
        cp->NxdnGCall_List.data();
        cp->AMZoneDatas.data();
        cp->EMG_Codes.data();
        cp->Tone2_Decode.data();
        cp->Relay_Black_contact.data();
        cp->Relay_Black_Rxcontact.data();
        return cp;
    }();
    static const std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();
    *cp = *start;
    return *cp;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    RadioBase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CodecState fetched;
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const uint8_t choice = in.next();
    const int band = in.next();
    ClearCommData(fetched);
    ClearTransferMaps(fetched);
    fetched.CommObj = {
        .RxContacts = int16_t(choice & 1), .OtherData = 1, .NxdnRx = int16_t(choice >> 1 & 1)};
    fetched.DroppedRecords.clear();
    readRadio(RadioMemory(in.rest()), fetched);

    BandLimits limits;
    ParseModelBandText(limits);
    fetched.IsCommDecode = true;
    if (!GetModel(fetched, band, GetBandModeText(band), limits)) return 0;
    Codeplug& fresh = FreshDecodeCodeplug();
    const int reported = ReportCount();
    if (fetched.CommObj.rxContactsChosen()) GetRxContactFromCommData(fresh, fetched);
    if (fetched.IsCommDecode) GetNxdnRxContactFromCommData(fresh, fetched);
    if (fetched.IsCommDecode) GetAllFromCommData(fresh, fetched);
    if (!fetched.IsCommDecode && ReportCount() == reported)
        Broken("a failed decode gave no message");
    return 0;
}
