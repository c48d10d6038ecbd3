/*
 * Checks a stored kind number and answers, from the number alone, how many rows a kind has, which
 * language text captions it, whether its files carry row numbers and whether they hold secrets.
 * Nothing is kept between calls. The range check stands only in the conversion from a stored
 * number; the other functions take the enum as given.
 */
#include "listkind.h"

#include "core/services/language.h"

namespace hrx {

std::optional<ListKind> ListKindFromNumber(int number) {
    if (number < 0 || number >= ListKindCount) return std::nullopt;
    return static_cast<ListKind>(number);
}

// The switch has no default, so a value that is none of the enumerators falls through to the 0 at
// the end.
int ListRowCount(ListKind kind) {
    switch (kind) {
    case ListKind::Channels:
        return 4002;
    case ListKind::RadioIds:
    case ListKind::Zones:
    case ListKind::ScanLists:
    case ListKind::GroupLists:
    case ListKind::AutoRepeaterOffsets:
    case ListKind::RoamChannels:
    case ListKind::NxdnGroupLists:
        return 250;
    case ListKind::CommunicationUnits:
    case ListKind::MdcContacts:
        return 128;
    case ListKind::Contacts:
        return 10000;
    case ListKind::ShortMessages:
    case ListKind::MdcCallList:
    case ListKind::FiveToneEncode:
        return 100;
    case ListKind::FmChannels:
        return 101;
    case ListKind::TwoToneEncode:
        return 24;
    case ListKind::DtmfEncode:
    case ListKind::AmZones:
        return 16;
    case ListKind::QuickCalls:
        return 4;
    case ListKind::StateInformation:
    case ListKind::ZoneSwitches:
    case ListKind::NxdnEncryptionCodes:
    case ListKind::EncryptionCodes:
        return 32;
    case ListKind::HotKeys:
        return 18;
    case ListKind::RxContacts:
        return 500000;
    case ListKind::RoamZones:
        return 64;
    case ListKind::AprsSettings:
    case ListKind::OptionalSettings:
    case ListKind::ToneTips:
    case ListKind::NxdnSettings:
        return 1;
    case ListKind::NxdnStatusMessages:
        return 50;
    case ListKind::NxdnContacts:
    case ListKind::RelayBlackList:
    case ListKind::RelayBlackRxList:
        return 1000;
    case ListKind::AmChannels:
        return 257;
    case ListKind::AesKeys:
    case ListKind::Arc4Keys:
        return 255;
    case ListKind::NxdnRxContacts:
        return 66000;
    }
    return 0;
}

QString ListKindCaption(ListKind kind) {
    const int k = KindNumber(kind);
    // Kinds 0-19 use the keys from 29110 on, kinds 20-37 a second range: 19 gives 29129, 20 gives
    // 291100 and 37 gives 291117.
    return GetLanguageText("OTHER", k < 20 ? 29110 + k : 291100 + k - 20);
}

// Compares raw numbers: 0-18, then only 25, 30 and 37. A kind added to the enum gets false here
// until it is listed.
bool HasRowNumberColumn(ListKind kind) {
    const int k = KindNumber(kind);
    return k <= 18 || k == 25 || k == 30 || k == 37;
}

bool KindHoldsSecrets(ListKind kind) {
    return kind == ListKind::OptionalSettings || kind == ListKind::NxdnEncryptionCodes ||
           kind == ListKind::EncryptionCodes;
}

} // namespace hrx
