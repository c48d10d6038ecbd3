/*
 * Describes, field by field, how the own records are laid out as bytes for the sibling. Each form
 * is built on its first call and shared from then on, which also lets one form be built from
 * others whatever is called first. Larger parts are put together from smaller ones: tone codes go
 * into the tone data, and six settings parts into the header. A field's offset follows from what
 * stands before it, so adding, dropping or reordering one moves all that comes after. The Convert
 * functions run a single record through its form.
 */
#include "siblingrecords.h"

#include "oldrecords.h"

namespace hrx {

// The shared head covers the first 124 bytes; the two APRS bytes and 94 zeros bring the record to
// 220.
const RecordForm<ChannelData>& K506TR_ChannelDataForm() {
    using C = ChannelData;
    // The scan-list slots, roaming and NXDN fields have no place in the sibling channel; its
    // two APRS bytes carry the digital APRS settings.
    static const auto form =
        ChannelDataHeadForm().fields(&C::DigiAprsUpDate, &C::DigiAprsUpNum).skip(94);
    return form;
}

const RecordForm<SelfCodeData>& K506TR_SelfCodeDataForm() {
    using S = SelfCodeData;
    // The name takes 16 bytes, stated here rather than taken from the field. The ten zeros at the
    // end fill the record up to 40 bytes.
    static const auto form = RecordForm<S>()
                                 .fields(&S::ID, &S::Valid, &S::Code, &S::CC)
                                 .text(&S::Name, 16)
                                 .fields(&S::Reserved_Name)
                                 .skip(10);
    return form;
}

const RecordForm<zones>& K506TR_zonesForm() {
    using Z = zones;
    // The ten zeros in the middle keep ZoneName at its offset. The fields end at byte 537, and the
    // 75 zeros after them make 612.
    static const auto form =
        RecordForm<Z>()
            .fields(&Z::ID, &Z::Valid, &Z::CH_Count, &Z::CH_Index, &Z::CurWorkCH, &Z::CurWorkCH_Sub)
            .skip(10)
            .fields(&Z::ZoneName)
            .skip(11 + 64);
    return form;
}

const RecordForm<ScanList>& K506TR_ScanListForm() {
    using S = ScanList;
    // The single skipped bytes hold places between fields and cannot be gathered at the end.
    // CH_Index ends at byte 236, and 64 zeros make 300.
    static const auto form =
        RecordForm<S>()
            .fields(&S::ID, &S::Valid, &S::Name)
            .skip(1) // Reserved_Name, written 0
            .skip(1)
            .fields(&S::Scn_Mode, &S::Scn_PriorityCh, &S::Scn_PriorityCH1, &S::Scn_PriorityCH2,
                    &S::Scn_RevertCh, &S::Scn_LookBackTimeA, &S::Scn_LookBackTimeB,
                    &S::Scn_DropoutDelay, &S::Scn_DwellTime)
            .skip(1)
            .fields(&S::CH_Count, &S::Zone_Index, &S::CH_Index)
            .skip(64);
    return form;
}

const RecordForm<Fmdata>& K506TR_FmdataForm() {
    using F = Fmdata;
    // The four fields take 16 bytes, half of the 32 in the record.
    static const auto form =
        RecordForm<F>().fields(&F::ID, &F::Valid, &F::Scan, &F::RxFre).skip(16);
    return form;
}

// ---- Settings parts ----

namespace {

// The own form is copied before it is lengthened, as skip changes the form it is called on. The 16
// zeros belong to every code, so each entry of the table grows, not just its end.
const RecordForm<Tone5Infomation2>& tone5CodeForm() {
    static const auto form = RecordForm<Tone5Infomation2>(Tone5CodeFileForm()).skip(16);
    return form;
}

// ID, Valid, tone set and tone length are written 0.
const RecordForm<Tone5Info>& tone5InfoForm() {
    using I = Tone5Info;
    // The skipped places still take up their room, which keeps CodeType, ToneCount and the tones
    // at their offsets.
    static const auto form = RecordForm<I>()
                                 .skip(2, 2)
                                 .skip(2, 2)
                                 .fields(&I::CodeType)
                                 .skip(1)
                                 .fields(&I::ToneCount)
                                 .skip(1)
                                 .fields(&I::Tones, &I::ToneShow)
                                 .skip(16);
    return form;
}

// Lengthens a copy by 16 zeros per code, as tone5CodeForm does.
const RecordForm<tone2inf>& tone2CodeForm() {
    static const auto form = RecordForm<tone2inf>(Tone2CodeFileForm()).skip(16);
    return form;
}

} // namespace

const RecordForm<Tone5Data>& K506TR_Tone5DataForm() {
    // Built in steps inside a lambda because AddTone5Tables adds to the form it is given; the
    // finished form can then still be const. The nine zeros must come before the tables, which use
    // the sibling's longer code and info records.
    static const auto form = [] {
        RecordForm<Tone5Data> f = Tone5DataHeadForm();
        f.skip(9);
        AddTone5Tables(f, tone5CodeForm(), tone5InfoForm());
        return f;
    }();
    return form;
}

// The own form gives 388 bytes, and 12 zeros make 400.
const RecordForm<DTMFData>& K506TR_DTMFDataForm() {
    static const auto form = RecordForm<DTMFData>(DtmfFileForm()).skip(12);
    return form;
}

const RecordForm<Tone2Data>& K506TR_Tone2DataForm() {
    // These 16 zeros stand once, between the head and the code table; the 16 in tone2CodeForm come
    // again with each code.
    static const auto form =
        Tone2DataHeadForm().skip(16).records(&Tone2Data::tone2inf, tone2CodeForm());
    return form;
}

// The own option form at the same offsets up to byte 223 (BlueToothOn), then the sibling's own
// tail.
const RecordForm<option>& K506TR_optionForm() {
    using O = option;
    // The head ends after byte 223, the next two fields take bytes 224 and 225, and 12 zeros lead
    // to 238, which is SiblingFormatFlagsOffset. The five format flags must start exactly there.
    static const auto form =
        OptionHeadForm(RecordLayout::Sibling)
            .fields(&O::MeasurePeriod, &O::MenuDisWorkContact)
            .skip(10 + 2)
            .fields(&O::Scan_Pri_Current, &O::GroupCallS_Ext, &O::Contact_Compression,
                    &O::RX_Contact_Compression, &O::File_Optimization);
    return form;
}

const RecordForm<alert_Information>& K506TR_alert_InformationForm() {
    static const auto form = AlertHeadForm();
    return form;
}

const RecordForm<ToneTip>& K506TR_ToneTipForm() {
    // Only the first three tables are written; the rest of the own record is left out.
    static const auto form = ToneTipTablesForm(3);
    return form;
}

const RecordForm<APRS_Information>& K506TR_APRS_InformationForm() {
    using A = APRS_Information;
    // The constant is the same in every export, whatever the record holds. It is byte 45, the last
    // before the 102 zeros that bring the record to 148.
    static const auto form =
        RecordForm<A>()
            .fields(&A::AprsTxSpace, &A::AprsFixTime, &A::FixPoinsion, &A::LatiDegree,
                    &A::LatiMinInt, &A::LatiMinMark, &A::LatiKind, &A::LongtiDegree,
                    &A::LongtiMinInt, &A::LongtiMinMark, &A::LongtiKind, &A::AprsTxPower)
            .skip(1)
            .fields(&A::DigiUpChan, &A::DigiUpId, &A::DigiUpAttr)
            .constant(uint8_t(17))
            .skip(102);
    return form;
}

const RecordForm<Optional_Ex>& K506TR_Optional_ExForm() {
    using O = Optional_Ex;
    // Six bytes of fields and 100 zeros make the 106 bytes the file holds.
    static const auto form = RecordForm<O>()
                                 .fields(&O::StartChUse, &O::StartZone1, &O::StartZone2,
                                         &O::StartCurChan1, &O::StartCurChan2, &O::LastHeardChanSet)
                                 .skip(100);
    return form;
}

const RecordForm<CodeplugSettings>& K506TR_CodeplugSettingsForm() {
    // The parts must stay in this order. Model, band and version take 14 bytes, and the three tone
    // parts 8190, 400 and 1096, which puts the option record at 9700, the value of
    // SiblingOptionOffset. A change in the length of an earlier part would move it.
    static const auto form =
        SettingsHeaderForm({K506TR_Tone5DataForm(), K506TR_DTMFDataForm(), K506TR_Tone2DataForm(),
                            K506TR_optionForm(), K506TR_alert_InformationForm(), OneKeyFileForm()},
                           0);
    return form;
}

// Uses the same form as the header does, so the bytes match that part of an exported file when the
// code page is the same.
QByteArray ConvertTone5ToSibling(const Tone5Data& src, const QByteArray& codePage) {
    return RecordBytes(K506TR_Tone5DataForm(), src, codePage);
}
QByteArray ConvertDTMFToSibling(const DTMFData& src, const QByteArray& codePage) {
    return RecordBytes(K506TR_DTMFDataForm(), src, codePage);
}
QByteArray ConvertTone2ToSibling(const Tone2Data& src, const QByteArray& codePage) {
    return RecordBytes(K506TR_Tone2DataForm(), src, codePage);
}
QByteArray ConvertOptionToSibling(const option& src, const QByteArray& codePage) {
    return RecordBytes(K506TR_optionForm(), src, codePage);
}
QByteArray ConvertAlertToSibling(const alert_Information& src, const QByteArray& codePage) {
    return RecordBytes(K506TR_alert_InformationForm(), src, codePage);
}
// The hot keys have no sibling form: the own one is used here and in the header alike.
QByteArray ConvertOneKeyToSibling(const OneKeyData& src, const QByteArray& codePage) {
    return RecordBytes(OneKeyFileForm(), src, codePage);
}
QByteArray ConvertAprsToSibling(const APRS_Information& src, const QByteArray& codePage) {
    return RecordBytes(K506TR_APRS_InformationForm(), src, codePage);
}
// Like the APRS record, this one is not part of the header; the export writes the two at the end
// of the file.
QByteArray ConvertOptionalExToSibling(const Optional_Ex& src, const QByteArray& codePage) {
    return RecordBytes(K506TR_Optional_ExForm(), src, codePage);
}

} // namespace hrx
