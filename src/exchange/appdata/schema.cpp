#include "schema.h"

#include "tabledefs.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// The creation order, which the schema fixes: `machine` gets its row after table 84,
// `android_metadata` (85) is made with its row, then the auto-repeater offsets go in.
const QStringList& CreationOrder() {
    static const QStringList names{
        u"ChannelData"_s, u"channel_ScanList2"_s, u"zones"_s, u"zoness"_s, u"zones_roam_ch"_s,
        u"MasterCodeData"_s, u"option"_s, u"option_key"_s, u"Optional_Ex"_s, u"ToneTip_S"_s,
        u"ToneTip_E"_s, u"ToneTip_O"_s, u"ToneTip_A"_s, u"ToneTip_B"_s, u"Talk_Alias"_s,
        u"APRS_Information"_s, u"APRS_Information_DigiAprsSlot"_s, u"APRS_Information_DigiUpChan"_s,
        u"APRS_Information_DigiUpId1"_s, u"APRS_Information_DigiUpAttr1"_s,
        u"APRS_Information_ANA_APRS"_s, u"APRS_Information_ANA_AprsTxFreq1"_s,
        u"APRS_Information_LatiDegree_1"_s, u"APRS_Information_LatiDegree_2"_s,
        u"APRS_Information_LatiMinInt_1"_s, u"APRS_Information_LatiMinInt_2"_s,
        u"APRS_Information_LatiMinMark_1"_s, u"APRS_Information_LatiMinMark_2"_s,
        u"APRS_Information_LatiKind_1"_s, u"APRS_Information_LatiKind_2"_s,
        u"APRS_Information_LongtiDegree_1"_s, u"APRS_Information_LongtiDegree_2"_s,
        u"APRS_Information_LongtiMinInt_1"_s, u"APRS_Information_LongtiMinInt_2"_s,
        u"APRS_Information_LongtiMinMark_1"_s, u"APRS_Information_LongtiMinMark_2"_s,
        u"APRS_Information_LongtiKind_1"_s, u"APRS_Information_LongtiKind_2"_s, u"ScanList"_s,
        u"ScanList_ScanSetting"_s, u"ScanList_ChannelList2"_s,
        u"ScanList_ChannelList2_Zone_Index"_s, u"ScanList_ChannelList2_CH_Index"_s, u"Fmdata"_s,
        u"Contacts"_s, u"GCall_List"_s, u"GCall_List_G_Call"_s, u"Order_Code"_s,
        u"Wander_Channel"_s, u"Cur_RomaZones"_s, u"Cur_RomaZonesList"_s, u"EMG_Code32s"_s,
        u"emg_codes"_s, u"QiuckCall"_s, u"StatusInformation"_s, u"OneKeys"_s, u"SelfCodeData"_s,
        u"SMSData"_s, u"GroupCallS_64"_s, u"GroupCallS_64_list"_s, u"CommunicationUnit"_s,
        u"Tone2Data"_s, u"tone2inf"_s, u"Tone2_Decode"_s, u"Tone5Data"_s, u"Tone5Infomation2"_s,
        u"Tone5InfoStart"_s, u"Tone5InfoEnd"_s, u"Tone5Info"_s, u"CurTone5DefineTS"_s,
        u"DTMFData"_s, u"DTMFEncInfo"_s, u"DTMFEncStart"_s, u"DTMFEncEnd"_s, u"DTMFKill"_s,
        u"DTMFStun"_s, u"alert_Information"_s, u"alert_Information_contact"_s, u"machine"_s,
        u"arc4s"_s, u"STR_ZONE_BARS"_s, u"AMData"_s, u"AutoRepFreqs"_s, u"RxContacts"_s,
        u"android_metadata"_s, u"Relay_Black_contact"_s, u"Relay_Black_Rxcontact"_s,
        u"AMZoneDatas"_s, u"AmChannelList_CH_Index"_s, u"AmChannelList_CH_Scan"_s, u"mdc"_s,
        u"mdc_list"_s, u"Mdc_Contacts"_s, u"NXDN_EMG_Codes"_s, u"NXDN_EMG_Code_List"_s,
        u"nxdnStatus"_s, u"NxdnGCall_List"_s, u"NxdnGCall_List_G_Call"_s, u"PrivateRxContacts"_s,
        u"PrivateContacts"_s, u"nxdxSetting"_s,};
    return names;
}

constexpr int TablesBeforeMetadata = 84;

// The engine takes a type word's affinity from its letters; the misspelt "varcahr" would
// make a text column numeric ("007" stored as 7), so it goes in as the text type it means.
QString typeWord(const char* type) {
    QString t = QString::fromLatin1(type);
    if (t.startsWith(u"varcahr"_s, Qt::CaseInsensitive)) t.replace(0, 7, u"varchar"_s);
    return t;
}

