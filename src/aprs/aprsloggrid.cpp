#include "aprsloggrid.h"

#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/numberednames.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int PacketColumns = 19;
constexpr int WeatherColumns = 13;
constexpr int PacketWidths[PacketColumns] = {500,  1000, 1000, 2000, 1200, 1200, 1200,
                                             1200, 1200, 1200, 1200, 1200, 1200, 3600,
                                             1000, 1200, 1000, 1400, 1400};
constexpr int WeatherWidths[WeatherColumns] = {500,  1000, 2000, 1000, 1200, 1000, 800,
                                               1200, 1200, 1200, 1200, 1000, 1000};

const QStringList& symbolTable(bool alternate) {
    static const QStringList primary =
        (u"Police Stn,No Symbol,Digi,Phone,DX Cluster,HF Gateway,Small Aircraft,Mobile State,WheelChair,"_s
         u"Snowmobile,Red Cross,Boy Scouts,Home,X,Red Dot,Circle (0),Circle (1),Circle (2),Circle (3),Circle (4),Circle (5),Circle (6),"_s
         u"Circle (7),Circle (8),Circle (9),Fire,Campgroud,Motorcycle NT,Railroad Engine,Car,File Server,HC Future,Aid Station,BBS,Canoe,"_s
         u"No Symbol,Eyeball,No Symbol,Grid Square,Hotel,TCP/IP,No Symbol,School,Usr Log-ON,MacAPRS,NTS Station,Balloon,Police,TBD,Recrea-Vehicle,"_s
         u"Space Shuttle,SSTV,Bus,ATV,WX Service,Helicopter,Yacht,WinAPRS,Jogger,Triangle,PBBS,Large Aircraft,WX Station,Dish Antenna,Ambulance,"_s
         u"Bicycle,ICP,Fire Station,Horse,Fire Truck,Glider,Hospital,IOTA,Jeep,Truck,Laptop,Mic-E Repeater,Node,EMG Op-Center,Rover,Grid Square,"_s
         u"Antenna,Power Boat,Truck Stop,Truck 18wh,Van,Water Station,X-APRS,Yagi at QTH,Shelter,No Symbol,TNC Stream Sw,No Symbol,TNC Stream Sw"_s)
            .split(u',');
    static const QStringList alternateNames =
        (u"Emergency,No Symbol,No. Digi,Bank,No Symbol,No. Diam'd,Crash Site,Cloudy,MEO,Snow,Church,Girl Scouts,Home(HF),UnknownPos,"_s
         u"Destination,No Circle,No Symbol,No Symbol,No Symbol,No Symbol,No Symbol,No Symbol,No Symbol,No Symbol,Gas Station,Hail,Park,Gale Fl,No Symbol,"_s
         u"NO. Car,Inform Kiosk,Hurricane,No. Box,Blowing Snow,Coastguard,Drizzle, Smoke,Freezing Rain,Snow Shower,Haze,Rain Shower,Lightning,Kenwood,"_s
         u"Lighthouse,No Symbol,Nave-Buoy,Rocket,Parking,Earthquake,Restaurant,Satellite/PACsat,Thunderstorm,Sunny,VORTAC Nav Aid,No. WXS,Pharmacy,"_s
         u"No Symbol,No Symbol,Wall Cloud,No Symbol,No Symbol,No. Plane,No. WX Stn,Rain,No. Diamond,Blowing Dust,No. Civdef,Dx Spot,Sleet,Funnel Cloud,"_s
         u"Gale Flags,Ham Store,No. Blk Box,Work Zone,SUV,Area Symbol,Milepost,No. Triang,Small Circle,Partly Cloudy,No Symbol,Restrooms,No. Boat,"_s
         u"Tornado,Truck,Van,Flooding,No Symbol,Sky Warn,No. Shelter,Fog,TNC Stream Sw,No Symbol,TNC Stream Sw"_s)
            .split(u',');
    return alternate ? alternateNames : primary;
}

// A computed value in its shortest form to 15 significant digits, without exponent.
QString numberText(double v) {
    QString s = QString::number(v, 'g', 15);
    if (!s.contains(u'e')) return s;
    s = QString::number(v, 'f', 20);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s;
}

// A cell shows no NUL characters: the parts of a field that nothing wrote.
QString cellText(QString s) {
    s.remove(QChar(u'\0'));
    return s;
}

template <int N> QString trimmed(const FixedText<N>& t) {
    return t.text();
}

template <int N> QString whole(const FixedText<N>& t) {
    return cellText(t.raw());
}

template <int N> QString withUnit(const FixedText<N>& t, const QString& unit) {
    const QString v = t.text();
    return v.isEmpty() ? QString() : v + unit;
}

// The captions of a grid's columns: the language texts from `firstKey` on.
std::vector<QString> captionsFrom(int firstKey, int columns) {
    std::vector<QString> captions;
    for (int c = 0; c < columns; ++c)
        captions.push_back(GetLanguageText("OTHER", firstKey + c));
    return captions;
}

AprsGridTexts makeGrid(int rows, const std::vector<QString>& captions, const int* widths) {
    const int columns = int(captions.size());
    AprsGridTexts g;
    g.rows = rows;
    g.columns = columns;
    g.cells.resize(size_t(rows * columns));
    g.columnWidths.assign(widths, widths + columns);
    for (int c = 0; c < columns; ++c)
        g.cell(0, c) = captions[size_t(c)];
    for (int r = 1; r < rows; ++r)
        g.cell(r, 0) = QString::number(r);
    return g;
}

