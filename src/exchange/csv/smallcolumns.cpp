// The columns of the AM lists, the two key lists, the relay black lists, the MDC lists and
// the encryption codes (kinds 27-30, 32, 33 and 35-37).

#include "fieldcolumns.h"
#include "importlookups.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::columns {

namespace {

// As in the signalling columns, each name has a reading overload for a RowSource and a writing one
// for an ImportCell. None of them checks the index.
const Amdata& am(const RowSource& s) {
    return s.cp.Amdata[size_t(s.index)];
}
const AMZoneDatas& amZone(const RowSource& s) {
    return s.cp.AMZoneDatas[size_t(s.index)];
}
Amdata& am(ImportCell& c) {
    return c.b().Amdata[size_t(c.index)];
}
AMZoneDatas& amZone(ImportCell& c) {
    return c.b().AMZoneDatas[size_t(c.index)];
}

// The number column of the lists whose lines choose their records.
ListColumn numberColumn(ListColumn column, int count, int ImportBuffers::*chosen,
                        void (*mark)(ImportCell&)) {
    // The given column keeps its caption and its export side, and the import side chooses the
    // record that the rest of the line fills. It therefore has to stand first in a layout, ahead
    // of the columns that write through c.index.
    return Stored(std::move(column), [count, chosen, mark](ImportCell& c) {
        bool chose = false;
        // The member pointer names the field of ImportBuffers that serves this list, so one
        // function can work for several lists. The count is the number of records to choose from.
        const QString error = ChooseRecord(c, c.buffers.*chosen, count, chose);
        // The mark is applied only if a record was chosen, and after the choice, because it writes
        // to the record at c.index. Lists that set their flag in another column pass a null mark.
        if (chose && mark) mark(c);
        return error;
    });
}

// The number column passes no mark because the frequency column decides whether a channel is in
// use. Choosing a record by its number alone does not activate it.
ListLayout amChannels() {
    ListLayout l = Layout(
        ListKind::AmChannels,
        {numberColumn(RowNumber(Other(10900)), 257, &ImportBuffers::amRow, nullptr),
         Stored({-1, Other(10901), [](const RowSource& s) { return Pattern(am(s).RxFre, 4); }},
                [](ImportCell& c) {
                    // A channel without its frequency is not in use.
                    am(c).Valid = 0;
                    // The flag is already cleared at this point. A cell without a number ends here
                    // with no error, and the old frequency stays in the unused record.
                    if (!ImportNumber(c.value)) return QString();
                    const QString error = StoreNumber(am(c).RxFre, c.value, EmptyCell::Fails);
                    if (!error.isEmpty()) return error;
                    am(c).Valid = 1;
                    // The ID counts from 1 while the index counts from 0, so the record at index 0
                    // gets ID 1. It is set only together with a stored frequency.
                    am(c).ID = int16_t(c.index + 1);
                    return QString();
                }),
         Stored({-1, Other(10902), [](const RowSource& s) { return am(s).Name.raw(); }},
                StoreUntrimmedText(&am, &Amdata::Name))});
    l.inUse = ValidAbove0(&Codeplug::Amdata);
    return l;
}

// A zone holds two member tables, each with its own count. The helpers take pointers to the count
// and the table, so that the same code reads and stores both the zone members and the scan
// members.
ListLayout amZones() {
    const auto members = [](int16_t AMZoneDatas::*count,
                            std::array<int16_t, AmZoneMemberCount> AMZoneDatas::*table) {
        // The pointers are captured by value because the returned function is kept in the layout
        // after the helper has finished.
        return [count, table](const RowSource& s) {
            const AMZoneDatas& z = amZone(s);
            return Members(z.*count, AmZoneMemberCount,
                           [&](int m) { return GetAMChannelName(s.cp, (z.*table)[size_t(m)]); });
        };
    };
    // Members are AM channels by name, found at once among the AM channels of the run
    // (those of the codeplug where the run imports none): each piece keeps its position.
    const auto amChannels = [](ImportCell& c) -> const decltype(Codeplug::Amdata)& {
        // The flag tells whether this run imports AM channels. Names are resolved immediately, so
        // in such a run the channels must have been read before the zones, or the lookup would
        // search records that are not yet filled.
        return c.buffers.imported[size_t(KindNumber(ListKind::AmChannels))]
                   ? c.b().Amdata
                   : c.buffers.codeplugAmChannels;
    };
    const auto storeMembers =
        [amChannels](int16_t AMZoneDatas::*count,
                     std::array<int16_t, AmZoneMemberCount> AMZoneDatas::*table) {
            return [count, table, amChannels](ImportCell& c) {
                AMZoneDatas& z = amZone(c);
                const QStringList pieces = c.value.split(u'|');
                int16_t n = 0;
                for (qsizetype p = 0; p < pieces.size(); ++p) {
                    const QString name = TrimNull(pieces[p]);
                    // An empty piece is skipped but still uses up its position. With "A||B", A
                    // goes to position 0 and B to position 2, and two members are counted.
                    if (name.isEmpty()) continue;
                    // The limit applies to the position and not to the number of names. Empty
                    // pieces beyond the end are passed over, while a name there fails. Members
                    // before it are already stored by then, but the count is not yet updated.
                    if (p >= AmZoneMemberCount) return ProgramText(3052).arg(AmZoneMemberCount);
                    (z.*table)[size_t(p)] = int16_t(FindAmChannelByName(amChannels(c), name));
                    ++n;
                }
                z.*count = n;
                return QString();
            };
        };
    // The caption of the scan column ends with a space, which is part of the header text. Trimming
    // it would change the header that is written.
    ListLayout l = Layout(
        ListKind::AmZones,
        {RowNumber(Other(10200)),
         Stored({-1, Other(20211), [](const RowSource& s) { return amZone(s).ZoneName.text(); }},
                StoreNameMarksUse(&amZone, &AMZoneDatas::ZoneName)),
         Stored({-1, Other(20202), members(&AMZoneDatas::count, &AMZoneDatas::CH_Index)},
                storeMembers(&AMZoneDatas::count, &AMZoneDatas::CH_Index)),
         Stored({-1, Other(20221),
                 [](const RowSource& s) { return GetAMChannelName(s.cp, amZone(s).CurWorkCH); }},
                [amChannels](ImportCell& c) {
                    // The current channel is looked up in the same set of channels as the members,
                    // so the order needed for them applies here too.
                    amZone(c).CurWorkCH = int16_t(FindAmChannelByName(amChannels(c), c.value));
                    return QString();
                }),
         Stored(
             {-1, Fixed(u"Scan Channel "_s), members(&AMZoneDatas::count1, &AMZoneDatas::CH_Scan)},
             storeMembers(&AMZoneDatas::count1, &AMZoneDatas::CH_Scan))});
    l.inUse = ValidAbove0(&Codeplug::AMZoneDatas);
    return l;
}

// Kinds 32 and 33; the receive list has no call-type column.
ListLayout blackList(ListKind kind) {
    // One builder serves both lists. The flag is captured by value in each lambda and selects the
    // array for reading, for storing and for the inUse test, so these three cannot drift apart.
    const bool rx = kind == ListKind::RelayBlackRxList;
    const auto entry = [rx](const RowSource& s) -> const Relay_Black_contact& {
        return rx ? s.cp.Relay_Black_Rxcontact[size_t(s.index)]
                  : s.cp.Relay_Black_contact[size_t(s.index)];
    };
    const auto stored = [rx](ImportCell& c) -> Relay_Black_contact& {
        return (rx ? c.b().Relay_Black_Rxcontact : c.b().Relay_Black_contact)[size_t(c.index)];
    };
    std::vector<ListColumn> cols = {
        Stored({-1, Fixed(u"Code"_s), [entry](const RowSource& s) { return Dec(entry(s).Code); }},
               [stored](ImportCell& c) {
                   // An entry with its code is in use; its number is its position + 1.
                   if (c.value.isEmpty()) return QString();
                   // The record is fetched only after the empty test, so a line without a code
                   // leaves the entry as it was, its flag included.
                   Relay_Black_contact& r = stored(c);
                   const QString error = StoreNumber(r.Code, c.value, EmptyCell::Fails);
                   // The flag and the number are set only after the code has been stored, so a bad
                   // code does not bring a new entry into use.
                   if (!error.isEmpty()) return error;
                   r.Valid = 1;
                   r.ID = int16_t(c.index + 1);
                   return QString();
               })};
    // The second column is added only for the list that is not the receive list, which leaves the
    // receive list with the code as its single column.
    if (!rx)
        cols.push_back(Stored({-1, Fixed(u"Call Type"_s),
                               [entry](const RowSource& s) { return Dec(entry(s).Call_Type); }},
                              [stored](ImportCell& c) {
                                  // An empty call type keeps the value in the record. It does not
                                  // affect whether the entry is in use, which depends on the code
                                  // column.
                                  return StoreNumber(stored(c).Call_Type, c.value,
                                                     EmptyCell::Keeps);
                              }));
    ListLayout l = Layout(kind, std::move(cols));
    l.inUse = [rx](const Codeplug& cp, int i) {
        return (rx ? cp.Relay_Black_Rxcontact : cp.Relay_Black_contact)[size_t(i)].Valid != 0;
    };
    return l;
}

const Mdc_Contacts& mdcContact(const RowSource& s) {
    return s.cp.Mdc_Contacts[size_t(s.index)];
}
const mdc_list& mdcCall(const RowSource& s) {
    return s.cp.mdc.mdc_list[size_t(s.index)];
}
const EMG_Codes& code(const RowSource& s) {
    return s.cp.EMG_Codes[size_t(s.index)];
}
Mdc_Contacts& mdcContact(ImportCell& c) {
    return c.b().Mdc_Contacts[size_t(c.index)];
}
mdc_list& mdcCall(ImportCell& c) {
    return c.b().mdc.mdc_list[size_t(c.index)];
}
EMG_Codes& code(ImportCell& c) {
    return c.b().EMG_Codes[size_t(c.index)];
}

// The header-only key lists: read back into the keys by line.
template <class Record, class F>
ListColumn keyNumber(const char16_t* caption, Record& (*stored)(ImportCell&), F Record::*f) {
    // The export function returns an empty text whatever the record holds, so the number is not
    // written out through this column. On import a text that is no number is stored as 0, and F(0)
    // gives the fallback the type of the field.
    return {-1,
            Fixed(QString::fromUtf16(caption)),
            [](const RowSource&) { return QString(); },
            {},
            {},
            [stored, f](ImportCell& c) { return StoreNumberOr(stored(c).*f, c.value, F(0)); }};
}
template <class Record, int N>
ListColumn keyText(const char16_t* caption, Record& (*stored)(ImportCell&),
                   FixedText<N> Record::*f) {
    // The text counterpart of keyNumber: it also exports nothing, and on import it stores the cell
    // in the fixed-size field.
    return {-1,
            Fixed(QString::fromUtf16(caption)),
            [](const RowSource&) { return QString(); },
            {},
            {},
            StoreText(stored, f)};
}
EMG_Code32s& aesKey(ImportCell& c) {
    return c.b().EMG_Code32s[size_t(c.index)];
}
ARC4s& arc4Key(ImportCell& c) {
    return c.b().ARC4s[size_t(c.index)];
}

ListLayout keyList(ListKind kind, std::vector<ListColumn> cols) {
    ListLayout l = Layout(kind, std::move(cols));
    // No entry ever counts as in use, whatever the codeplug holds. This is what limits the
    // exported list to its header.
    l.inUse = [](const Codeplug&, int) { return false; };
    return l;
}

// Contacts come into use as soon as a line chooses its record, without waiting for a valid name or
// ID in the other columns.
ListLayout mdcContacts() {
    using M = Mdc_Contacts;
    ListLayout l =
        Layout(ListKind::MdcContacts,
               {numberColumn(NumberField(u"ID"_s, &mdcContact, &mdcContact, &M::ID), 128,
                             &ImportBuffers::mdcRow,
                             [](ImportCell& c) {
                                 mdcContact(c).Valid = 1;
                                 // The ID is derived from the chosen position, so the two always
                                 // agree after an import: the record at index 4 holds ID 5.
                                 mdcContact(c).ID = int16_t(c.index + 1);
                             }),
                NumberField(u"Type"_s, &mdcContact, &mdcContact, &M::Type),
                NumberField(u"Attr"_s, &mdcContact, &mdcContact, &M::Attr),
                NumberField(u"ACK"_s, &mdcContact, &mdcContact, &M::Ack),
                NumberField(u"GROUP_ID"_s, &mdcContact, &mdcContact, &M::GROUP_ID),
                NumberField(u"PRI_ID"_s, &mdcContact, &mdcContact, &M::PRI_ID),
                TextField(Fixed(u"Name"_s), &mdcContact, &mdcContact, &Mdc_Contacts::name)});
    l.inUse = ValidAbove0(&Codeplug::Mdc_Contacts);
    l.rowEndsWithComma = true;
    return l;
}

// This list has the same structure as the contacts and also keeps its choice in mdcRow. The two
// lists therefore share that field and must not be read interleaved.
ListLayout mdcCallList() {
    using M = mdc_list;
    ListLayout l =
        Layout(ListKind::MdcCallList,
               {numberColumn(NumberField(u"ID"_s, &mdcCall, &mdcCall, &M::ID), MdcListCount,
                             &ImportBuffers::mdcRow,
                             [](ImportCell& c) {
                                 mdcCall(c).ENC_Valid = 1;
                                 mdcCall(c).ID = int16_t(c.index + 1);
                             }),
                NumberField(u"Enc_Type"_s, &mdcCall, &mdcCall, &M::Enc_Type),
                NumberField(u"ENC_KIND"_s, &mdcCall, &mdcCall, &M::ENC_KIND),
                NumberField(u"ENC_MDC_ACK"_s, &mdcCall, &mdcCall, &M::ENC_MDC_ACK),
                NumberField(u"ENC_GROUP_ID"_s, &mdcCall, &mdcCall, &M::ENC_GROUP_ID),
                NumberField(u"ENC_PRI_ID"_s, &mdcCall, &mdcCall, &M::ENC_PRI_ID),
                TextField(Fixed(u"ENC_MDC_ENC_NAME"_s), &mdcCall, &mdcCall, &M::ENC_MDC_ENC_NAME)});
    // The test is written out because the records lie inside cp.mdc and their flag is called
    // ENC_Valid, while ValidAbove0 is given a direct member of Codeplug.
    l.inUse = [](const Codeplug& cp, int i) { return cp.mdc.mdc_list[size_t(i)].ENC_Valid != 0; };
    l.rowEndsWithComma = true;
    return l;
}

// This layout sets no inUse test, so it keeps the one from Layout. That sets it apart from the key
// lists above, which rule out every row.
ListLayout encryptionCodes() {
    // The key column holds the record's second field, the ID column its first.
    ListLayout l = Layout(ListKind::EncryptionCodes,
                          {RowNumber(Fixed(u"No"_s)),
                           NumberField(u"Encryption Key"_s, &code, &code, &EMG_Codes::Code_E),
                           NumberField(u"Encryption ID"_s, &code, &code, &EMG_Codes::Code_N)});
    l.rowEndsWithComma = true;
    return l;
}

} // namespace

// The AM channels are placed ahead of the AM zones, whose members are looked up by name while the
// zones are being read. Keep that order when adding or moving lists.
std::vector<ListLayout> SmallListsLayouts() {
    std::vector<ListLayout> l;
    l.push_back(amChannels());
    l.push_back(keyList(ListKind::AesKeys, {keyNumber(u"id", &aesKey, &EMG_Code32s::key_id),
                                            keyNumber(u"num", &aesKey, &EMG_Code32s::aes_key_num),
                                            keyText(u"aeskey", &aesKey, &EMG_Code32s::EMG_Key)}));
    // The key column of this list also has the caption "aeskey". The headers of the two key lists
    // thus differ only in the "num" column, which the AES list alone has.
    l.push_back(keyList(ListKind::Arc4Keys, {keyNumber(u"id", &arc4Key, &ARC4s::key_id),
                                             keyText(u"aeskey", &arc4Key, &ARC4s::emg_key)}));
    l.push_back(amZones());
    l.push_back(blackList(ListKind::RelayBlackList));
    l.push_back(blackList(ListKind::RelayBlackRxList));
    l.push_back(mdcContacts());
    l.push_back(mdcCallList());
    l.push_back(encryptionCodes());
    return l;
}

} // namespace hrx::columns
