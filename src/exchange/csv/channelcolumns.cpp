// The columns of the channel list (kind 0).

#include "fieldtexts.h"
#include "importcell.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"
#include "core/records/defaultchannel.h"
#include "core/records/tables.h"
#include "core/services/cellformat.h"
#include "core/services/convert.h"
#include "core/services/frequency.h"
#include "core/services/language.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

const ChannelData& ch(const RowSource& s) {
    return s.cp.ChannelData[size_t(s.index)];
}
// The import writes straight into the record, not into a copy. A cell that may be refused
// therefore has to pass its checks before the field is assigned, or the refused value stays
// behind.
ChannelData& ch(ImportCell& c) {
    return c.b().ChannelData[size_t(c.index)];
}
// The same row index picks the record and its kept names, so the two must stay side by side until
// the names are resolved to positions.
KeptChannelRefs& refs(ImportCell& c) {
    return c.buffers.channelRefs[size_t(c.index)];
}

using Codes = std::vector<KeyCode>;

// A column whose value is a coded field shown by its captions; a value the captions do not
// name is written, and a caption they do not name read back, as `defaultValue`.
template <class F>
ListColumn coded(int key, const TextList& captions, F ChannelData::*field, int defaultValue = 0) {
    // The captions are captured by copy because the closures outlive this call, while the
    // parameter is only a reference. The member pointer lets one factory serve fields of different
    // integer types.
    return {-1,
            Other(key),
            [captions, field, defaultValue](const RowSource& s) {
                return CaptionText(s.texts, captions, ch(s).*field, defaultValue);
            },
            {},
            {},
            [captions, field, defaultValue](ImportCell& c) {
                // This never reports an error: an unknown caption is stored as `defaultValue`,
                // which is 1 for the channel type column and 0 for the other columns made here.
                ch(c).*field = F(CaptionValue(c.texts, c.value, captions, defaultValue));
                return QString();
            }};
}
template <class F> ListColumn onOff(int key, F ChannelData::*field) {
    return coded(key, OffOnCaptions, field);
}
template <class F> ListColumn decimal(Caption caption, F ChannelData::*field, EmptyCell empty) {
    // `empty` says what a blank cell does: the columns of the layout that use this pass
    // EmptyCell::Fails, where decimalOr0 puts 0 instead.
    return {-1,
            std::move(caption),
            [field](const RowSource& s) { return Dec(ch(s).*field); },
            {},
            {},
            [field, empty](ImportCell& c) { return StoreNumber(ch(c).*field, c.value, empty); }};
}
// "If numeric: the number; else 0".
template <class F> ListColumn decimalOr0(Caption caption, F ChannelData::*field) {
    return {-1,
            std::move(caption),
            [field](const RowSource& s) { return Dec(ch(s).*field); },
            {},
            {},
            [field](ImportCell& c) { return StoreNumberOr(ch(c).*field, c.value, F(0)); }};
}
template <class F> ListColumn decimalOr0(const char16_t* name, F ChannelData::*field) {
    return decimalOr0(Fixed(QString::fromUtf16(name)), field);
}
// The file counts the encode entries from 1; a cell that is no number is the first.
ListColumn plusOne(int key, int16_t ChannelData::*field) {
    return {-1,
            Other(key),
            [field](const RowSource& s) { return PlusOne16(ch(s).*field); },
            {},
            {},
            [field](ImportCell& c) {
                // Tested apart from ParseWhole so that text such as a caption selects the first
                // entry instead of being refused.
                if (!ImportNumber(c.value)) {
                    ch(c).*field = 0;
                    return QString();
                }
                int64_t v = 0;
                // The lower bound is one above the 16-bit minimum because 1 is taken off
                // afterwards: a cell of 1 stores 0, and -32767 stores -32768, which still fits. A
                // number outside the bounds leaves the field as it was.
                const QString error = ParseWhole(c.value, INT16_MIN + 1, INT16_MAX, v);
                if (error.isEmpty()) ch(c).*field = int16_t(v - 1);
                return error;
            }};
}
// A reference kept by name until the lists are in place.
ListColumn kept(Caption caption, std::function<QString(const RowSource&)> value,
                QString KeptChannelRefs::*name) {
    return {-1, std::move(caption), std::move(value), {}, {}, [name](ImportCell& c) {
                // Only the name is noted here. The record's own reference, such as ScanList or
                // GroupID, is not touched, and an unknown name raises no error at this point.
                refs(c).*name = c.value;
                return QString();
            }};
}

