#pragma once
// The record forms of the sibling model family K506TR, as the sibling-layout export writes
// them from the own records.
//
// Every conversion is one-way and a pure choice of fields: the sibling record starts all
// zero, takes the own fields it shares (at its own offsets) and a few fixed values. So each
// sibling record is a form over the own record type: writing an own record through it gives
// the converted record's bytes. Fields a form does not name reach the file as zeros.

#include "recordform.h"

#include "core/records/codeplug.h"

#include <QByteArray>

namespace hrx {

// Sizes: channel 220, radio ID 40, zone 612, scan list 300, FM channel 32.
const RecordForm<ChannelData>& K506TR_ChannelDataForm();
const RecordForm<SelfCodeData>& K506TR_SelfCodeDataForm();
const RecordForm<zones>& K506TR_zonesForm();
const RecordForm<ScanList>& K506TR_ScanListForm();
const RecordForm<Fmdata>& K506TR_FmdataForm();

// Settings parts: Tone5Data 8190, DTMFData 400, Tone2Data 1096, option 244, alarm 1216, tone
// tips 120 (the first three tables), APRS 148, extended options 106 (the bytes the file holds).
const RecordForm<Tone5Data>& K506TR_Tone5DataForm();
const RecordForm<DTMFData>& K506TR_DTMFDataForm();
const RecordForm<Tone2Data>& K506TR_Tone2DataForm();
const RecordForm<option>& K506TR_optionForm();
const RecordForm<alert_Information>& K506TR_alert_InformationForm();
const RecordForm<ToneTip>& K506TR_ToneTipForm();
const RecordForm<APRS_Information>& K506TR_APRS_InformationForm();
const RecordForm<Optional_Ex>& K506TR_Optional_ExForm();

// The header (12,688 bytes): model, band, version and the converted settings parts; the hot
// keys in the own form.
const RecordForm<CodeplugSettings>& K506TR_CodeplugSettingsForm();
inline constexpr int SiblingOptionOffset = 9700;     // of the option record in the header
inline constexpr int SiblingFormatFlagsOffset = 238; // Scan_Pri_Current in the option record

// The converted settings records, as bytes.
QByteArray ConvertTone5ToSibling(const Tone5Data& src, const QByteArray& codePage);
QByteArray ConvertDTMFToSibling(const DTMFData& src, const QByteArray& codePage);
QByteArray ConvertTone2ToSibling(const Tone2Data& src, const QByteArray& codePage);
QByteArray ConvertOptionToSibling(const option& src, const QByteArray& codePage);
QByteArray ConvertAlertToSibling(const alert_Information& src, const QByteArray& codePage);
QByteArray ConvertOneKeyToSibling(const OneKeyData& src, const QByteArray& codePage);
QByteArray ConvertAprsToSibling(const APRS_Information& src, const QByteArray& codePage);
QByteArray ConvertOptionalExToSibling(const Optional_Ex& src, const QByteArray& codePage);

} // namespace hrx
