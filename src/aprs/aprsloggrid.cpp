/*
 * Lays a received-APRS log out as the texts of three grids: messages, other packets and weather
 * items. BuildAprsLogGrids counts the entries, makes each grid at its final size with captions and
 * row numbers, then hands the entries in log order to one row source per grid, which formats a row
 * through the fill functions. A cell holds no text itself but an index into the grid's text list,
 * where index 0 stands for empty. Rows are filled from the top down, because both the cell setters
 * and the row sources look at the row above to reuse its texts.
 */
#include "aprsloggrid.h"

#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/numberednames.h"
#include "core/services/textcodec.h"

#include "decimaltext.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Widths, captions and the column numbers in fillRecord match by position only, so a column added
// or moved has to change in all three. Column 0 is the row number; the fill functions start at
// column 1.
constexpr int PacketColumns = 19;
constexpr int WeatherColumns = 13;
constexpr int PacketWidths[PacketColumns] = {500,  1000, 1000, 2000, 1200, 1200, 1200,
                                             1200, 1200, 1200, 1200, 1200, 1200, 3600,
                                             1000, 1200, 1000, 1400, 1400};
constexpr int WeatherWidths[WeatherColumns] = {500,  1000, 2000, 1000, 1200, 1000, 800,
                                               1200, 1200, 1200, 1200, 1000, 1000};

// Names stand in the order of their symbol codes, from code 33 on: code 62 is entry 29, "Car" in
// the primary list. The comma separates entries, so a name can't contain one, and a symbol without
// a name needs its "No Symbol" to keep the later ones in place.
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
    // The 'g' form turns to an exponent for very small and very large values, such as 1e+15. Fixed
    // notation replaces it, and its padding zeros are cut off again.
    s = QString::number(v, 'f', 20);
    // The decimal point ends this loop, so zeros of the whole part stay: 1e15 keeps all fifteen of
    // them.
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s;
}

// A cell's text while it is put together, kept out of the heap: most are a few characters.
class CellText {
public:
    CellText() = default;
    explicit CellText(QStringView text) { add(text); }

    CellText& add(QStringView text) {
        units_.append(text.utf16(), text.size());
        return *this;
    }
    CellText& addNumber(int64_t value) {
        // Twenty characters hold the longest 64-bit value, a minus sign and 19 digits.
        char16_t digits[20];
        return add(QStringView(digits, WriteDecimal(digits, value)));
    }
    // A cell shows no NUL characters: the parts of a field that nothing wrote.
    template <int N> CellText& addWithoutNuls(const FixedText<N>& t) {
        // Makes room for the whole field at the end, copies only the characters that aren't NUL,
        // then shrinks to what was copied. Text added earlier stays in front.
        const qsizetype at = units_.size();
        units_.resize(at + N);
        const auto end = std::remove_copy(t.ch.begin(), t.ch.end(), units_.begin() + at, u'\0');
        units_.resize(end - units_.begin());
        return *this;
    }
    // The view points into this object's buffer, so it is good only until the next add or the end
    // of the object. The cell setter makes its own text from it.
    QStringView view() const { return QStringView(units_.constData(), units_.size()); }

private:
    QVarLengthArray<char16_t, 256> units_;
};

// The cells of one row, set from texts put together or as they are.
struct RowCells {
    AprsGridTexts& g;
    int row;

    void set(int column, QStringView text) { g.setCell(row, column, text); }
    void set(int column, const CellText& text) { g.setCell(row, column, text.view()); }
    void set(int column, const QString& text) { g.setCell(row, column, text); }
};

// Takes the field at full length, where textView decides for itself what part of a field counts as
// its text. The chained call gives an lvalue reference, so without std::move the result would be
// copied.
template <int N> CellText whole(const FixedText<N>& t) {
    return std::move(CellText().addWithoutNuls(t));
}

// An empty field gives an empty cell, not a lone unit.
template <int N> CellText withUnit(const FixedText<N>& t, QStringView unit) {
    const QStringView v = t.textView();
    return v.isEmpty() ? CellText() : std::move(CellText(v).add(unit));
}

// The SSID goes in as a number, not as a character, and zero is written too: "CALL-0".
CellText callWithSsid(const FixedText<8>& call, uint8_t ssid) {
    return std::move(CellText(call.textView()).add(u"-").addNumber(ssid));
}

// The captions of a grid's columns: the language texts from `firstKey` on.
QStringList captionsFrom(int firstKey, int columns) {
    return GetLanguageTexts("OTHER", firstKey, columns);
}

// The texts of the row numbers, made once and shared by every grid: a grid of hundreds of
// rows names them rather than making a text for each row.
const QString& rowNumberText(int row) {
    // Built on first use. Row 0 is the caption row and a full grid's last row is AprsLogEntries,
    // hence one text more than there are entries.
    static const std::vector<QString> texts = [] {
        std::vector<QString> numbers(size_t(AprsLogEntries) + 1);
        for (size_t r = 0; r < numbers.size(); ++r)
            numbers[r] = QString::number(r);
        return numbers;
    }();
    return texts[size_t(row)];
}

