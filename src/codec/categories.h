#pragma once
// Every category encoder and decoder that the dispatch (dispatch.h) runs, with the one
// signature they share: the codeplug the category is read from or written to, and the
// codec state. Encoders fill st.CommData (or CommDataHigh) and mark what they write;
// decoders read the image into the codeplug. Each traps its own failures (FailEncode,
// FailDecode in codecstate.h).
//
// A category is built in a unit of its own (channelcodec.cpp, ...); the dispatch table
// names the function once it exists.

namespace hrx {

struct Codeplug;
struct CodecState;

// Runs before the encoders: packs the contact lists and builds the contact key table.
void ArrangeContactLists(Codeplug& cp, CodecState& st);
// Between the channel and the zone encoder: the zones' in-use state from their channels.
void CheckZoneValid(Codeplug& cp, CodecState& st);

// ---- Encoders ----
void SetCommDataByChannel(Codeplug& cp, CodecState& st);
void SetCommDataByPerson(Codeplug& cp, CodecState& st);
void SetCommDataByZone(Codeplug& cp, CodecState& st);
void SetCommDataByAMZone(Codeplug& cp, CodecState& st);
void SetCommDataByCB(Codeplug& cp, CodecState& st);
void SetCommDataByPreSMS(Codeplug& cp, CodecState& st);
void SetCommDataByFM(Codeplug& cp, CodecState& st);
void SetCommDataByOption(Codeplug& cp, CodecState& st);
void SetCommDataBy5Tone(Codeplug& cp, CodecState& st);
void SetCommDataBy2Tone(Codeplug& cp, CodecState& st);
void SetCommDataByDTMF(Codeplug& cp, CodecState& st);
void SetCommDataByScan(Codeplug& cp, CodecState& st);
void SetCommDataByAlarm(Codeplug& cp, CodecState& st);
void SetCommDataByOneKey(Codeplug& cp, CodecState& st);
void SetCommDataByMDC(Codeplug& cp, CodecState& st);
void SetCommDataByGCall(Codeplug& cp, CodecState& st);
void SetCommDataByEMG_Code(Codeplug& cp, CodecState& st);
void SetCommDataByAutoRepFreqs(Codeplug& cp, CodecState& st);
void SetCommDataByEMG_Code1(Codeplug& cp, CodecState& st);
void SetCommDataByZoneBars(Codeplug& cp, CodecState& st);
void SetCommDataByARC4(Codeplug& cp, CodecState& st);
void SetCommDataByAM(Codeplug& cp, CodecState& st);
void SetCommDataByVrxContact(Codeplug& cp, CodecState& st);
void SetCommDataByNxdnSetting(Codeplug& cp, CodecState& st);
void SetCommDataByNxdnStatus(Codeplug& cp, CodecState& st);
void SetCommDataByNxdnEMG_Code(Codeplug& cp, CodecState& st);
void SetCommDataByNxdnGCall(Codeplug& cp, CodecState& st);
void SetCommDataByDigitalContact(Codeplug& cp, CodecState& st);
void SetCommDataByContact(Codeplug& cp, CodecState& st); // NXDN contacts

// ---- Decoders ----
void GetFreFromCommData(Codeplug& cp, CodecState& st); // channels
void GetPersonFromCommData(Codeplug& cp, CodecState& st);
void GetZoneFromCommData(Codeplug& cp, CodecState& st);
void GetCBFromCommData(Codeplug& cp, CodecState& st);
void GetOneKeyFromCommData(Codeplug& cp, CodecState& st);
void GetGCallFromCommData(Codeplug& cp, CodecState& st);
void GetMDCFromCommData(Codeplug& cp, CodecState& st);
void GetAMZoneFromCommData(Codeplug& cp, CodecState& st);
void GetDigitalContactFromCommData(Codeplug& cp, CodecState& st);
void GetContactFromCommData(Codeplug& cp, CodecState& st); // NXDN contacts
void GetPreSMSFromCommData(Codeplug& cp, CodecState& st);
void GetFMFromCommData(Codeplug& cp, CodecState& st);
void GetOptionFromCommData(Codeplug& cp, CodecState& st);
void Get5ToneFromCommData(Codeplug& cp, CodecState& st);
void Get2ToneFromCommData(Codeplug& cp, CodecState& st);
void GetDTMFFromCommData(Codeplug& cp, CodecState& st);
void GetScanFromCommData(Codeplug& cp, CodecState& st);
void GetAlarmFromCommData(Codeplug& cp, CodecState& st);
void GetEMG_CodeFromCommData(Codeplug& cp, CodecState& st);
void GetAutoRepFreqsFromCommData(Codeplug& cp, CodecState& st);
void GetZoneBarsFromCommData(Codeplug& cp, CodecState& st);
void GetEMG_Code1FromCommData(Codeplug& cp, CodecState& st);
void GetARC4FromCommData(Codeplug& cp, CodecState& st);
void GetAMFromCommData(Codeplug& cp, CodecState& st);
void GetVrxContactFromCommData(Codeplug& cp, CodecState& st);
void GetNxdnSettingFromCommData(Codeplug& cp, CodecState& st);
void GetNxdnEMG_CodeFromCommData(Codeplug& cp, CodecState& st);
void GetNxdnStatusFromCommData(Codeplug& cp, CodecState& st);
void GetNxdnGCallFromCommData(Codeplug& cp, CodecState& st);

} // namespace hrx
