/*
 * Keeps the one in-memory channel template, turns it into the fixed-size form of "Default.ini" and
 * back, and makes list channels from it. One table of field entries drives both directions, so
 * writing and reading walk the same fields in the same order. Loading fills the template from the
 * file or falls back to the built-in values; saving writes the per-user copy. Channels made from
 * it are whole copies whose number, name, TXCC and Valid are then overwritten, so the template has
 * to be loaded or initialised before the first copy.
 */
#include "defaultchannel.h"

#include "codeplug.h"
#include "core/lists/defaultnames.h"
#include "core/lists/gridheaders.h"
#include "core/lists/views.h"
#include "core/services/language.h"
#include "core/services/paths.h"
#include "core/services/regularfile.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"
#include "programstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// How one field type is put into the file form and taken out of it.
template <class T> struct FieldCodec;

// The declared type of a member alone decides how many bytes it takes in the file, so changing
// that type in ChannelData moves every field behind it.
template <class T>
requires std::is_integral_v<T>
struct FieldCodec<T> {
    static constexpr int Size = sizeof(T);
    static void put(char* p, T v) { qToLittleEndian(v, p); }
    static void get(const char* p, T& v) { v = qFromLittleEndian<T>(p); }
};

// A double travels as its 64-bit pattern in little-endian order: the value read back is bit for
// bit the one written, whatever the byte order of the host.
template <> struct FieldCodec<double> {
    static constexpr int Size = 8;
    static void put(char* p, double v) { qToLittleEndian(std::bit_cast<quint64>(v), p); }
    static void get(const char* p, double& v) {
        v = std::bit_cast<double>(qFromLittleEndian<quint64>(p));
    }
};

// The template file is the program's own, kept in the code page the shell chose.
template <int N> struct FieldCodec<FixedText<N>> {
    static constexpr int Size = N;
    // All N characters as they are stored (blanks and NULs included), one byte each.
    static void put(char* p, const FixedText<N>& v) {
        // The encoded text may be longer or shorter than N bytes. It is padded with blanks or cut
        // to exactly N, because memcpy below reads N bytes: with N = 16, a name encoded to 20
        // bytes keeps its first 16.
        QByteArray bytes = EncodeCodePage(v.raw(), SystemCodePageName());
        bytes = bytes.leftJustified(N, ' ', true);
        std::memcpy(p, bytes.constData(), N);
    }
    // The field has no terminator in the file, so the length N is passed explicitly and NULs
    // inside the field reach the decoder too.
    static void get(const char* p, FixedText<N>& v) {
        v.set(DecodeCodePage(QByteArray(p, N), SystemCodePageName()));
    }
};

// Single bytes have no byte order, so the array is copied as it stands.
template <std::size_t N> struct FieldCodec<std::array<uint8_t, N>> {
    static constexpr int Size = int(N);
    static void put(char* p, const std::array<uint8_t, N>& v) { std::memcpy(p, v.data(), N); }
    static void get(const char* p, std::array<uint8_t, N>& v) { std::memcpy(v.data(), p, N); }
};

// One field of the file form with its type erased: the bytes it takes and two plain function
// pointers that move it. That lets fields of different types share one constexpr array.
struct IniField {
    int size;
    void (*put)(const ChannelData&, char*);
    void (*get)(ChannelData&, const char*);
};

// The member pointer is a template argument, so the two lambdas capture nothing and convert to the
// plain function pointers of IniField. A member whose type has no FieldCodec does not compile.
template <auto Member> constexpr IniField Field() {
    using T = std::remove_cvref_t<decltype(std::declval<ChannelData&>().*Member)>;
    return {FieldCodec<T>::Size,
            [](const ChannelData& c, char* p) { FieldCodec<T>::put(p, c.*Member); },
            [](ChannelData& c, const char* p) { FieldCodec<T>::get(p, c.*Member); }};
}