void fillRecord(AprsGridTexts& g, int row, const AprsRxRecord& r) {
    const bool digital = r.PacketKind == AprsDigital;
    g.cell(row, 1) =
        digital ? whole(r.CallSign) : trimmed(r.CallSign) + u"-"_s + QString::number(r.SSID);
    g.cell(row, 2) = AprsPacketKindName(r.PacketKind);
    g.cell(row, 3) = whole(r.RxTime);
    g.cell(row, 4) = QString::number(r.Direction) + u"°"_s;
    g.cell(row, 5) = r.Distance >= 1000 ? numberText(r.Distance / 1000.0) + u"Km"_s
                                        : QString::number(r.Distance) + u"m"_s;
    g.cell(row, 6) = withUnit(r.Humidity, u"%"_s);
    g.cell(row, 7) = AprsSymbolText(r.SymbolTable, r.SymbolCode);
    g.cell(row, 8) = withUnit(r.Temperature, u"℃"_s);
    for (int k = 0; k < 4; ++k)
        g.cell(row, 9 + k) = trimmed(r.Path[size_t(k)]);
    if (!digital) g.cell(row, 13) = trimmed(r.InfoText);
    g.cell(row, 14) = withUnit(r.Course, u"°"_s);
    double speed = 0;
    if (IsNumericText(r.Speed.text(), &speed) && speed != 0)
        g.cell(row, 15) = numberText(speed * 1.852) + u"Km/h"_s;
    double altitude = 0;
    if (IsNumericText(r.Altitude.text(), &altitude)) {
        const std::optional<int32_t> feet = RoundToInt32(altitude);
        if (feet && *feet != 0 && *feet != 65535)
            g.cell(row, 16) = numberText(*feet * 0.3048) + u" m"_s;
    }
    g.cell(row, 17) = trimmed(r.Latitude);
    g.cell(row, 18) = trimmed(r.Longitude);
}

void fillItem(AprsGridTexts& g, int row, const AprsRxItem& w) {
    g.cell(row, 1) = trimmed(w.CallSign) + u"-"_s + QString::number(w.SSID);
    const QString values[] = {whole(w.RxTime),    whole(w.HeadText), whole(w.WindDir),
                              whole(w.WindSpeed), whole(w.WindGust), whole(w.Temperature),
                              whole(w.RainHour),  whole(w.Rain24h),  whole(w.RainMidnight),
                              whole(w.Humidity),  whole(w.Pressure)};
    for (int k = 0; k < 11; ++k)
        g.cell(row, 2 + k) = values[k];
}

int boundedCount(int32_t count) {
    return std::clamp<int32_t>(count, 0, AprsLogEntries);
}

} // namespace

QString AprsSymbolName(bool alternate, int code) {
    if (code < 33 || code > 126) return {};
    return symbolTable(alternate).value(code - 33);
}

QString AprsSymbolText(uint8_t table, uint8_t code) {
    if (table == 0 || code < 33 || code > 126) return {};
    if (table == '/') return AprsSymbolName(false, code);
    const QString name = AprsSymbolName(true, code);
    if (table == '\\') return name;
    // An overlay character; one the code page does not show as a character adds nothing.
    const QString overlay = DecodeCodePage(QByteArray(1, char(table)), SystemCodePageName());
    if (overlay.size() != 1 || !overlay.at(0).isPrint() || overlay.at(0) == QChar(0xFFFD))
        return name;
    return name + u"-"_s + overlay;
}

constexpr NumberedName PacketKindNames[] = {
    {AprsDigital, u"Digi Aprs"}, {AprsPosition, u"POSITION"},      {AprsTelemetry, u"TELEMTRY"},
    {AprsMessage, u"MESSAGE"},   {AprsThirdParty, u"THIRD PARTY"}, {AprsStatus, u"STATUS"},
    {AprsNmea, u"NMEA DATA"},    {AprsUndefined, u"NO DEFINE"},
};

QString AprsPacketKindName(int kind) {
    return NameOfNumber(PacketKindNames, kind);
}

AprsLogGrids BuildAprsLogGrids(const AprsLog& log) {
    const int records =
        std::min<int>(boundedCount(log.AprsRxRecordCount), int(log.AprsRxRecords.size()));
    const int items = std::min<int>(boundedCount(log.AprsRxItemCount), int(log.AprsRxItems.size()));
    int messages = 0;
    for (int j = 0; j < records; ++j)
        if (log.AprsRxRecords[size_t(j)].PacketKind == AprsMessage) ++messages;
    const int packets = records - messages;

    // The message and the packet grid share their captions.
    const std::vector<QString> packetCaptions = captionsFrom(31007, PacketColumns);
    AprsLogGrids g;
    g.message = makeGrid(messages == 0 ? 2 : messages + 1, packetCaptions, PacketWidths);
    g.packet = makeGrid(packets == 0 ? 2 : packets + 1, packetCaptions, PacketWidths);
    g.weather =
        makeGrid(items == 0 ? 2 : items + 1, captionsFrom(31030, WeatherColumns), WeatherWidths);
    int m = 1;
    int p = 1;
    for (int j = 0; j < records; ++j) {
        const AprsRxRecord& r = log.AprsRxRecords[size_t(j)];
        if (r.PacketKind == AprsMessage)
            fillRecord(g.message, m++, r);
        else
            fillRecord(g.packet, p++, r);
    }
    for (int i = 0; i < items; ++i)
        fillItem(g.weather, i + 1, log.AprsRxItems[size_t(i)]);
    return g;
}

} // namespace hrx
