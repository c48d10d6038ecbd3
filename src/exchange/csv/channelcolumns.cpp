// The columns of the channel list (kind 0).

#include "fieldtexts.h"
#include "listcolumns.h"

#include "shell/cellformat.h"
#include "core/lists/lookups.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

const ChannelData& ch(const RowSource& s) { return s.cp.ChannelData[size_t(s.index)]; }

// A column whose value is a coded field through the channel value table `code`.
ListColumn coded(int key, int code, int16_t ChannelData::*field) {
    return {-1, Other(key), [code, field](const RowSource& s) {
                return GetListValueText(s.texts, ListKind::Channels, code, ch(s).*field);
            }};
}
ListColumn codedByte(int key, int code, uint8_t ChannelData::*field) {
    return {-1, Other(key), [code, field](const RowSource& s) {
                return GetListValueText(s.texts, ListKind::Channels, code, ch(s).*field);
            }};
}
template <class F>
ListColumn decimal(Caption caption, F ChannelData::*field) {
    return {-1, std::move(caption), [field](const RowSource& s) { return Dec(ch(s).*field); }};
}
template <class F>
ListColumn decimal(const char16_t* name, F ChannelData::*field) {
    return decimal(Fixed(QString::fromUtf16(name)), field);
}
ListColumn plusOne(int key, int16_t ChannelData::*field) {
    return {-1, Other(key), [field](const RowSource& s) { return PlusOne16(ch(s).*field); }};
}

// Ids of the contact's call-type and ID columns: the import reads them beside the contact
// name, outside the numbering of the other columns.
constexpr int CallTypeColumnId = 100;
constexpr int ContactIdColumnId = 101;

} // namespace