// The file form of "Default.ini", field after field from offset 0.
constexpr auto DefaultIniLayout = std::to_array<IniField>({
    Field<&ChannelData::ID>(),         // 0x00
    Field<&ChannelData::Valid>(),      // 0x02
    Field<&ChannelData::RX_Fre>(),     // 0x04
    Field<&ChannelData::Dup>(),        // 0x0C
    Field<&ChannelData::Offset_Fre>(), // 0x0E
    Field<&ChannelData::Type>(),       // 0x16
    Field<&ChannelData::Power>(),
    Field<&ChannelData::WN>(),
    Field<&ChannelData::Invert>(),
    Field<&ChannelData::OVIE>(),
    Field<&ChannelData::OacsuSet>(),
    Field<&ChannelData::TalkAround>(),
    Field<&ChannelData::Dec_Type>(),
    Field<&ChannelData::Dec_CTCSS>(),
    Field<&ChannelData::Dec_DCS>(),
    Field<&ChannelData::Enc_Type>(),
    Field<&ChannelData::Enc_CTCSS>(),
    Field<&ChannelData::Enc_DCS>(),
    Field<&ChannelData::Define_CTCSS>(),
    Field<&ChannelData::Call_ID>(), // 0x32
    Field<&ChannelData::Own_ID>(),  // 0x36
    Field<&ChannelData::Ptt_ID>(),
    Field<&ChannelData::RepLock>(),
    Field<&ChannelData::SQLCON>(),
    Field<&ChannelData::ScanList>(),
    Field<&ChannelData::GroupID>(),
    Field<&ChannelData::RPGA>(),
    Field<&ChannelData::RPGRCODE_2T>(),
    Field<&ChannelData::RPGRCODE_5T>(),
    Field<&ChannelData::DTMFCode>(),
    Field<&ChannelData::CC>(),
    Field<&ChannelData::Slot>(),
    Field<&ChannelData::TDMA>(),
    Field<&ChannelData::TRUNK>(),
    Field<&ChannelData::BS_Mode>(),
    Field<&ChannelData::EMG_Key>(),
    Field<&ChannelData::Alone>(),
    Field<&ChannelData::Reserved_EMG_Code>(),
    Field<&ChannelData::EMG_Kind>(),
    Field<&ChannelData::Name>(),           // 0x5C
    Field<&ChannelData::Call_ID_Index>(),  // 0x6C
    Field<&ChannelData::GroupID_Index>(),  // 0x70
    Field<&ChannelData::R2ToneDecGroup>(), // 0x72
    Field<&ChannelData::link_measure>(),   // 0x74
    Field<&ChannelData::simplex>(),
    Field<&ChannelData::AprsUpKind>(),
    Field<&ChannelData::AprsUpDate>(),
    Field<&ChannelData::DigiAprsUpDate>(),
    Field<&ChannelData::DigiAprsUpNum>(),
    Field<&ChannelData::Offset_Fre_Ex>(), // 0x7A
    Field<&ChannelData::CurRoamZone>(),   // 0x7C
    Field<&ChannelData::Response>(),
    Field<&ChannelData::roam_forbid>(),
    Field<&ChannelData::set_tdma_item_en>(),
    Field<&ChannelData::NormalEmgCode>(),
    Field<&ChannelData::mul_emg>(),
    Field<&ChannelData::random_emg>(),
    Field<&ChannelData::sms_rec>(),
    Field<&ChannelData::rec_only>(),
    Field<&ChannelData::R5toneBot>(),
    Field<&ChannelData::R5ToneEot>(),
    Field<&ChannelData::auto_scan>(),
    Field<&ChannelData::ana_aprs_mute>(),
    Field<&ChannelData::SctTxTalkAliasEn>(),
    Field<&ChannelData::dif_slot>(),
    Field<&ChannelData::AnaAprsTxPath>(),
    Field<&ChannelData::Arc4EmgCode>(),
    Field<&ChannelData::ex_emg_kind>(),
    Field<&ChannelData::Rpga_Mdc>(),
    Field<&ChannelData::DisturEn>(),
    Field<&ChannelData::DisturFreq>(),
    Field<&ChannelData::dmr_crc_ignore>(),
    Field<&ChannelData::compand>(),      // 0x92
    Field<&ChannelData::tx_talkalaes>(), // 0x94
    Field<&ChannelData::dup_call>(),     // 0x96
    Field<&ChannelData::tx_int>(),       // 0x98
    Field<&ChannelData::BtRxState>(),    // 0x99
    Field<&ChannelData::idle_tx>(),      // 0x9A
    Field<&ChannelData::nxdn_wn>(),      // 0x9C
    Field<&ChannelData::NxdnRpga>(),
    Field<&ChannelData::nxdnSqCon>(),
    Field<&ChannelData::NxdnTxBusy>(),
    Field<&ChannelData::NxDnPttId>(),
    Field<&ChannelData::EnRan>(),
    Field<&ChannelData::DeRan>(),
    Field<&ChannelData::NxdnEncry>(),
    Field<&ChannelData::NxdnGroupId>(),
    Field<&ChannelData::NxdnIdNum>(),    // 0xA5
    Field<&ChannelData::NxdnStateNum>(), // 0xA7
    Field<&ChannelData::TXCC>(),         // 0xA8
    Field<&ChannelData::ScanList2>(),    // 0xAA
});

