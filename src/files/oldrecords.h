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
// The channel fields from ID to simplex, which the sibling form shares.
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

// The parts of the settings records that the sibling layout holds alike (its forms add to
// them): the 5Tone settings up to UncodeTones2 and their closing tables in a layout's forms of
// a code and an entry, the 5Tone and 2Tone codes, the 2Tone settings before their codes, the
// alarm settings up to D_Awake_Str and the first `tables` tone-tip tables.
RecordForm<Tone5Data> Tone5DataHeadForm();
void AddTone5Tables(RecordForm<Tone5Data>& form, const RecordForm<Tone5Infomation2>& code,
                    const RecordForm<Tone5Info>& entry);
const RecordForm<Tone5Infomation2>& Tone5CodeFileForm();
const RecordForm<tone2inf>& Tone2CodeFileForm();
RecordForm<Tone2Data> Tone2DataHeadForm();
RecordForm<alert_Information> AlertHeadForm();
RecordForm<ToneTip> ToneTipTablesForm(int tables);

// The option fields to BlueToothOn (offsets 0-223), which both layouts hold at the same
// offsets; the sibling writes fixed values or zeros in place of the settings it lacks.
enum class RecordLayout { Own, Sibling };
RecordForm<option> OptionHeadForm(RecordLayout layout);

// The settings header of a layout: model, band and version, `countTableBytes` passed over,
// then the six settings parts in these forms.
struct SettingsPartForms {
    const RecordForm<Tone5Data>& tone5;
    const RecordForm<DTMFData>& dtmf;
    const RecordForm<Tone2Data>& tone2;
    const RecordForm<option>& options;
    const RecordForm<alert_Information>& alert;
    const RecordForm<OneKeyData>& oneKey;
};
RecordForm<CodeplugSettings> SettingsHeaderForm(const SettingsPartForms& parts,
                                                int countTableBytes);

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
