/*
 * Writes the codec's channel log, line marks and data bytes as one text file. ExportAutoTest puts
 * the chosen flags into the shared CodecState, clears the data, lets SetAllCommData run and then
 * has WriteAutoTestFile turn the state into text in memory, which is saved in one go.
 * AutoTestSession switches two flags of the same state for as long as it lives.
 */
#include "autotestfile.h"

#include "core/services/cellformat.h"

#include "codec/dispatch.h"
#include "core/records/codeplug.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace hrx {

const QStringList& AutoTestBoxCaptions() {
    static const QStringList captions = {
        u"信道"_s,   u"个呼"_s,         u"区域"_s,     u"扫描"_s,   u"整机功能"_s,
        u"联系人"_s, u"DTMF"_s,         u"2Tone"_s,    u"5Tone"_s,  u"紧急报警"_s,
        u"通讯簿"_s, u"清空通话记录"_s, u"预制短信"_s, u"收音机"_s, u"清空录音,清空其它短信"_s,
        u"一键通"_s, u"组呼列表"_s,     u"加密代码"_s};
    return captions;
}

AutoTestSession::AutoTestSession(CodecState& st) : st_(st) {
    st_.AutoTestOpen = true;
    st_.NormalMarking = false;
}

// Sets fixed values and does not restore earlier ones, so sessions on the same state must not be
// nested. The state has to outlive the session.
AutoTestSession::~AutoTestSession() {
    st_.NormalMarking = true;
    st_.AutoTestOpen = false;
}

QStringList TestLogFields(const TestChannelEntry& entry) {
    const ChannelData& c = entry.channel;
    const std::pair<QString, QString> fields[TestLogFieldCount] = {
        {u"显示信道ID"_s, QString::number(c.ID + entry.displayOffset)},
        {u"通信信道ID"_s, QString::number(c.ID + entry.radioOffset)},
        {u"接收频率"_s, FormatFre5Dec(c.RX_Fre)},
        {u"发射频率"_s, GetTxFreText(c)},
        {u"解码"_s, GetToneText(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS)},
        {u"编码"_s, GetToneText(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS)},
        {u"功率"_s, PowerText(c.Power)},
        {u"宽窄带"_s, BandwidthText(c.WN)},
        {u"可选信令"_s, GetCodeNameText(c.RPGA)},
        {u"信道类型"_s, ChannelTypeText(c.Type)},
    };
    QStringList out;
    for (const auto& [label, text] : fields)
        out << label + u'|' + text;
    return out;
}

bool WriteAutoTestFile(QIODevice& out, const CodecState& st) {
    const QByteArray codePage = SystemCodePageName();
    // The 10 repeats the number of fields TestLogFields lists, so the two must change together:
    // three entries give "3,10" and then 30 quoted lines.
    QByteArray buf = QByteArray::number(qsizetype(st.TestChannelLog.size())) + ",10\r\n";
    for (const TestChannelEntry& entry : st.TestChannelLog)
        for (const QString& field : TestLogFields(entry))
            buf += '"' + EncodeCodePage(field, codePage) + "\"\r\n";

    if (out.write(buf) != buf.size()) return false;

    // Some 93 million lines, nearly all of them "0": runs of zeros go out as whole blocks of
    // zero lines, the rest through the table of the 256 value lines.
    static const auto lines = [] {
        std::array<QByteArray, 256> t;
        for (int v = 0; v < 256; ++v)
            t[size_t(v)] = QByteArray::number(v) + "\r\n";
        return t;
    }();
    constexpr qint64 RunLines = 1 << 16;
    static const QByteArray zeroRun = lines[0].repeated(RunLines);
    const auto writeZeros = [&](qint64 count) {
        // For 70000 lines the first pass writes 65536 and the second 4464, which is 13392 bytes at
        // 3 bytes a line. A count of 0, as between two adjacent marks, writes nothing.
        for (; count > 0; count -= RunLines) {
            const qint64 n = std::min(count, RunLines) * lines[0].size();
            if (out.write(zeroRun.constData(), n) != n) return false;
        }
        return true;
    };

    const LineMap& map = st.TestLineMap;
    uint32_t line = map.firstLine();
    while (line < map.endLine()) {
        // With line at 10 and the next mark at 14, four zero lines cover 10 to 13, a "1" stands
        // for 14, and the search goes on at 15. When no mark is left, zeros run to the end of the
        // map.
        const auto marked = map.findNext(line, 1);
        const uint32_t next = marked ? *marked : map.endLine();
        if (!writeZeros(qint64(next) - line)) return false;
        if (!marked) break;
        if (out.write(lines[1]) != lines[1].size()) return false;
        line = next + 1;
    }

    constexpr int Chunk = 1 << 16;
    const QByteArray zeros(Chunk, '\0');
    for (uint32_t a = CommDataBegin; a < CommDataEnd; a += Chunk) {
        const int n = int(std::min<uint32_t>(Chunk, CommDataEnd - a));
        const QByteArray bytes = st.CommData.bytesAt(a, n);
        // A block of zero bytes needs just as many zero lines, so it skips the byte-by-byte path.
        // The last block may be shorter than Chunk, hence n.
        if (std::memcmp(bytes.constData(), zeros.constData(), size_t(n)) == 0) {
            if (!writeZeros(n)) return false;
            continue;
        }
        buf.clear();
        for (const char b : bytes)
            buf += lines[uint8_t(b)];
        if (out.write(buf) != buf.size()) return false;
    }
    return true;
}

bool ExportAutoTest(Codeplug& cp, CodecState& st,
                    const std::array<int16_t, AutoTestBoxCount>& boxes, const QString& path) {
    // An empty path ends the export before the state is touched, and without a message.
    if (path.isEmpty()) return false;
    for (int k = 0; k < AutoTestBoxCount; ++k)
        st.AutoTestFlags[size_t(k)] = boxes[size_t(k)];
    st.CommObj.RxContacts = 0;
    st.CommObj.OtherData = 1;
    ClearCommData(st);
    if (!SetAllCommData(cp, st)) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The order matters: the target path is touched only once the whole text stands in memory, so
    // a failed write never reaches SaveWholeFile.
    if (!buffer.open(QIODevice::WriteOnly) || !WriteAutoTestFile(buffer, st) ||
        !SaveWholeFile(path, bytes)) {
        Report(ProgramText(2356));
        return false;
    }
    return true;
}

} // namespace hrx
