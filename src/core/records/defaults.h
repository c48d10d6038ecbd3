#pragma once
// The defaults of a new codeplug. InitAllData puts every list and settings record of the
// working codeplug into its default state, names the data as a new untitled file and copies
// it into the file image, so that a new codeplug counts as unchanged.
//
// Every initialiser writes only the fields it names: the other fields keep what they held
// (zero in a fresh codeplug; after a file was loaded, records not in use may still carry
// the loaded values, which no operation looks at).

#include <QDate>
#include <QString>

#include <cstddef>

namespace hrx {

struct ChannelData;
struct Codeplug;
struct CommunicationUnit;
struct Contacts;
struct EMG_Codes;
struct GCall_List;
struct OneKeys;
struct ScanList;
struct SMSData;
struct StatusInformation;
struct Tone2_Decode;
struct Tone5Info;
struct tone2inf;
struct AMZoneDatas;
struct zones;
struct RadioInfoData;

// A codeplug's defaults are those of the band its settings header names (`Band`, kept as it
// is): the frequencies and ranges come from that band's limits, so a codeplug of one band
// gets the same defaults whatever band the program holds.
//
// The whole default codeplug into `cur`, then `cur` into the file image `pre`; the shell
// names the data a new untitled file. Reads the default-channel template.
// Every initialiser in its order on one codeplug; touches no program state and not the
// file image (the file reader builds fresh codeplugs with it).
void InitCodeplugDefaults(Codeplug& cp);
void InitAllData(Codeplug& cur, Codeplug& pre);

// The initialisers, in the order InitAllData runs them.
void InitMdcContacts(Codeplug& cp);
void InitSettingsHeader(Codeplug& cp); // model "HRX-5N3" and version "V100"; the band stays
void InitZoneBars(Codeplug& cp);
void Init5ToneData(Codeplug& cp);
void InitDTMFData(Codeplug& cp);
void InitNxdnSetting(Codeplug& cp);
void InitNxdnStatus(Codeplug& cp);
void InitMasterCodeData(Codeplug& cp); // the master ID and the radio-ID numbering
void Init2ToneData(Codeplug& cp);      // 2Tone settings and the 2Tone decode list
void InitMdc(Codeplug& cp);
// Options, tone tips, GPS text, APRS, roaming channels and zones, extended options, talker
// alias; sets the zone of every zone switch to none, so it runs after InitZoneBars.
void InitOptionalSettings(Codeplug& cp);
void InitAlarmData(Codeplug& cp);
void InitNxdnEmgCodes(Codeplug& cp);
void InitOneKeyData(Codeplug& cp);
void InitEMGCodes(Codeplug& cp);
void InitEMGCode32s(Codeplug& cp);
void InitARC4s(Codeplug& cp);
// Loads the template, numbers every channel, builds channels 1 and 2 and the two VFOs.
void InitChannelData(Codeplug& cp);
void InitSelfCodeData(Codeplug& cp);
void InitZones(Codeplug& cp); // zones and AM zones
void InitScanLists(Codeplug& cp);
void InitCommunicationUnit(Codeplug& cp);
// Digital and received contacts, NXDN contacts and received contacts, NXDN group
// contacts, both relay black lists; contact 1 is in use.
void InitContacts(Codeplug& cp);
// The records of the lists as a new codeplug holds them, each not in use at `position`; the
// file reader gives them to the records a body does not carry. Blank texts are all blanks.
//
// ID the position + 1.
template <class T> void InitNumbered(T& r, std::size_t position) {
    r.ID = decltype(r.ID)(position + 1);
    r.Valid = 0;
}
// Numbered, no contact and no group index. Not the template's values (defaultchannel.h): the
// file reader resets the records a body does not carry with this, and what it reads must not
// depend on the user's "Default.ini"; a record not in use takes the template only when it is
// shown or filled (NewChannelFromDefault). The other fields keep what they hold.
void InitChannel(ChannelData& c, std::size_t position);
// Numbered, no members, working channels 0 and 1, blank name; the roaming fields keep what
// they hold.
void InitZone(zones& z, std::size_t position);
// Numbered, no members and no scan marks, working channel 0, blank name; count1 keeps what
// it holds.
void InitAmZone(AMZoneDatas& z, std::size_t position);
// Numbered, call ID and name a NUL and blanks, no digits.
void InitUnit(CommunicationUnit& u, std::size_t position);
// Numbered, NoteAdd the position.
void InitMessage(SMSData& m, std::size_t position);
// Numbered, no members, blank name.
void InitGroupList(GCall_List& g, std::size_t position);
// ID the position itself (the decode entries count from 0), no tones, no answer, blank text.
void InitTwoToneDecode(Tone2_Decode& d, std::size_t position);
// Numbered, no tones, blank text.
void InitTwoToneCode(tone2inf& code, std::size_t position);
// Numbered, blank text.
void InitStatusText(StatusInformation& s, std::size_t position);
// A digital or received contact not in use: ID and `Code` the position + 1, empty texts.
void InitDigitalContact(Contacts& c, std::size_t position);
// An encryption code not in use: 65535 in both fields.
void InitEmergencyCode(EMG_Codes& e, std::size_t position);
// A scan list not in use: ID the position + 1, no members, blank name, the default scan
// timings; the three holds and Zone_Index keep what they hold.
void InitScanList(ScanList& s, std::size_t position);
// A 5Tone code not in use: ID the position + 1, no tones, tone length 70, blank tones.
void InitTone5Code(Tone5Info& code, std::size_t position);
// One-touch key k at its default: Kind 1, MenuType k mod 13 + 1, CallAttr 1, CallList,
// CallKind and Content_ID 0 (the two look-up indexes keep their values).
void InitOneKey(OneKeys& key, int k);
void InitOldLists28(Codeplug& cp);
void InitSMSData(Codeplug& cp); // the three legacy message lists and the short messages
void InitFMChannels(Codeplug& cp);
void InitAMChannels(Codeplug& cp);
void InitOldList52(Codeplug& cp);
void InitGCallList(Codeplug& cp);
void InitNxdnGCallList(Codeplug& cp);
void InitAutoRepFreqs(Codeplug& cp);

// Every channel record: ID = position + 1, not in use, no contact and no group index.
void InitChannels(Codeplug& cp);

// FM entry n (from 1) in use with the given frequency (MHz), scan flag and name.
void SetFMChannel(Codeplug& cp, int n, double rxFre, int scan, const QString& name);

// The radio-information record as the program starts with it, dated `today`.
void InitRadioInfo(RadioInfoData& info, QDate today);

} // namespace hrx