// A squelch tone: a CTCSS tone by its frequency (one not in the tone list is the own tone),
// "D" and three octal digits with "I" for an inverted DCS code, anything else none.
QString storeTone(ImportCell& c, int16_t ChannelData::*type, int16_t ChannelData::*ctcss,
                  int16_t ChannelData::*dcs) {
    ChannelData& r = ch(c);
    const QString& v = c.value;
    // Cleared before the text is looked at, so an empty cell, or one that starts with neither a
    // digit nor "D", ends as no tone whatever the record held before.
    r.*type = 0;
    r.*ctcss = 0;
    r.*dcs = 0;
    if (v.isEmpty()) return {};
    if (v.at(0).isDigit()) {
        const std::optional<double> hz = ImportNumber(v);
        // A leading digit commits the cell to being a frequency, so a text like "88x5" is
        // reported, unlike other unknown texts, which quietly mean no tone.
        if (!hz) return NotANumber(v);
        const QStringList& tones = CTCSSList();
        r.*type = 1;
        // The tone list holds texts, so the number is brought to one decimal before the search:
        // 88.5 and 88.50 both look for "88.5". A tone that is not found gives -1, which the next
        // test relies on.
        r.*ctcss = int16_t(tones.indexOf(FormatFixed(*hz, 1)));
        if (r.*ctcss < 0) {
            // The own tone is kept in tenths, 123.4 becoming 1234. Printing the product with 15
            // significant digits drops the tiny binary error of the multiplication before
            // ParseWhole sees it.
            int64_t tenths = 0;
            const QString error =
                ParseWhole(QString::number(*hz * 10.0, 'g', 15), INT16_MIN, INT16_MAX, tenths);
            // The message is made anew from the cell's text, as the one from ParseWhole would
            // speak of the tenths, a number the user never typed.
            if (!error.isEmpty()) return OutOfRange(v);
            // One past the last list position marks the own tone, whose frequency is in
            // Define_CTCSS. That field serves both the decode and the encode tone, so a channel
            // has a single own tone and the cell read last sets it. A change to the length of the
            // tone list moves this mark.
            r.*ctcss = int16_t(tones.size());
            r.Define_CTCSS = int16_t(tenths);
        }
    } else if (v.at(0) == u'D') {
        r.*type = 2;
        bool ok = false;
        const int code = v.mid(1, 3).toInt(&ok, 8);
        // Three octal digits reach 511 at most, so 512 is free to flag the inverted code: "D023N"
        // stores 19 and "D023I" stores 531.
        if (ok) r.*dcs = int16_t(code + (v.endsWith(u'I') ? 512 : 0));
    }
    return {};
}

// A frequency the radio cannot tune is refused, as the channel editor refuses it.
QString outsideBands(const ImportCell& c, bool receive) {
    // Both texts take the same two arguments, the refused cell and the ranges allowed for that
    // direction, so the user sees what would be accepted.
    return (receive ? ProgramText(3055) : ProgramText(3056))
        .arg(c.value, BandRangesText(receive, c.buffers.bands));
}

// The NXDN contact: by its "name,remarks" text while it is in use, so that it follows the
// contact when the NXDN contacts come back packed; a number (a contact not in use, or a file
// of an earlier version) stands as the position it gives.
ListColumn nxdnContact() {
    return {-1,
            Fixed(u"NxdnIdNum"_s),
            [](const RowSource& s) {
                const QString label = GetNxdnContactLabel(s.cp, ch(s).NxdnIdNum);
                // An empty label means the position names no contact in use. The bare number is
                // then written, and the import reads it back as a position.
                return label.isEmpty() ? Dec(ch(s).NxdnIdNum) : label;
            },
            {},
            {},
            [](ImportCell& c) {
                // Cleared first so that a cell holding a number leaves no name behind that could
                // later override the position stored below.
                refs(c).nxdnContact.clear();
                if (!c.value.isEmpty() && !ImportNumber(c.value)) {
                    // Position 0 stands in until the kept name is matched against the contacts.
                    ch(c).NxdnIdNum = 0;
                    refs(c).nxdnContact = c.value;
                    return QString();
                }
                // An empty cell comes here too and ends as position 0.
                return StoreNumberOr(ch(c).NxdnIdNum, c.value, int16_t(0));
            }};
}