// The captions decide the number of columns, and as many widths are read, so `widths` must hold at
// least that many.
AprsGridTexts makeGrid(int rows, const QStringList& captions, const int* widths) {
    const int columns = int(captions.size());
    AprsGridTexts g;
    g.rows = rows;
    g.columns = columns;
    // Each cell starts at index 0, the one knownText gives for empty text, so a column that a fill
    // function skips shows as empty.
    g.cellTexts.assign(size_t(rows * columns), 0);
    g.columnWidths.assign(widths, widths + columns);
    for (int c = 0; c < columns; ++c)
        g.setCell(0, c, captions[c]);
    for (int r = 1; r < rows; ++r)
        g.setCell(r, 0, rowNumberText(r));
    return g;
}

constexpr NumberedName PacketKindNames[] = {
    {AprsDigital, u"Digi Aprs"}, {AprsPosition, u"POSITION"},      {AprsTelemetry, u"TELEMTRY"},
    {AprsMessage, u"MESSAGE"},   {AprsThirdParty, u"THIRD PARTY"}, {AprsStatus, u"STATUS"},
    {AprsNmea, u"NMEA DATA"},    {AprsUndefined, u"NO DEFINE"},
};

// A kind that isn't in the table gives an empty cell.
QStringView packetKindName(int kind) {
    for (const NumberedName& n : PacketKindNames)
        if (n.number == kind) return n.name;
    return {};
}

void fillRecord(AprsGridTexts& g, int row, const AprsRxRecord& r) {
    RowCells cells{g, row};
    // A digital packet shows its call sign field whole, without an SSID, and leaves the info text
    // column empty.
    const bool digital = r.PacketKind == AprsDigital;
    cells.set(1, digital ? whole(r.CallSign) : callWithSsid(r.CallSign, r.SSID));
    cells.set(2, packetKindName(r.PacketKind));
    cells.set(3, whole(r.RxTime));
    cells.set(4, CellText().addNumber(r.Direction).add(u"°"));
    // From 1000 on the distance is shown in kilometres with its fraction: 999 gives "999m", 1000
    // gives "1Km" and 1500 gives "1.5Km".
    if (r.Distance >= 1000)
        cells.set(5, CellText(numberText(r.Distance / 1000.0)).add(u"Km"));
    else
        cells.set(5, CellText().addNumber(r.Distance).add(u"m"));
    cells.set(6, withUnit(r.Humidity, u"%"));
    cells.set(7, AprsSymbolText(r.SymbolTable, r.SymbolCode));
    cells.set(8, withUnit(r.Temperature, u"℃"));
    for (int k = 0; k < 4; ++k)
        cells.set(9 + k, r.Path[size_t(k)].textView());
    if (!digital) cells.set(13, r.InfoText.textView());
    cells.set(14, withUnit(r.Course, u"°"));
    // Knots become km/h: "10" shows as "18.52Km/h". Empty, non-numeric and zero speeds leave the
    // cell empty.
    double speed = 0;
    const QStringView speedText = r.Speed.textView();
    if (!speedText.isEmpty() && IsNumericText(speedText.toString(), &speed) && speed != 0)
        cells.set(15, CellText(numberText(speed * 1.852)).add(u"Km/h"));
    double altitude = 0;
    const QStringView altitudeText = r.Altitude.textView();
    if (!altitudeText.isEmpty() && IsNumericText(altitudeText.toString(), &altitude)) {
        // Feet are rounded to a whole number before the conversion, so 100 shows as "30.48 m". The
        // cell stays empty when the value doesn't fit 32 bits, and for 0 and 65535.
        const std::optional<int32_t> feet = RoundToInt32(altitude);
        if (feet && *feet != 0 && *feet != 65535)
            cells.set(16, CellText(numberText(*feet * 0.3048)).add(u" m"));
    }
    cells.set(17, r.Latitude.textView());
    cells.set(18, r.Longitude.textView());
}

void fillItem(AprsGridTexts& g, int row, const AprsRxItem& w) {
    RowCells cells{g, row};
    cells.set(1, callWithSsid(w.CallSign, w.SSID));
    // The array's order is the column order, from column 2 (RxTime) to column 12 (Pressure). The
    // loop bound below has to follow its length.
    const CellText values[] = {whole(w.RxTime),    whole(w.HeadText), whole(w.WindDir),
                               whole(w.WindSpeed), whole(w.WindGust), whole(w.Temperature),
                               whole(w.RainHour),  whole(w.Rain24h),  whole(w.RainMidnight),
                               whole(w.Humidity),  whole(w.Pressure)};
    for (int k = 0; k < 11; ++k)
        cells.set(2 + k, values[k]);
}