constexpr int LayoutSize() {
    int size = 0;
    for (const IniField& f : DefaultIniLayout)
        size += f.size;
    return size;
}
// A field added, dropped or resized in the table stops the build here. The check covers the sum
// and not the order, so compare the offsets noted beside the entries when moving any.
static_assert(LayoutSize() == DefaultIniSize);

// Only saving uses this path; loading asks ProgramFile for the file instead.
QString DefaultIniPath() {
    return QDir(UserDir()).filePath(u"Default.ini"_s);
}

} // namespace

// Built on the first call, so it does not depend on the order in which globals are set up. Callers
// get the shared object itself: a write through the reference changes every channel made
// afterwards.
ChannelData& DefaultChannel() {
    static ChannelData channel;
    return channel;
}

QByteArray DefaultChannelToBytes(const ChannelData& channel) {
    QByteArray bytes(DefaultIniSize, '\0');
    char* p = bytes.data();
    // Each put writes exactly its own size, and the sizes add up to DefaultIniSize, so p ends at
    // the end of the buffer.
    for (const IniField& f : DefaultIniLayout) {
        f.put(channel, p);
        p += f.size;
    }
    return bytes;
}

ChannelData DefaultChannelFromBytes(const QByteArray& bytes) {
    // Cut or filled up, the form has exactly 178 bytes before the loop reads it: 100 bytes get 78
    // zeros appended, a longer form loses its tail.
    QByteArray full = bytes.left(DefaultIniSize);
    full.append(DefaultIniSize - full.size(), '\0');
    // Value-initialised, so that a member the table does not name still has a defined value.
    ChannelData channel{};
    const char* p = full.constData();
    for (const IniField& f : DefaultIniLayout) {
        f.get(channel, p);
        p += f.size;
    }
    return channel;
}

void LoadDefaultChannel(const BandLimits& band) {
    QFile file;
    // Only the record's bytes are read: a longer file costs no more. A pipe or a device in the
    // file's place reads as no file.
    if (OpenRegularFile(file, ProgramFile(u"Default.ini"_s), std::numeric_limits<qint64>::max())) {
        // A file that ends early is no error: read returns the bytes there are, and the missing
        // fields become zero.
        const QByteArray bytes = file.read(DefaultIniSize);
        if (file.error() == QFileDevice::NoError) {
            DefaultChannel() = DefaultChannelFromBytes(bytes);
            return;
        }
    }
    // Reached when the file did not open as well as when reading it failed; the template has not
    // been touched until then.
    InitDefaultChannel(band);
}

bool SaveDefaultChannel() {
    const QString path = DefaultIniPath();
    // mkpath also succeeds when the folder is already there; it has to exist before the file can
    // be written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return SaveWholeFile(path, DefaultChannelToBytes(DefaultChannel()));
}

