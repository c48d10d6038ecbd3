#pragma once
// The whole-record forms of the own records in the older untagged file layout (also used by
// the sibling-layout export for the records it writes unconverted), and the settings headers
// of that layout.

#include "recordform.h"

#include "core/records/codeplug.h"

namespace hrx {

// Each form's size is fixed by the layout: ChannelData 184, SelfCodeData 40, zones 1030,
// ScanList 302, CommunicationUnit 52, Contacts 176, SMSData 308, Fmdata 48, GCall_List 300,
// OldGCall_List 84, Tone2_Decode 56, EMG_Codes 8, ToneTip 200, Optional_Ex 160, the legacy
// records 28, 52 and 8.
const RecordForm<ChannelData>& ChannelDataFileForm();
// The channel fields from ID to EMG_Kind (offsets 0-93), which the sibling form shares.
RecordForm<ChannelData> ChannelDataHeadForm();
const RecordForm<SelfCodeData>& SelfCodeDataFileForm();
const RecordForm<zones>& ZoneFileForm();
const RecordForm<ScanList>& ScanListFileForm();
const RecordForm<CommunicationUnit>& CommunicationUnitFileForm();
const RecordForm<Contacts>& ContactFileForm();
const RecordForm<SMSData>& SmsFileForm();
const RecordForm<Fmdata>& FmFileForm();
const RecordForm<GCall_List>& GroupListFileForm();
const RecordForm<OldGCall_List>& OldGroupListFileForm();
const RecordForm<Tone2_Decode>& Tone2DecodeFileForm();
const RecordForm<EMG_Codes>& EmgCodeFileForm();
const RecordForm<ToneTip>& ToneTipFileForm();
const RecordForm<ToneTipRow>& ToneTipRowFileForm();
const RecordForm<Optional_Ex>& OptionalExFileForm();
const RecordForm<OldRecord28>& OldRecord28FileForm();
const RecordForm<OldRecord52>& OldRecord52FileForm();
const RecordForm<OldRecord8>& OldRecord8FileForm();

// The parts of the settings header: Tone5Data 6298, DTMFData 388, Tone2Data 696, option 244,
// alert_Information 1236, OneKeyData 1528.
const RecordForm<Tone5Data>& Tone5FileForm();
const RecordForm<DTMFData>& DtmfFileForm();
const RecordForm<Tone2Data>& Tone2FileForm();
const RecordForm<option>& OptionFileForm();
const RecordForm<alert_Information>& AlertFileForm();
const RecordForm<OneKeyData>& OneKeyFileForm();

// The two settings headers: the plain one (10,404 bytes) and the one with an embedded count
// table after the version (10,808 bytes), which the reader passes over.
const RecordForm<CodeplugSettings>& OldHeaderForm();
const RecordForm<CodeplugSettings>& OldHeaderExForm();

// Offsets of the five format flags in the option record (Scan_Pri_Current first).
inline constexpr int OptionFormatFlagsOffset = 237;

// A group list of the older layout in the current record. False (nothing changed) for a
// stored member count outside 0-14, which the old record cannot hold: such a file is damaged.
bool ConvertOldGroupList(GCall_List& dest, const OldGCall_List& src);

} // namespace hrx