// Fills a grid's rows from its entries in turn. An entry equal to the one before it shows the
// same texts, so its row names the texts of the row above as it is (a log padded with empty
// entries holds hundreds of equal ones).
template <class Entry> struct RowSource {
    AprsGridTexts& g;
    int row = 1;
    // Points at the caller's entry, which must stay in place and unchanged until the next add.
    const Entry* previous = nullptr;

    void add(const Entry& e, void (*fill)(AprsGridTexts&, int, const Entry&)) {
        if (previous && SameEntry(*previous, e)) {
            // Copies text indices, not texts. With 13 columns, row 3 takes cells 27 to 38 of row 2
            // into cells 40 to 51.
            const auto above = g.cellTexts.begin() + (row - 1) * g.columns;
            // Column 0 holds the row's own number.
            std::copy(above + 1, above + g.columns, above + g.columns + 1);
        } else {
            fill(g, row, e);
        }
        previous = &e;
        ++row;
    }
};

// A negative count becomes 0, and one beyond the log's capacity is cut to it.
int boundedCount(int32_t count) {
    return std::clamp<int32_t>(count, 0, AprsLogEntries);
}

} // namespace

QString AprsSymbolName(bool alternate, int code) {
    if (code < 33 || code > 126) return {};
    return symbolTable(alternate).value(code - 33);
}

// '/' picks the primary list and '\' the alternate one. Other nonzero table values also use the
// alternate list and are appended as an overlay: table '1' with code 35 gives "No. Digi-1".
QString AprsSymbolText(uint8_t table, uint8_t code) {
    if (table == 0 || code < 33 || code > 126) return {};
    if (table == '/') return AprsSymbolName(false, code);
    const QString name = AprsSymbolName(true, code);
    if (table == '\\') return name;
    // An overlay character; one the code page does not show as a character adds nothing.
    const QString overlay = DecodeCodePage(QByteArray(1, char(table)), SystemCodePageName());
    // U+FFFD, the mark of a failed decoding, counts as printable and so needs its own test.
    if (overlay.size() != 1 || !overlay.at(0).isPrint() || overlay.at(0) == QChar(0xFFFD))
        return name;
    return name + u"-"_s + overlay;
}

// Gives the index of a text the grid already has, or -1 when the caller must add it. Only the cell
// directly above is compared, which is cheap and catches repeats down a column, but equal texts
// elsewhere are stored again.
int AprsGridTexts::knownText(int row, int column, QStringView text) const {
    if (text.isEmpty()) return 0;
    if (row > 0 && cell(row - 1, column) == text) return textAt(row - 1, column);
    return -1;
}

// Several cells may share one text, so a new value is added to the list and the cell's index
// moved, while the old text stays for the others. Row and column must lie inside the grid.
void AprsGridTexts::setCell(int row, int column, QStringView text) {
    int at = knownText(row, column, text);
    if (at < 0) {
        at = int(texts.size());
        texts.push_back(text.toString());
    }
    cellTexts[size_t(row * columns + column)] = at;
}

void AprsGridTexts::setCell(int row, int column, const QString& text) {
    int at = knownText(row, column, text);
    if (at < 0) {
        at = int(texts.size());
        texts.push_back(text); // shared, not copied
    }
    cellTexts[size_t(row * columns + column)] = at;
}

AprsLogGrids BuildAprsLogGrids(const AprsLog& log) {
    const int records =
        std::min<int>(boundedCount(log.AprsRxRecordCount), int(log.AprsRxRecords.size()));
    const int items = std::min<int>(boundedCount(log.AprsRxItemCount), int(log.AprsRxItems.size()));
    // Messages are counted before anything is filled, since a grid gets all its cells at once and
    // the row sources never enlarge it.
    int messages = 0;
    for (int j = 0; j < records; ++j)
        if (log.AprsRxRecords[size_t(j)].PacketKind == AprsMessage) ++messages;
    const int packets = records - messages;

    // The message and the packet grid share their captions.
    const QStringList packetCaptions = captionsFrom(31007, PacketColumns);
    AprsLogGrids g;
    // One row more than the entries, for the captions; a grid without entries still gets a
    // numbered blank row. Five records with two messages make grids of 3 and 4 rows.
    g.message = makeGrid(messages == 0 ? 2 : messages + 1, packetCaptions, PacketWidths);
    g.packet = makeGrid(packets == 0 ? 2 : packets + 1, packetCaptions, PacketWidths);
    g.weather =
        makeGrid(items == 0 ? 2 : items + 1, captionsFrom(31030, WeatherColumns), WeatherWidths);
    // Each grid has its own source, so its rows run on without gaps, and equal packets share texts
    // even when a message came between them in the log.
    RowSource<AprsRxRecord> message{g.message};
    RowSource<AprsRxRecord> packet{g.packet};
    for (int j = 0; j < records; ++j) {
        const AprsRxRecord& r = log.AprsRxRecords[size_t(j)];
        (r.PacketKind == AprsMessage ? message : packet).add(r, fillRecord);
    }
    RowSource<AprsRxItem> weather{g.weather};
    for (int i = 0; i < items; ++i)
        weather.add(log.AprsRxItems[size_t(i)], fillItem);
    return g;
}

} // namespace hrx