ListLayout ChannelLayout() {
    using C = ChannelData;
    std::vector<ListColumn> cols = {
        {-1, Other(10000), [](const RowSource& s) { return Dec(s.index + 1); }},
        {-1, Other(20001), [](const RowSource& s) { return ch(s).Name.text(); }},
        {-1, Other(20010), [](const RowSource& s) { return FormatFre5Dec(ch(s).RX_Fre); }},
        {-1, Other(10002),
         [](const RowSource& s) {
             return GetTxFreTextByDup(ch(s).RX_Fre, ch(s).Dup, ch(s).Offset_Fre);
         }},
        coded(20020, 4, &C::Type),
        coded(20021, 5, &C::Power),
        coded(20022, 6, &C::WN),
        {-1, Other(20023),
         [](const RowSource& s) {
             const C& c = ch(s);
             return ToneText(s.texts, c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
         }},
        {-1, Other(20024),
         [](const RowSource& s) {
             const C& c = ch(s);
             return ToneText(s.texts, c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
         }},
        {-1, Other(20025), [](const RowSource& s) { return GetContactName(s.cp, ch(s).Call_ID); }},
        {CallTypeColumnId, Joined(Other(20025), Other(20521)),
         [](const RowSource& s) { return ContactCallTypeText(s.texts, s.cp, ch(s).Call_ID); }},
        {ContactIdColumnId, Joined(Other(20025), Other(20510)),
         [](const RowSource& s) { return Dec(GetContactId(s.cp, ch(s).Call_ID)); },
         SameNameColumn()},
        {-1, Other(20026), [](const RowSource& s) { return GetRadioIdName(s.cp, ch(s).Own_ID); }},
        {-1, Joined(Other(20027), Other(20081), u"/"_s),
         [](const RowSource& s) {
             return GetListValueText(s.texts, ListKind::Channels, 11, ch(s).RepLock, ch(s).Type);
         }},
        coded(20028, 12, &C::SQLCON),
        coded(20029, 13, &C::RPGA),
        plusOne(20030, &C::DTMFCode),
        plusOne(20031, &C::RPGRCODE_2T),
        plusOne(20032, &C::RPGRCODE_5T),
        coded(20033, 17, &C::Ptt_ID),
        decimal(Other(20034), &C::CC),
        coded(20035, 19, &C::Slot),
        {-1, Other(20036),
         [](const RowSource& s) { return ScanListName(s.texts, s.cp, ch(s).ScanList); }},
        {-1, Other(20037),
         [](const RowSource& s) { return GroupListName(s.texts, s.cp, ch(s).GroupID); }},
        coded(20040, 22, &C::OVIE),
        coded(20041, 23, &C::Invert),
        coded(20042, 24, &C::TDMA),
        coded(20043, 25, &C::TRUNK),
        coded(20039, 26, &C::EMG_Kind),
        coded(20045, 27, &C::EMG_Key),
        coded(20046, 28, &C::OacsuSet),
        coded(20047, 29, &C::TalkAround),
        coded(20048, 30, &C::Alone),
        {-1, Other(20002),
         [](const RowSource& s) { return Pattern(ch(s).Define_CTCSS / 10.0, 1); }},
        decimal(Other(20150), &C::R2ToneDecGroup),
        codedByte(20049, 35, &C::link_measure),
        codedByte(19900, 36, &C::simplex),
        coded(20044, 37, &C::BS_Mode),
        codedByte(20151, 38, &C::AprsUpDate),
        codedByte(20152, 39, &C::DigiAprsUpDate),
        codedByte(20153, 40, &C::AprsUpKind),
        {-1, Other(20154), [](const RowSource& s) { return Dec(ch(s).DigiAprsUpNum + 1); }},
        {-1, Other(20012),
         [](const RowSource& s) {
             const int v = ch(s).Offset_Fre_Ex * 10;
             if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
                 throw RowError("a value does not fit its 16-bit column");
             return GetTextMul10(ch(s).Offset_Fre_Ex);
         }},
        codedByte(19901, 44, &C::Response),
        decimal(Other(20156), &C::roam_forbid),
        decimal(Other(20157), &C::set_tdma_item_en),
        decimal(Other(19902), &C::rec_only),
        decimal(Other(20162), &C::R5toneBot),
        decimal(Other(20163), &C::R5ToneEot),
        decimal(Other(19903), &C::auto_scan),
        decimal(Other(19904), &C::ana_aprs_mute),
        decimal(Other(19905), &C::SctTxTalkAliasEn),
        decimal(u"AnaAprsTxPath", &C::AnaAprsTxPath),
        decimal(u"ARC4", &C::Arc4EmgCode),
        decimal(u"ex_emg_kind", &C::ex_emg_kind),
        decimal(u"Rpga_Mdc", &C::Rpga_Mdc),
        decimal(u"DisturEn", &C::DisturEn),
        decimal(u"DisturFreq", &C::DisturFreq),
        decimal(u"dmr_crc_ignore", &C::dmr_crc_ignore),
        decimal(u"compand", &C::compand),
        decimal(u"tx_talkalaes", &C::tx_talkalaes),
        decimal(u"dup_call", &C::dup_call),
        decimal(u"tx_int", &C::tx_int),
        decimal(u"BtRxState", &C::BtRxState),
        decimal(u"idle_tx", &C::idle_tx),
        decimal(u"nxdn_wn", &C::nxdn_wn),
        decimal(u"NxdnRpga", &C::NxdnRpga),
        decimal(u"nxdnSqCon", &C::nxdnSqCon),
        decimal(u"NxdnTxBusy", &C::NxdnTxBusy),
        decimal(u"NxDnPttId", &C::NxDnPttId),
        decimal(u"EnRan", &C::EnRan),
        decimal(u"DeRan", &C::DeRan),
        decimal(u"NxdnEncry", &C::NxdnEncry),
        decimal(u"NxdnGroupId", &C::NxdnGroupId),
        decimal(u"NxdnIdNum", &C::NxdnIdNum),
        decimal(u"NxdnStateNum", &C::NxdnStateNum),
        decimal(u"txcc", &C::TXCC),
    };
    ListLayout layout = Layout(ListKind::Channels, std::move(cols));
    layout.inUse = [](const Codeplug& cp, int i) { return cp.ChannelData[size_t(i)].Valid > 0; };
    return layout;
}

} // namespace hrx::columns