// Ids of the contact's call-type and ID columns: the import reads them beside the contact
// name, outside the numbering of the other columns.
constexpr int CallTypeColumnId = 100;
constexpr int ContactIdColumnId = 101;

} // namespace

// Builds the layout of the channel list: each entry pairs a header with the closure that writes
// the cell and, where the column is read, the one that stores it. A storing closure returns an
// empty text when the cell was taken and the message for the user when it was refused.
ListLayout ChannelLayout() {
    using C = ChannelData;
    // Some cells build on others of the same row. The transmit frequency is measured against
    // RX_Fre, and the slot mode overwrites fields that have columns of their own, so moving a
    // column can change what an import yields.
    std::vector<ListColumn> cols = {
        {-1, Other(10000), [](const RowSource& s) { return Dec(s.index + 1); }},
        Stored({-1, Other(20001), [](const RowSource& s) { return ch(s).Name.text(); }},
               [](ImportCell& c) {
                   // A name column marks the channel in use, an empty name too.
                   ch(c).Name.set(c.value);
                   ch(c).Valid = 1;
                   return QString();
               }),
        Stored({-1, Other(20010), [](const RowSource& s) { return FormatFre5Dec(ch(s).RX_Fre); }},
               [](ImportCell& c) {
                   // Works on a copy that starts with the present value, so an empty cell keeps
                   // the frequency and one outside the bands never reaches the record.
                   double rx = ch(c).RX_Fre;
                   const QString error = StoreNumber(rx, c.value, EmptyCell::Keeps);
                   if (!error.isEmpty()) return error;
                   // An empty cell skips the band test, as it brings no new frequency to judge.
                   if (!c.value.isEmpty() && !IsFreInBand(rx, true, c.buffers.bands))
                       return outsideBands(c, true);
                   ch(c).RX_Fre = rx;
                   return QString();
               }),
        Stored({-1, Other(10002),
                [](const RowSource& s) {
                    // The transmit frequency is worked out from the receive frequency, the
                    // direction and the offset, the same three values the import below deals with.
                    return GetTxFreTextByDup(ch(s).RX_Fre, ch(s).Dup, ch(s).Offset_Fre);
                }},
               [](ImportCell& c) {
                   // The transmit frequency against the receive frequency the record holds now.
                   double tx = 0.0;
                   C& r = ch(c);
                   // An empty cell keeps the direction and the offset, not the transmit frequency
                   // itself, so the old shift then applies to a receive frequency that was changed
                   // by its own cell.
                   if (c.value.isEmpty()) return QString();
                   const QString error = StoreNumber(tx, c.value, EmptyCell::Keeps);
                   if (!error.isEmpty()) return error;
                   // Checked before Dup and Offset_Fre are written, since the two only make sense
                   // together and a refused cell must not change one of them.
                   if (!IsFreInBand(tx, false, c.buffers.bands)) return outsideBands(c, false);
                   // Dup is 1 for transmitting above the receive frequency, 2 for below and 0 for
                   // the same; the offset is always the positive distance. Receive 439.5 with
                   // transmit 431.9 gives Dup 2 and offset 7.6.
                   r.Dup = tx > r.RX_Fre ? 1 : tx < r.RX_Fre ? 2 : 0;
                   // On equal frequencies the offset field takes the receive frequency itself, not
                   // 0.
                   r.Offset_Fre = tx > r.RX_Fre   ? tx - r.RX_Fre
                                  : tx < r.RX_Fre ? r.RX_Fre - tx
                                                  : r.RX_Fre;
                   return QString();
               }),
        coded(20020, ChannelTypeCaptions, &C::Type, 1),
        coded(20021, PowerCaptions, &C::Power),
        coded(20022, BandwidthCaptions, &C::WN),
        Stored(
            {-1, Other(20023),
             [](const RowSource& s) {
                 // Define_CTCSS goes along because the own-tone mark set by storeTone is no
                 // position in the tone list and has no frequency there.
                 const C& c = ch(s);
                 return ToneText(s.texts, c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
             }},
            [](ImportCell& c) { return storeTone(c, &C::Dec_Type, &C::Dec_CTCSS, &C::Dec_DCS); }),
        Stored(
            {-1, Other(20024),
             [](const RowSource& s) {
                 const C& c = ch(s);
                 return ToneText(s.texts, c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
             }},
            [](ImportCell& c) { return storeTone(c, &C::Enc_Type, &C::Enc_CTCSS, &C::Enc_DCS); }),
        Stored({-1, Other(20025),
                [](const RowSource& s) { return GetContactName(s.cp, ch(s).Call_ID); }},
               [](ImportCell& c) {
                   // The name, call type and ID cells together fill one kept contact reference.
                   // Call_ID itself is not set by any of the three.
                   refs(c).contact.name = c.value;
                   return QString();
               }),
        Stored(
            {CallTypeColumnId, Joined(Other(20025), Other(20521)),
             [](const RowSource& s) { return ContactCallTypeText(s.texts, s.cp, ch(s).Call_ID); }},
            [](ImportCell& c) {
                // An unknown caption gives -1, so that it is not taken for the call type with code
                // 0.
                refs(c).contact.callType = CaptionValue(c.texts, c.value, CallTypeCaptions, -1);
                return QString();
            }),
        Stored({ContactIdColumnId, Joined(Other(20025), Other(20510)),
                [](const RowSource& s) { return Dec(GetContactId(s.cp, ch(s).Call_ID)); },
                SameNameColumn()},
               [](ImportCell& c) {
                   // A cell that is no number leaves the contact to be found by name alone.
                   if (!ImportNumber(c.value)) return QString();
                   return StoreNumber(refs(c).contact.id, c.value, EmptyCell::Keeps);
               }),
        kept(
            Other(20026), [](const RowSource& s) { return GetRadioIdName(s.cp, ch(s).Own_ID); },
            &KeptChannelRefs::radioId),
        Stored({-1, Joined(Other(20027), Other(20081), u"/"_s),
                [](const RowSource& s) {
                    return GetListValueText(s.texts, ListKind::Channels, 11, ch(s).RepLock,
                                            ch(s).Type);
                }},
               [](ImportCell& c) {
                   // A code can have two captions, as the export hands the channel type over along
                   // with the value. The import accepts either wording whatever the type: 20066
                   // and 20083 both store 1, 20067 and 20084 both store 2, and any other text
                   // stores 0.
                   ch(c).RepLock = int16_t(CaptionCode(
                       c.texts, c.value,
                       {{20066, 1}, {20083, 1}, {20067, 2}, {20084, 2}, {20088, 3}}, 0));
                   return QString();
               }),
        coded(20028, SquelchCaptions, &C::SQLCON),
        coded(20029, SignallingCaptions, &C::RPGA),
        plusOne(20030, &C::DTMFCode),
        plusOne(20031, &C::RPGRCODE_2T),
        plusOne(20032, &C::RPGRCODE_5T),
        coded(20033, PttIdCaptions, &C::Ptt_ID),
        decimalOr0(Other(20034), &C::CC),
        Stored({-1, Other(20035),
                [](const RowSource& s) {
                    return GetListValueText(s.texts, ListKind::Channels, 19, ch(s).Slot);
                }},
               [](ImportCell& c) {
                   // The field counts from 0, so "2" is stored as 1. The comparison is exact: an
                   // empty cell or any other text gives 0, the first slot.
                   ch(c).Slot = c.value == u"2"_s ? 1 : 0;
                   return QString();
               }),
        kept(
            Other(20036),
            [](const RowSource& s) { return ScanListName(s.texts, s.cp, ch(s).ScanList); },
            &KeptChannelRefs::scanList),
        kept(
            Other(20037),
            [](const RowSource& s) { return GroupListName(s.texts, s.cp, ch(s).GroupID); },
            &KeptChannelRefs::groupList),
        onOff(20040, &C::OVIE),
        onOff(20041, &C::Invert),
        onOff(20042, &C::TDMA),
        onOff(20043, &C::TRUNK),
        coded(20039, EmergencyCaptions, &C::EMG_Kind),
        Stored({-1, Other(20045),
                [](const RowSource& s) {
                    return GetListValueText(s.texts, ListKind::Channels, 27, ch(s).EMG_Key);
                }},
               [](ImportCell& c) {
                   // The key's number; any other text (the "off" text among them) is no key.
                   return StoreNumberOr(ch(c).EMG_Key, c.value, int16_t(0));
               }),
        onOff(20046, &C::OacsuSet),
        onOff(20047, &C::TalkAround),
        onOff(20048, &C::Alone),
        Stored({-1, Other(20002),
                [](const RowSource& s) { return Pattern(ch(s).Define_CTCSS / 10.0, 1); }},
               [](ImportCell& c) {
                   // A cell that is no tone is the built-in template's own tone.
                   const std::optional<double> hz = ImportNumber(c.value);
                   if (!hz) {
                       ch(c).Define_CTCSS = BuiltInDefineCtcss;
                       return QString();
                   }
                   int64_t tenths = 0;
                   // Converted to tenths as in storeTone, with the same rounding through 15
                   // digits. The 16-bit limit makes 3276.7 the highest tone that fits.
                   const QString error = ParseWhole(QString::number(*hz * 10.0, 'g', 15), INT16_MIN,
                                                    INT16_MAX, tenths);
                   if (!error.isEmpty()) return OutOfRange(c.value);
                   ch(c).Define_CTCSS = int16_t(tenths);
                   return QString();
               }),
        decimal(Other(20150), &C::R2ToneDecGroup, EmptyCell::Fails),
        onOff(20049, &C::link_measure),
        onOff(19900, &C::simplex),
        onOff(20044, &C::BS_Mode),
        coded(20151, AprsReportCaptions, &C::AprsUpDate),
        Stored({-1, Other(20152),
                [](const RowSource& s) {
                    return CaptionText(s.texts, DigitalAprsReportCaptions, ch(s).DigiAprsUpDate, 0);
                }},
               [](ImportCell& c) {
                   // The reports of the analog column read as the one digital report too.
                   ch(c).DigiAprsUpDate = uint8_t(
                       CaptionCode(c.texts, c.value, {{29981, 1}, {29982, 1}, {29985, 1}}, 0));
                   return QString();
               }),
        coded(20153, AprsKindCaptions, &C::AprsUpKind),
        Stored({-1, Other(20154), [](const RowSource& s) { return Dec(ch(s).DigiAprsUpNum + 1); }},
               [](ImportCell& c) {
                   // 1 to 8 in the file; any other text is the first.
                   ch(c).DigiAprsUpNum = 0;
                   const std::optional<double> v = ImportNumber(c.value);
                   // The limits are tested before the rounding, so the stored value stays within 0
                   // to 7: "3" gives 2, while 8.4 is refused and leaves the 0 set above.
                   if (v && *v >= 1.0 && *v <= 8.0)
                       ch(c).DigiAprsUpNum = uint8_t(RoundHalfEven(*v - 1.0));
                   return QString();
               }),
        Stored({-1, Other(20012),
                [](const RowSource& s) {
                    // Multiplied as an int, so the product cannot wrap before the test. A field of
                    // 3276 gives 32760 and is written; 3277 gives 32770, past the 16-bit range,
                    // and the row fails with a message.
                    const int v = ch(s).Offset_Fre_Ex * 10;
                    if (v < std::numeric_limits<int16_t>::min() ||
                        v > std::numeric_limits<int16_t>::max())
                        throw RowError(ProgramText(3059).toStdString());
                    return GetTextMul10(ch(s).Offset_Fre_Ex);
                }},
               [](ImportCell& c) {
                   // The file gives ten times the field; beyond +-1250, or no number, is
                   // no offset.
                   ch(c).Offset_Fre_Ex = 0;
                   const std::optional<double> v = ImportNumber(c.value);
                   // The limit applies to the tenth: 12500 stores 1250, but 12510 would be 1251
                   // and leaves 0. A cell that is no multiple of ten is rounded, so 26 stores 3
                   // and comes back as 30.
                   if (v && *v / 10.0 >= -1250.0 && *v / 10.0 <= 1250.0)
                       ch(c).Offset_Fre_Ex = int16_t(RoundHalfEven(*v / 10.0));
                   return QString();
               }),
        onOff(19901, &C::Response),
        decimal(Other(20156), &C::roam_forbid, EmptyCell::Fails),
        Stored(decimal(Other(20157), &C::set_tdma_item_en, EmptyCell::Fails),
               [](ImportCell& c) {
                   // The slot mode also decides the simplex and TDMA fields.
                   C& r = ch(c);
                   // A refused cell returns here, before simplex and TDMA are derived, so these
                   // two never follow a mode that was not accepted.
                   const QString error = StoreNumber(r.set_tdma_item_en, c.value, EmptyCell::Fails);
                   if (!error.isEmpty()) return error;
                   // Indexed by the mode, read in pairs of simplex and TDMA: mode 0 gives 1 and 0,
                   // mode 1 gives 0 and 0, mode 2 gives 1 and 1, mode 3 gives 1 and 2.
                   static constexpr uint8_t simplex[] = {1, 0, 1, 1};
                   static constexpr int16_t tdma[] = {0, 0, 1, 2};
                   // The tables have four entries. A higher mode is stored all the same but leaves
                   // simplex and TDMA as they were.
                   if (r.set_tdma_item_en <= 3) {
                       // Both fields also have on/off columns above; whichever cell is read last
                       // decides the value.
                       r.simplex = simplex[r.set_tdma_item_en];
                       r.TDMA = tdma[r.set_tdma_item_en];
                   }
                   return QString();
               }),
        decimal(Other(19902), &C::rec_only, EmptyCell::Fails),
        decimal(Other(20162), &C::R5toneBot, EmptyCell::Fails),
        decimal(Other(20163), &C::R5ToneEot, EmptyCell::Fails),
        decimal(Other(19903), &C::auto_scan, EmptyCell::Fails),
        decimal(Other(19904), &C::ana_aprs_mute, EmptyCell::Fails),
        decimalOr0(Other(19905), &C::SctTxTalkAliasEn),
        decimalOr0(u"AnaAprsTxPath", &C::AnaAprsTxPath),
        decimalOr0(u"ARC4", &C::Arc4EmgCode),
        decimalOr0(u"ex_emg_kind", &C::ex_emg_kind),
        decimalOr0(u"Rpga_Mdc", &C::Rpga_Mdc),
        decimalOr0(u"DisturEn", &C::DisturEn),
        decimalOr0(u"DisturFreq", &C::DisturFreq),
        decimalOr0(u"dmr_crc_ignore", &C::dmr_crc_ignore),
        decimalOr0(u"compand", &C::compand),
        decimalOr0(u"tx_talkalaes", &C::tx_talkalaes),
        decimalOr0(u"dup_call", &C::dup_call),
        decimalOr0(u"tx_int", &C::tx_int),
        decimalOr0(u"BtRxState", &C::BtRxState),
        decimalOr0(u"idle_tx", &C::idle_tx),
        decimalOr0(u"nxdn_wn", &C::nxdn_wn),
        decimalOr0(u"NxdnRpga", &C::NxdnRpga),
        decimalOr0(u"nxdnSqCon", &C::nxdnSqCon),
        decimalOr0(u"NxdnTxBusy", &C::NxdnTxBusy),
        decimalOr0(u"NxDnPttId", &C::NxDnPttId),
        decimalOr0(u"EnRan", &C::EnRan),
        decimalOr0(u"DeRan", &C::DeRan),
        decimalOr0(u"NxdnEncry", &C::NxdnEncry),
        decimalOr0(u"NxdnGroupId", &C::NxdnGroupId),
        nxdnContact(),
        decimalOr0(u"NxdnStateNum", &C::NxdnStateNum),
        decimalOr0(u"txcc", &C::TXCC),
    };
    ListLayout layout = Layout(ListKind::Channels, std::move(cols));
    // Rows count as in use by the record's Valid field, the one the name column sets to 1 on
    // import.
    layout.inUse = ValidAbove0(&Codeplug::ChannelData);
    return layout;
}

} // namespace hrx::columns