// The engine's affinity of a column from its type word, by the engine's rules in their order.
enum class Affinity { Integer, Text, Blob, Real, Numeric };

Affinity AffinityOf(const QString& type) {
    const QString t = type.toUpper();
    if (t.contains(u"INT"_s)) return Affinity::Integer;
    if (t.contains(u"CHAR"_s) || t.contains(u"CLOB"_s) || t.contains(u"TEXT"_s))
        return Affinity::Text;
    if (t.isEmpty() || t.contains(u"BLOB"_s)) return Affinity::Blob;
    if (t.contains(u"REAL"_s) || t.contains(u"FLOA"_s) || t.contains(u"DOUB"_s))
        return Affinity::Real;
    return Affinity::Numeric;
}

QString quoted(const QString& name) { return u'"' + name + u'"'; }

std::vector<Table> BuildSchema() {
    std::vector<Table> all;
    AddChannelTables(all);
    AddSettingsTables(all);
    AddSignallingTables(all);
    AddListTables(all);
    std::vector<Table> ordered;
    for (const QString& name : CreationOrder())
        for (Table& t : all)
            if (t.name == name) ordered.push_back(std::move(t));
    return ordered;
}

} // namespace

bool Table::writesStraight() const {
    for (const Column& c : columns) {
        const Affinity affinity = AffinityOf(typeWord(c.type));
        const bool same = (c.form == FieldForm::Whole && affinity != Affinity::Real) ||
                          (c.form == FieldForm::Text &&
                           (affinity == Affinity::Text || affinity == Affinity::Blob));
        if (!c.appendForm || !same) return false;
    }
    return !columns.empty();
}

QStringList Table::columnNames() const {
    QStringList names;
    for (const Column& c : columns)
        names << QString::fromLatin1(c.name);
    return names;
}

QString Table::createStatement() const {
    QString sql = u"create table "_s + quoted(name) + u" ("_s;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) sql += u", "_s;
        sql += quoted(QString::fromLatin1(columns[i].name));
        const QString type = typeWord(columns[i].type);
        if (!type.isEmpty()) sql += u' ' + type;
    }
    return sql + u')';
}

QString Table::insertStatement() const {
    QString names, values;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            names += u", "_s;
            values += u", "_s;
        }
        names += quoted(QString::fromLatin1(columns[i].name));
        values += u'?';
    }
    return u"insert into "_s + quoted(name) + u" ("_s + names + u") values ("_s + values + u')';
}

Table ShapeOnly(const char* name, std::initializer_list<std::pair<const char*, const char*>> cols) {
    Table t{QString::fromLatin1(name), {}, nullptr, nullptr};
    for (const auto& [column, type] : cols) t.columns.push_back({column, type, {}, {}, {}});
    return t;
}

const std::vector<Table>& Schema() {
    static const std::vector<Table> schema = BuildSchema();
    return schema;
}

const Table* FindTable(const QString& name) {
    static const QHash<QString, const Table*> byName =
        IndexByName(Schema(), [](const Table& t) { return t.name.toLower(); });
    return byName.value(name.toLower(), nullptr);
}

void CreateDatabase(MemDb& db, int bandCode, const FixedList<double, 250>& autoRepFreqs) {
    const std::vector<Table>& tables = Schema();
    db.begin();
    for (int i = 0; i < TablesBeforeMetadata; ++i) db.execute(tables[size_t(i)].createStatement());
    TableInserter(db, u"machine"_s).insert(MachineRow{bandCode, u"K530TR"_s});
    db.execute(tables[TablesBeforeMetadata].createStatement());
    TableInserter(db, u"android_metadata"_s).insert(LocaleRow{u"en_US"_s});
    TableInserter offsets(db, u"AutoRepFreqs"_s);
    for (int i = 0; i < 250; ++i) offsets.insert(autoRepFreqs[size_t(i)]);
    for (size_t i = TablesBeforeMetadata + 1; i < tables.size(); ++i)
        db.execute(tables[i].createStatement());
    db.commit();
}

TableInserter::TableInserter(MemDb& db, const QString& table)
    : table_(FindTable(table)),
      statement_(table_ && table_->row ? db.prepare(table_->insertStatement())
                                       : throw DbError("no filled table " + table.toStdString())) {}

void TableInserter::insertRow(const void* row) {
    // The reset after the previous row let go of the values before they are replaced.
    const std::vector<Column>& columns = table_->columns;
    values_.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        values_[i] = columns[i].value(row);
        statement_.bindHeld(int(i) + 1, values_[i]);
    }
    statement_.step();
    statement_.reset();
}

} // namespace hrx::appdata