// Call_ID_Index and GroupID_Index are among the fields left as the caller had them, so a record
// that must start from zeros has to be zeroed first, as InitDefaultChannel does.
void InitChannelRecord(ChannelData& c) {
    c.Type = 1;
    c.Power = 2;
    c.WN = 0;
    c.Invert = 0;
    c.OVIE = 0;
    c.OacsuSet = 0;
    c.TalkAround = 0;
    c.Dec_Type = 0;
    c.Dec_CTCSS = 0;
    c.Dec_DCS = 17;
    c.Enc_Type = 0;
    c.Enc_CTCSS = 0;
    c.Enc_DCS = 17;
    c.Define_CTCSS = BuiltInDefineCtcss;
    c.Call_ID = 0;
    c.Own_ID = 0;
    c.Ptt_ID = 0;
    c.RepLock = 0;
    c.SQLCON = 0;
    c.ScanList = 255;
    c.ScanList2.fill(255);
    c.GroupID = 0;
    c.RPGA = 0;
    c.RPGRCODE_2T = 0;
    c.RPGRCODE_5T = 0;
    c.DTMFCode = 0;
    c.CC = 1;
    c.TXCC = 1;
    c.Slot = 0;
    c.TDMA = 0;
    c.TRUNK = 0;
    c.BS_Mode = 0;
    c.EMG_Key = 0;
    c.Alone = 0;
    c.EMG_Kind = 0;
    c.link_measure = 0;
    c.simplex = 0;
    c.AprsUpKind = 0;
    c.AprsUpDate = 0;
    c.DigiAprsUpDate = 0;
    c.DigiAprsUpNum = 0;
    c.Offset_Fre_Ex = 0;
    c.CurRoamZone = 0;
    c.Response = 0;
}

void InitDefaultChannel(const BandLimits& band) {
    // Built in a zeroed local record and assigned whole at the end, so nothing of an earlier
    // template survives.
    ChannelData c{};
    c.RX_Fre = BandRxMidpoint(band, 0);
    c.Dup = 0;
    c.Offset_Fre = 0.0;
    c.Name.set(u"Channel 1"_s);
    InitChannelRecord(c);
    c.Valid = 1;
    DefaultChannel() = c;
}

void SetChannelFromDefault(Codeplug& cp, int n, double rxFre, int dup, double offsetFre) {
    // n counts from 1. A number off the list changes nothing, and the caller is not told.
    if (n < 1 || n > cp.ChannelData.size()) return;
    ChannelData& c = cp.ChannelData[n - 1];
    // Replaces the whole record, contact and group indices included, so everything that differs
    // from the template has to be written after this.
    c = DefaultChannel();
    c.ID = int16_t(n);
    c.RX_Fre = rxFre;
    c.Dup = int16_t(dup);
    c.Offset_Fre = offsetFre;
    // A template read from "Default.ini" may hold any transmit colour code; channels made
    // from it start at 1 all the same.
    c.TXCC = 1;
    c.Name.set(u"Channel "_s + GetViewRowNoText(ViewNumber(View::Channels), n, 0));
    c.Valid = 1;
}

// Only reads the codeplug and writes to the caller's record. The frequency and offset stay those
// of the template, unlike in SetChannelFromDefault.
void NewChannelFromDefault(const Codeplug& cp, ChannelData& channel, int n) {
    channel = DefaultChannel();
    channel.ID = int16_t(n);
    channel.Valid = 0;
    channel.TXCC = 1; // as in SetChannelFromDefault
    // The record being named sits at position n - 1; that is the one the name test skips.
    QString name = DefaultChannel().Name.text();
    GetNewItemName(cp, ViewNumber(View::Channels), name, n - 1, 16, SystemCodePageName());
    // The NUL ends the text inside the fixed field; a name that fills the field loses it to the
    // cut.
    channel.Name.set(name + QChar(u'\0'));
}

} // namespace hrx
