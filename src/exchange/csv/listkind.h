#pragma once
// The 38 list kinds of the CSV exchange: each names one list (or one settings record) of the
// codeplug that is written to and read from a CSV file of its own. The numbers are the ones
// stored in list-set files, so they never change.

#include <QString>

#include <cstdint>
#include <optional>

namespace hrx {

enum class ListKind : int16_t {
    Channels = 0,
    RadioIds = 1,
    Zones = 2,
    ScanLists = 3,
    CommunicationUnits = 4,
    Contacts = 5,
    ShortMessages = 6,
    FmChannels = 7,
    GroupLists = 8,
    FiveToneEncode = 9,
    TwoToneEncode = 10,
    DtmfEncode = 11,
    QuickCalls = 12,
    StateInformation = 13,
    HotKeys = 14,
    RxContacts = 15,
    AutoRepeaterOffsets = 16,
    RoamChannels = 17,
    RoamZones = 18,
    AprsSettings = 19,
    ZoneSwitches = 20,
    OptionalSettings = 21,
    ToneTips = 22,
    NxdnEncryptionCodes = 23,
    NxdnStatusMessages = 24,
    NxdnGroupLists = 25,
    NxdnContacts = 26,
    AmChannels = 27,
    AesKeys = 28,
    Arc4Keys = 29,
    AmZones = 30,
    NxdnRxContacts = 31,
    RelayBlackList = 32,
    RelayBlackRxList = 33,
    NxdnSettings = 34,
    MdcContacts = 35,
    MdcCallList = 36,
    EncryptionCodes = 37,
};

inline constexpr int ListKindCount = 38;

// The kind of a stored number; none outside 0-37.
std::optional<ListKind> ListKindFromNumber(int number);
inline int KindNumber(ListKind kind) {
    return static_cast<int>(kind);
}

// The number of rows of a kind: the size of its list, 1 for a settings record.
int ListRowCount(ListKind kind);

// The caption of the kind's export and import button, a language text.
QString ListKindCaption(ListKind kind);

// True for the kinds whose files begin with a row-number column (id 0); in the others the data
// columns are numbered from 1 in table order.
bool HasRowNumberColumn(ListKind kind);

// True for the kinds whose files carry secrets in clear: the radio password (optional
// settings), the NXDN encryption codes and the encryption codes.
bool KindHoldsSecrets(ListKind kind);

} // namespace hrx
