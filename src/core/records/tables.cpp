#include "tables.h"

#include "core/services/inifile.h"
#include "core/services/paths.h"
#include "core/services/regularfile.h"
#include "core/services/textcodec.h"
#include "fixedtext.h"

#include <QFile>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

struct BandMode {
    const char16_t* oneLine;
    const char16_t* multiLine;
};

// Indexed by band code.
constexpr std::array<BandMode, BandModeCount> BandModes{{
    {u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", u"UHF{400 - 480 MHz}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", u"UHF{400 - 480 MHz}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{430 - 440 MHz} VHF{144 - 146 MHz}", u"UHF{430 - 440 MHz}\r\nVHF{144 - 146 MHz}"},
    {u"UHF{Rx(400 - 480 MHz) Tx(430 - 440 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}",
     u"UHF Rx(400 - 480 MHz)\r\nUHF Tx(430 - 440 MHz)\r\nVHF Rx(136 - 174 MHz)\r\n"
     u"VHF Tx(144 - 146 MHz)"},
    {u"UHF{434 - 438 MHz}\r\nVHF{144 - 146 MHz}", u"UHF{434 - 438 MHz}\r\nVHF{144 - 146 MHz}"},
    {u"UHF{434 - 447 MHz}\r\nVHF{144 - 146 MHz}", u"UHF{434 - 447 MHz}\r\nVHF{144 - 146 MHz}"},
    {u"UHF{446 - 447 MHz} VHF{136 - 174 MHz}", u"UHF{446 - 447 MHz}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) VHF Tx(144 - 148 MHz)}",
     u"UHF Rx(400 - 480 MHz)\r\nUHF Tx(420 - 450 MHz)\r\nVHF Rx(136 - 174 MHz)\r\n"
     u"VHF Tx(144 - 148 MHz)"},
    {u"UHF{400 - 470 MHz} VHF{136 - 174 MHz}", u"UHF{400 - 470 MHz}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{430 - 432 MHz} VHF{144 - 146 MHz}", u"UHF{430 - 432 MHz}\r\nVHF{144 - 146 MHz}"},
    {u"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
     u"UHF Rx(400 - 480 MHz)\r\nUHF Tx(430 - 450 MHz)\r\nVHF Rx(136 - 174 MHz)\r\n"
     u"VHF Tx(144 - 148 MHz)"},
    {u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}", u"UHF{400 - 520 MHz}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{400 - 490 MHz} VHF{136 - 174 MHz}", u"UHF{400 - 490 MHz}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{Rx(400 - 480 MHz) Tx(403 - 470 MHz)} VHF{136 - 174 MHz}",
     u"UHF Rx(400 - 480 MHz)\r\nUHF Tx(403 - 470 MHz)\r\nVHF{136 - 174 MHz}"},
    {u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
     u"UHF{400 - 520 MHz}\r\nMHF{220 - 225 MHz}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{420 - 450 MHz} VHF{144 - 148 MHz}", u"UHF{420 - 450 MHz}\r\nVHF{144 - 148 MHz}"},
    {u"UHF{430 - 440 MHz} VHF{144 - 147 MHz}", u"UHF{430 - 440 MHz}\r\nVHF{144 - 147 MHz}"},
    {u"UHF{Rx(430 - 440 MHz) Tx(Off)} VHF{136 - 174 MHz}",
     u"UHF{Rx(430 - 440 MHz) Tx(Off)}\r\nVHF{136 - 174 MHz}"},
    {u"UHF{450 - 520 MHz} MHF{220 - 225 MHz} VHF{144 - 174 MHz}",
     u"UHF{450 - 520 MHz} MHF{220 - 225 MHz} VHF{144 - 174 MHz}"},
}};

// The text after `open` up to the next `close` (to the end when there is none); a null text
// when `open` is absent.
QString TextBetween(const QString& text, QStringView open, QStringView close) {
    const qsizetype start = text.indexOf(open);
    if (start < 0) return {};
    const qsizetype from = start + open.size();
    const qsizetype end = text.indexOf(close, from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

// A decimal number with "." as separator; blanks around it do not count.
bool ParseLimit(QStringView text, double& value) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok) value = v;
    return ok;
}

// The two limits of a range text "lo - hi MHz". A range that does not read as two numbers
// leaves the band unset, so it accepts no frequency instead of keeping another mode's limits.
void ParseRange(const QString& range, double& low, double& high) {
    low = BandLimitUnset;
    high = BandLimitUnset;
    const qsizetype dash = range.indexOf(u'-');
    if (dash < 0) return;
    qsizetype unit = range.indexOf(u"MHz", dash + 1);
    if (unit < 0) unit = range.size();
    double lo = 0.0;
    double hi = 0.0;
    if (!ParseLimit(QStringView(range).left(dash), lo) ||
        !ParseLimit(QStringView(range).mid(dash + 1, unit - dash - 1), hi))
        return;
    low = lo;
    high = hi;
}

