// Writes the seeds that the program's own writers make, in the input form of each target,
// into <folder>/<target> (the targets' names without "_fuzz"): CSV files and a list set, an
// app-data file set, a received-APRS log file, a satellite CSV file, an update project and
// the radio image of a codeplug write. They come from a small codeplug of a few records in
// most lists. The hand-made seeds beside them are kept as they are.
#include "fuzzsupport.h"
#include "radioimage.h"

#include "aprs/aprslogfile.h"
#include "codec/dispatch.h"
#include "core/records/defaultchannel.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "exchange/appdata/export/appdataexport.h"
#include "exchange/appdata/import/bindings.h"
#include "exchange/csv/listkind.h"
#include "exchange/csv/listwriter.h"
#include "satellite/elementsets.h"
#include "satellite/satellitecsv.h"
#include "tools/pictures/radiopicture.h"
#include "tools/update/updateproject.h"

#include <QBuffer>
#include <QImage>

#include <QFileInfo>

#include <cstdio>

using namespace hrx;
using namespace hrx::fuzz;
using namespace Qt::StringLiterals;

namespace {

QDir outFolder;

void put(const QString& target, const QString& name, const QByteArray& bytes) {
    const QString folder = outFolder.filePath(target);
    QDir().mkpath(folder);
    QFile f(folder + u'/' + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        Broken("cannot write a seed");
    std::printf("%s/%s: %lld bytes\n", qPrintable(target), qPrintable(name),
                static_cast<long long>(bytes.size()));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) Broken("cannot read a written file");
    return f.readAll();
}

// The files of a folder in the several-file form of fuzzsupport.h after `first`.
QByteArray withFiles(QByteArray first, const QString& folder, const QStringList& names) {
    for (const QString& name : names)
        first += FileMarker + name.toLatin1() + '\n' + readFile(folder + u'/' + name);
    return first;
}

// A small codeplug: a few records in the lists most files carry.
std::unique_ptr<Codeplug> sampleCodeplug() {
    auto cp = std::make_unique<Codeplug>(DefaultCodeplug());
    for (int i = 0; i < 3; ++i) {
        ChannelData& c = cp->ChannelData[i];
        c.Valid = 1;
        c.RX_Fre = 145.5 + i * 0.025;
        c.Name.set(u"Ch "_s + QString::number(i + 1));
        Contacts& k = cp->Contacts[i];
        k.Valid = 1;
        k.Call_Type = int16_t(i % 2);
        k.Code = 1000 + i;
        k.Name.set(u"Contact "_s + QString::number(i + 1));
        Contacts& r = cp->RxContacts[i];
        r.Valid = 1;
        r.Code = 3100000 + i;
        r.Name.set(u"Rx "_s + QString::number(i + 1));
        r.City.set(u"Town"_s);
    }
    zones& z = cp->zones[0];
    z.Valid = 1;
    z.ZoneName.set(u"Zone 1"_s);
    z.CH_Count = 3;
    for (int k = 0; k < 3; ++k)
        z.CH_Index[k] = int16_t(k);
    ScanList& s = cp->ScanList[0];
    s.Valid = 1;
    s.Name.set(u"Scan 1"_s);
    s.CH_Count = 2;
    s.CH_Index[0] = 0;
    s.CH_Index[1] = 2;
    SelfCodeData& id = cp->SelfCodeData[0];
    id.Valid = 1;
    id.Code = 1234567;
    id.Name.set(u"My ID"_s);
    SMSData& m = cp->SMSData[0];
    m.Valid = 1;
    m.Context.set(u"Hello, \"radio\""_s);
    GCall_List& g = cp->GCall_List[0];
    g.Valid = 1;
    g.G_Name.set(u"Group 1"_s);
    g.G_Count = 2;
    g.G_Call[0] = 0;
    g.G_Call[1] = 1;
    return cp;
}

void csvSeeds(const Codeplug& cp) {
    CsvSettings settings;
    settings.nxdnEnabled = true;
    const Scratch& scratch = Scratch::get();
    scratch.clear();
    for (int kind = 0; kind < ListKindCount; ++kind) {
        const QString path = scratch.in(u"list.CSV"_s);
        if (!ExportToFile(cp, kind, path, settings).ok) Broken("a CSV export failed");
        QByteArray file = readFile(path);
        // The big lists as far as their used rows and a few more.
        QList<QByteArray> lines = file.split('\n');
        if (lines.size() > 12) file = lines.mid(0, 12).join('\n');
        put(u"csvfile"_s, u"kind%1.bin"_s.arg(kind, 2, 10, QChar(u'0')),
            char(kind) + QByteArray(1, '\0') + file);
    }

    ListSetTable table;
    for (const ListSetEntry& e : BuildListSetTable())
        if (e.kind == 1 || e.kind == 2 || e.kind == 5) table.push_back(e);
    const QString lst = scratch.in(u"set.LST"_s);
    if (!ExportList(cp, table, lst, settings).ok()) Broken("a list set export failed");
    QStringList names;
    for (const ListSetEntry& e : table)
        names << e.fileName;
    put(u"csvlistset"_s, u"export3.bin"_s, withFiles(readFile(lst), scratch.folder(), names));
}

void appDataSeeds(const Codeplug& cp) {
    const Scratch& scratch = Scratch::get();
    scratch.clear();
    const QString list = scratch.in(u"set.LSTJ"_s);
    appdata::ExportProgress progress;
    const appdata::ExportOutcome out = appdata::ExportAppData(cp, cp.CodeplugSettings.Band, list,
                                                              {true, true, true, true}, progress);
    if (!out.ok) Broken("the app-data export failed");
    const QByteArray listBytes = readFile(list);
    // One seed per file of the set in the JSON-lines form, its first lines; and the list file
    // with the files whose first lines are short.
    const auto& bindings = appdata::Bindings();
    QByteArray set = listBytes;
    for (std::size_t b = 0; b < bindings.size(); ++b) {
        const QString path = scratch.in(bindings[b].file);
        if (!QFileInfo::exists(path)) continue;
        QList<QByteArray> lines = readFile(path).split('\n');
        if (lines.size() > 6) lines = lines.mid(0, 6);
        const QByteArray file = lines.join('\n');
        put(u"appdatajson"_s, u"file%1.bin"_s.arg(b, 2, 10, QChar(u'0')), char(b) + file);
        if (file.size() < 600) set += FileMarker + bindings[b].file.toLatin1() + '\n' + file;
    }
    put(u"appdatalist"_s, u"export.bin"_s, set);
}

void aprsSeed() {
    AprsLog log;
    log.AprsRxRecordCount = 2;
    log.AprsRxItemCount = 1;
    for (int i = 0; i < 2; ++i) {
        AprsRxRecord& r = log.AprsRxRecords[size_t(i)];
        r.Valid = 1;
        r.CallSign.set(u"N0CALL"_s);
        r.SSID = uint8_t(i + 7);
        r.RxTime.set(u"2024-3-5 9:7:2"_s);
        r.InfoText.set(u"!4903.50N/07201.75W-Test"_s);
        r.Latitude.set(u"49.0583"_s);
        r.PacketKind = i == 0 ? AprsPosition : AprsDigital;
    }
    AprsRxItem& w = log.AprsRxItems[0];
    w.Valid = 1;
    w.CallSign.set(u"WX1"_s);
    w.Temperature.set(u"077"_s);
    // The counts and the first records; the target fills the rest of the file with zeros.
    const QByteArray file = EncodeAprsLogFile(log).first(8 + 3 * AprsRxRecordFileBytes);
    put(u"aprslog"_s, u"written.bin"_s, '\1' + file);
}

void satelliteSeed() {
    SatelliteTable table;
    ClearSatelliteTable(table);
    const QStringList lines = {
        u"ISS (ZARYA)"_s,
        u"1 25544U 98067A   24060.51015046  .00015719  00000+0  28432-3 0  9995"_s,
        u"2 25544  51.6410 146.7428 0005711 317.4781 153.3632 15.49571419441726"_s,
        u"SO-50"_s,
        u"1 27607U 02058C   24060.18347457  .00000433  00000+0  63513-4 0  9997"_s,
        u"2 27607  64.5556  78.6633 0044432 200.7446 159.1877 14.76144155 20349"_s,
    };
    const ElementLoad load = LoadElementSets(table, lines);
    if (!load.ok) Broken("the element sets did not load");
    SatelliteTable marked = load.table;
    for (SatelliteInfo& row : marked)
        if (!row.TLE_Name.isEmpty()) row.isOk = 1;
    put(u"satellitecsv"_s, u"export.csv"_s, EncodeCodePage(SatelliteCsvText(marked), "CP1252"));
}

void updateSeed() {
    UpdateProject p;
    p.header.TargetModel.set(u"HRX-5N3"_s);
    p.header.TargetVersion.set(u"V101"_s);
    p.header.ModelText.set(u"HRX-5N3 update"_s);
    p.header.VersionText.set(u"1.0.0"_s);
    p.data = QByteArray(64, '\x11') + QByteArray(40, '\x22');
    CdiRecord a;
    a.FileName.set(u"boot.bin"_s);
    a.StartAddress = 0x8020000;
    a.Length = 64;
    a.PlainFlag = 1;
    CdiRecord b = a;
    b.FileName.set(u"data.bin"_s);
    b.StartAddress = 0x8040000;
    b.Length = 40;
    b.DataOffset = 64;
    p.blocks = {a, b};
    const Scratch& scratch = Scratch::get();
    scratch.clear();
    const QString spi = scratch.in(u"update.spi"_s);
    if (!SaveUpdateProject(spi, p)) Broken("the update project was not written");
    const QByteArray head = readFile(spi);
    const QByteArray files = FileMarker + QByteArray("update.CDI\n") +
                             readFile(scratch.in(u"update.CDI"_s)) + FileMarker +
                             QByteArray("update.CDD\n") + readFile(scratch.in(u"update.CDD"_s));
    put(u"updateproject"_s, u"written.bin"_s, head + files);
    // The same header marked enciphered: the data opens only with the cipher set (last bit).
    SpiHeader h = DecodeSpiHeader(head);
    h.Enciphered = 1;
    put(u"updateproject"_s, u"enciphered.bin"_s, EncodeSpiHeader(h) + files + '\1');
}

// The image a write of the codeplug leaves, as pieces over the memory a write of a new
// codeplug leaves: every record of every area that differs from it.
void radioImageSeeds(const Codeplug& cp) {
    for (const bool databases : {false, true}) {
        static CodecState st;
        ClearCommData(st);
        ClearTransferMaps(st);
        st.CommObj = {
            .RxContacts = int16_t(databases), .OtherData = 1, .NxdnRx = int16_t(databases)};
        auto copy = std::make_unique<Codeplug>(cp);
        if (!WriteRadio(*copy, st)) Broken("the codeplug write failed");
        QByteArray input;
        input += char(databases ? 3 : 0);
        input += char(cp.CodeplugSettings.Band);
        const auto map = MemoryMap();
        for (std::size_t a = 0; a < map.size(); ++a) {
            if (!databases &&
                (map[a].transfer == Transfer::RxDatabase || map[a].transfer == Transfer::NxdnRx))
                continue;
            for (int n = 0; n < map[a].count; ++n) {
                const uint32_t address = map[a].recordAddress(n);
                PagedImage* image = RadioImageAt(st, address);
                if (!image) continue;
                const PagedImage* before = RadioImageAt(RadioBase(), address);
                for (uint32_t offset = 0; offset < map[a].bytes; offset += 0x8000) {
                    const int length = int(std::min<uint32_t>(map[a].bytes - offset, 0x8000));
                    const QByteArray bytes = image->bytesAt(address + offset, length);
                    if (bytes != before->bytesAt(address + offset, length))
                        input += RadioPiece(int(a), n, int(offset), bytes);
                }
            }
        }
        put(u"radioimage"_s, databases ? u"written_databases.bin"_s : u"written.bin"_s, input);
    }
}

// The index of an area in MemoryMap().
int areaIndex(const MapArea& area) {
    const auto map = MemoryMap();
    for (std::size_t a = 0; a < map.size(); ++a)
        if (map[a].base == area.base && map[a].bytes == area.bytes) return int(a);
    Broken("an area is not in the memory map");
}

// Radio images by hand from the memory map: bitmaps that mark a few records and the records
// they mark, an index table whose entries point anywhere, and a database header that counts
// more records than the database holds.
void handRadioSeeds() {
    const QByteArray head("\0\2", 2);
    QByteArray channels = head + RadioPiece(areaIndex(area::ChannelBitmap), 0, 0, "\x05");
    for (int n : {0, 2})
        channels += RadioPiece(areaIndex(area::Channels), n, 0, QByteArray(128, char(0x30 + n)));
    put(u"radioimage"_s, u"hand_channels.bin"_s, channels);

    QByteArray contacts = head + RadioPiece(areaIndex(area::ContactBitmap), 0, 0, "\x07");
    contacts += RadioPiece(areaIndex(area::ContactIndex), 0, 0,
                           QByteArray("\x00\x00\x00\x00\xff\xff\xff\x7f\x10\x27\x00\x00", 12));
    contacts += RadioPiece(areaIndex(area::Contacts), 0, 0, QByteArray(64, 'C'));
    put(u"radioimage"_s, u"hand_contact_index.bin"_s, contacts);

    QByteArray database("\x03\x02", 2);
    database += RadioPiece(areaIndex(area::RxHeader), 0, 0,
                           QByteArray("\xff\xff\xff\x7f\x20\xa1\x07\x00", 8));
    database += RadioPiece(areaIndex(area::RxRecords), 0, 0, QByteArray(48, 'R'));
    put(u"radioimage"_s, u"hand_database_header.bin"_s, database);

    QByteArray settings =
        head + RadioPiece(areaIndex(area::GeneralBlock), 0, 0, QByteArray(512, '\xff'));
    settings += RadioPiece(areaIndex(area::OneKeyBlock), 0, 0, QByteArray(5424, '\x7f'));
    put(u"radioimage"_s, u"hand_settings_ff.bin"_s, settings);
}

// Pictures the program's picture writers make: a ".bin" of a converted picture, and picture
// files of another size in both forms the window opens.
void pictureSeeds() {
    QImage image(32, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 12, (x + y) * 4));
    for (const char* format : {"BMP", "JPG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, format)) Broken("a picture was not written");
        const bool jpg = QByteArray(format) == "JPG";
        put(u"pictures"_s, jpg ? u"written_jpg.bin"_s : u"written_bmp.bin"_s,
            char(jpg ? 0x80 : 0) + bytes);
    }
    put(u"pictures"_s, u"written_bin.bin"_s, char(1) + PictureToPixels(image));
}

void defaultChannelSeed() {
    put(u"settings"_s, u"written_default_ini.bin"_s,
        char(7) + DefaultChannelToBytes(DefaultChannel()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <folder>\n");
        return 2;
    }
    StartUp(&argc, &argv);
    outFolder = QDir(QString::fromLocal8Bit(argv[1]));
    const std::unique_ptr<Codeplug> cp = sampleCodeplug();
    csvSeeds(*cp);
    appDataSeeds(*cp);
    aprsSeed();
    satelliteSeed();
    updateSeed();
    radioImageSeeds(*cp);
    handRadioSeeds();
    pictureSeeds();
    defaultChannelSeed();
    return 0;
}