// The first item of a text file as a sequential read of one item takes it: leading blanks
// and empty lines skipped, a quoted item up to its closing quote, else up to the first comma
// or line end with trailing blanks removed. False when the file holds no item.
bool FirstItem(const QString& text, QString& item) {
    qsizetype i = 0;
    while (i < text.size() &&
           (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    if (i >= text.size()) return false;
    if (text[i] == u'"') {
        const qsizetype end = text.indexOf(u'"', i + 1);
        item = end < 0 ? text.mid(i + 1) : text.mid(i + 1, end - i - 1);
        return true;
    }
    qsizetype end = i;
    while (end < text.size() && text[end] != u',' && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    item = text.mid(i, end - i);
    while (item.endsWith(u' ') || item.endsWith(u'\t'))
        item.chop(1);
    return true;
}

} // namespace

const QStringList& CTCSSList() {
    static const QStringList list{
        u"62.5"_s,  u"67.0"_s,  u"69.3"_s,  u"71.9"_s,  u"74.4"_s,  u"77.0"_s,  u"79.7"_s,
        u"82.5"_s,  u"85.4"_s,  u"88.5"_s,  u"91.5"_s,  u"94.8"_s,  u"97.4"_s,  u"100.0"_s,
        u"103.5"_s, u"107.2"_s, u"110.9"_s, u"114.8"_s, u"118.8"_s, u"123.0"_s, u"127.3"_s,
        u"131.8"_s, u"136.5"_s, u"141.3"_s, u"146.2"_s, u"151.4"_s, u"156.7"_s, u"159.8"_s,
        u"162.2"_s, u"165.5"_s, u"167.9"_s, u"171.3"_s, u"173.8"_s, u"177.3"_s, u"179.9"_s,
        u"183.5"_s, u"186.2"_s, u"189.9"_s, u"192.8"_s, u"196.6"_s, u"199.5"_s, u"203.5"_s,
        u"206.5"_s, u"210.7"_s, u"218.1"_s, u"225.7"_s, u"229.1"_s, u"233.6"_s, u"241.8"_s,
        u"250.3"_s, u"254.1"_s,
    };
    return list;
}

QString GetBandModeText(int bandCode) {
    if (bandCode < 0 || bandCode >= BandModeCount) return {};
    return QString::fromUtf16(BandModes[bandCode].oneLine);
}

QString GetBandText(int bandCode) {
    if (bandCode < 0 || bandCode >= BandModeCount) return {};
    return QString::fromUtf16(BandModes[bandCode].multiLine);
}

QString GetModelDisplayName(const QString& text) {
    const QString model = CutNull(text);
    return model == OwnModelString ? ProgramName.toString() : model;
}

QString GetVersionText(const QString& version) {
    QString text = CutNull(version);
    if (text.size() >= 2) text.insert(text.size() - 2, u'.');
    return text;
}

void GetBandLimitText(const QString& text, int band, BandLimits& p) {
    if (band < 0 || band >= BandCount) return;
    if (text.contains(u"Rx(")) {
        p.BandRxText[band] = TextBetween(text, u"Rx(", u")");
        p.BandTxText[band] = TextBetween(text, u"Tx(", u")");
        if (p.BandTxText[band] == u"Off") p.BandTxText[band] = p.BandRxText[band];
    } else {
        p.BandRxText[band] = text;
        p.BandTxText[band] = text;
    }
    ParseRange(p.BandRxText[band], p.BandRxMin[band], p.BandRxMax[band]);
    ParseRange(p.BandTxText[band], p.BandTxMin[band], p.BandTxMax[band]);
}

void ParseModelBandText(BandLimits& limits) {
    // Copied: GetBandLimitText writes the limits the text is part of.
    const QString text = limits.ModelBandText;
    struct Part {
        QStringView open;
        int band;
    };
    // In this order: UHF, MHF, VHF.
    for (const Part part : {Part{u"UHF{", 0}, Part{u"MHF{", 2}, Part{u"VHF{", 1}}) {
        if (text.contains(part.open))
            GetBandLimitText(TextBetween(text, part.open, u"}"), part.band, limits);
    }
}

BandLimits BandLimitsOf(int bandCode) {
    // The start-up band first, so that a band the code's text lacks has the limits it has in
    // a program that just started.
    BandLimits limits;
    ParseModelBandText(limits);
    limits.ModelBandText = GetBandModeText(bandCode);
    limits.CodeplugBandCode = bandCode;
    ParseModelBandText(limits);
    return limits;
}

CountryData ReadCountryDataFile(const QByteArray& codePage) {
    CountryData data;
    // A pipe or a device in the file's place reads as no file.
    const RegularFileBytes file =
        ReadRegularFile(ProgramFile(u"CountryData.ini"_s), LargestIniFileBytes);
    if (!file.check) return data;
    QString item;
    if (!FirstItem(DecodeCodePage(file.bytes, codePage), item)) return data;
    data.edition = CutNull(item);
    data.isDefaultEdition = data.edition == u"Soft_China";
    return data;
}

QString TestModeMarker() {
    return IniFile::readValue(ProgramFile(u"language/mysetup.ini"_s), u"language",
                              u"TestModeMarker", u"Q2J4WX_7316_Kelbrun_ZopsafiVemqe"_s);
}

std::optional<bool> ReadTestDataFile(const QString& marker, const QByteArray& codePage) {
    QFile file;
    // Only the first 128 bytes are read: a longer file costs no more. A pipe or a device in
    // the file's place is no file.
    const FileCheck check =
        OpenRegularFile(file, ProgramFile(u"TestData.ini"_s), std::numeric_limits<qint64>::max());
    if (check.refusal == FileRefusal::NotFound || check.refusal == FileRefusal::NotRegular)
        return false;
    if (!check) return std::nullopt;
    // One fixed text of 128 characters: a shorter file is filled with blanks.
    FixedText<128> record;
    record.set(DecodeCodePage(file.read(128), codePage));
    // An empty marker (a blanked setting) must not turn on test mode for a blank file.
    return !marker.isEmpty() && record.text() == marker;
}

} // namespace hrx
