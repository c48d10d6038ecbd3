/*
 * Checks the packed contact format: a 48-bit head, then six texts of 7-bit characters, each ended
 * by a zero, padded to a whole byte. Single records are compared with literal bytes and with
 * BitsOf, a slow packer that builds the same stream bit by bit, then read back through a
 * BodyReader. Blocks put a three-byte length before the records and a zero byte after them.
 * Readers store a record in slot ID - 1, and the side-by-side reader is held to the results of the
 * reader that goes in turn. The last test repeats the round trip with a completely filled contact
 * list.
 */
#include "files/packedcontacts.h"

#include "codeplugpair.h"
#include "filestesthelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::FromHex;
using test::Hex;

// Builds a used record in which just the name may hold text. The five cleared texts each pack to a
// lone 7-bit zero, so with an empty name the record is 6 head bytes plus 42 bits rounded up to 6,
// the 12 bytes that the block tests count on.
Contacts Contact(int32_t id, int32_t code, int16_t callType = 0, int16_t ring = 0,
                 const QString& name = QString()) {
    Contacts c;
    c.ID = id;
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = callType;
    c.Ring = ring;
    c.Name.set(name);
    c.City.clear();
    c.CallSign.clear();
    c.Prov.clear();
    c.Country.clear();
    c.Remarks.clear();
    return c;
}

TEST(FilesPackedContacts, PacksRecordsByteForByte) {
    struct Case {
        const char* what;
        Contacts c;
        const char* bytes;
    };
    // Each text is filled to its width: 16 + 15 + 8 + 16 + 16 + 16 = 87 characters, plus 6 ending
    // zeros, makes 93 * 7 = 651 bits. That rounds up to 82 bytes, and with the 6 of the head gives
    // the 88 expected below.
    Contacts full = Contact(1, 1);
    full.Name.set(u"ABCDEFGHIJKLMNOP"_s);
    full.City.set(u"ABCDEFGHIJKLMNO"_s);
    full.CallSign.set(u"ABCDEFGH"_s);
    full.Prov.set(u"ABCDEFGHIJKLMNOP"_s);
    full.Country.set(u"ABCDEFGHIJKLMNOP"_s);
    full.Remarks.set(u"ABCDEFGHIJKLMNOP"_s);
    Contacts nameAndCity = Contact(5, 1234567, 0, 1, u"ABCDEFGHI"_s);
    nameAndCity.City.set(u"Köln"_s);
    // The head is little-endian: Code in bits 0 to 23, ID in 24 to 43, Call_Type in 44 and 45,
    // Ring in 46 and 47. For ID 0x54321, type 2 and ring 3, the sixth byte is 5 | 2 << 4 | 3 << 6
    // = E5. Code 16777218 needs 25 bits and keeps its low 24, hence 02 00 00. In the text "ABC",
    // 41 | 42 << 7 | 43 << 14 in hex is 10E141, stored as 41 E1 10.
    const Case cases[] = {
        {"empty texts", Contact(5, 1234567, 0, 1), "87 D6 12 05 00 40 00 00 00 00 00 00"},
        {"name ABC", Contact(5, 1234567, 0, 1, u"ABC"_s),
         "87 D6 12 05 00 40 41 E1 10 00 00 00 00 00"},
        {"ID above 16 bits and call type 2", Contact(0x54321, 16777216 + 2, 2, 3),
         "02 00 00 21 43 E5 00 00 00 00 00 00"},
        {"texts over more than eight characters", nameAndCity,
         "87 D6 12 05 00 40 41 E1 90 58 34 1E 91 49 C0 F2 C7 76 03 00 00 00 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(PackContact(c.c)), QString::fromLatin1(c.bytes)) << c.what;
    EXPECT_EQ(PackContact(full).size(), 88);
}

TEST(FilesPackedContacts, ReadsBackWhatTheFormatCarries) {
    // 1048577 is 2^20 + 1, so the 20 bits of the head keep just the 1 and the record comes back
    // with ID 1.
    Contacts c = Contact(1048577, 1234567, 1, 2, u"Zoë 李"_s); // ID beyond 20 bits
    c.City.set(u"Köln"_s);
    c.CallSign.set(u"DL1ABC"_s);
    c.Remarks.set(u"16 characters ok"_s);
    c.MyFriend = 1;
    const QByteArray bytes = PackContact(c);
    // The code page has no say in packed texts: CP1252 does have ë and ö, yet both come back as
    // "?" because a packed character has just 7 bits.
    BodyReader r(bytes, "CP1252");
    Contacts back;
    ASSERT_TRUE(File_GetContacts_Compression(r, back));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.ID, 1);
    EXPECT_EQ(back.Valid, 1);
    EXPECT_EQ(back.Code, 1234567);
    EXPECT_EQ(back.Call_Type, 1);
    EXPECT_EQ(back.Ring, 2);
    EXPECT_EQ(back.Name.text(), u"Zo? ?"_s);
    EXPECT_EQ(back.City.text(), u"K?ln"_s);
    EXPECT_EQ(back.CallSign.text(), u"DL1ABC"_s);
    EXPECT_EQ(back.Prov.text(), QString());
    EXPECT_EQ(back.Remarks.text(), u"16 characters ok"_s);
    EXPECT_EQ(back.MyFriend, 0); // not carried
}

// A file may carry a text longer than its field: the field keeps its width and the next text
// starts after the long one's ending zero. One byte less and the last text has no end.
TEST(FilesPackedContacts, ALongTextIsCutToItsFieldAndAShortRecordIsRefused) {
    // Name "ABCDEFGHIJKLMNOPQRST", City "XY", four empty texts.
    const QByteArray bytes = FromHex("87 D6 12 05 00 40 41 E1 90 58 34 1E 91 49 E5 92 D9 74 3E A1 "
                                     "51 E9 94 0A C0 66 01 00 00 00 00");
    BodyReader r(bytes, "CP1252");
    Contacts back;
    ASSERT_TRUE(File_GetContacts_Compression(r, back));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.Name.text(), u"ABCDEFGHIJKLMNOP"_s);
    EXPECT_EQ(back.City.text(), u"XY"_s);
    EXPECT_EQ(back.Remarks.text(), QString());

    // The stream holds 20 + 1 + 2 + 1 + 4 = 28 characters, or 196 bits in 25 bytes. With 24 bytes
    // there are 192 bits, so the last ending zero, which starts at bit 189, has just 3 of its 7
    // bits.
    const QByteArray shorter = bytes.chopped(1);
    BodyReader cut(shorter, "CP1252");
    EXPECT_FALSE(File_GetContacts_Compression(cut, back));
    EXPECT_EQ(cut.error().kind, BodyErrorKind::PastEnd);
    EXPECT_EQ(back.City.text(), u"XY"_s) << "what came before the end is kept";
}

TEST(FilesPackedContacts, ABlockHoldsEveryUsedRecordAndOneTrailingByte) {
    std::vector<Contacts> list(4);
    // Four unused records add nothing, but the trailing byte is written even for an empty block.
    EXPECT_EQ(Hex(CompressContacts(list)), u"00"_s);
    list[1] = Contact(2, 100);
    list[3] = Contact(4, 300);
    list[3].Valid = 7; // any positive Valid is in use
    const QByteArray block = CompressContacts(list);
    EXPECT_EQ(block, PackContact(list[1]) + PackContact(list[3]) + QByteArray(1, '\0'));

    BodyWriter w("CP1252");
    WritePackedContactBlock(w, list);
    ASSERT_TRUE(w.ok());
    // The length is little-endian and counts the trailing byte but not its own three bytes.
    EXPECT_EQ(w.bytes().left(3), FromHex("19 00 00")); // 12 + 12 + 1
    EXPECT_EQ(w.bytes().mid(3), block);
}

// A database's block is its used records packed one after the other, each with its position
// + 1, whatever their texts (sizes) and the gaps between them; the size count that decides
// what fits the block agrees.
TEST(FilesPackedContacts, ALargeBlockIsTheRecordsPackedInOrder) {
    const QString texts[] = {
        QString(), u"A"_s, u"Zoë 李"_s, u"ABCDEFGHIJKLMNOPQRS"_s, u"\U0001F600 x"_s, u"DL1ABC"_s,
    };
    // More than 65536 slots, so the IDs at the end need the head's bits above the low 16: the last
    // record is written as ID 70001.
    std::vector<Contacts> list(70001);
    for (std::size_t p = 0; p < list.size(); ++p) {
        Contacts& c = list[p];
        // The ID is left at 0 in every record, so the expected bytes match just when the block
        // writer takes the ID from the position and not from the record.
        c = Contact(0, int32_t(p * 7), int16_t(p % 3), int16_t(p % 2), texts[p % 6]);
        c.City.set(texts[(p / 3) % 6]);
        c.Remarks.set(texts[(p / 5) % 6]);
        // Leaves single gaps, the first at position 0, and one long gap from 30001 to 35999, so
        // that position and number of records written drift apart.
        if (p % 11 == 0 || (p > 30000 && p < 36000)) c.Valid = 0;
    }
    // The reference block is made one record at a time with PackRecord, which is given the ID
    // explicitly.
    QByteArray expected;
    for (std::size_t p = 0; p < list.size(); ++p)
        if (list[p].Valid > 0) PackRecord(expected, list[p], int32_t(p + 1));
    expected.append('\0');

    BodyWriter w("CP1252");
    // A byte ahead of the block keeps the length from sitting at offset 0, so a length written or
    // patched at a position counted from the block's start would show.
    w.File_Set_Byte(0x77);
    WritePackedContactBlock(w, list);
    ASSERT_TRUE(w.ok());
    const QByteArray body = w.bytes();
    ASSERT_EQ(body.size(), 1 + 3 + expected.size());
    // The casts to uint8_t matter: where char is signed, a length byte of 80 hex or more would
    // otherwise be negative and set all the higher bits of the result.
    const auto length = uint8_t(body[1]) | uint8_t(body[2]) << 8 | uint8_t(body[3]) << 16;
    EXPECT_EQ(length, expected.size());
    EXPECT_EQ(body.mid(4), expected);
    EXPECT_EQ(PackedBlockFit(list), list.size());

    // Handed on part by part as a save writes it, the length patched in last, the block is the
    // same bytes, and the marks the same positions.
    const auto odd = [](const Contacts& c) { return c.Code % 2 == 1; };
    std::vector<int32_t> whole, streamed;
    BodyWriter plain("CP1252");
    plain.File_Set_Byte(0x77);
    WritePackedContactBlock(plain, list, odd, whole);
    test::FileLikeRelay relay;
    BodyWriter parts("CP1252");
    parts.relayTo(&relay);
    parts.File_Set_Byte(0x77);
    WritePackedContactBlock(parts, list, odd, streamed);
    ASSERT_TRUE(parts.ok());
    EXPECT_GT(relay.runs, 2) << "the parts went on before the block was done";
    EXPECT_EQ(relay.patches, 1);
    EXPECT_FALSE(relay.patchedOutside);
    EXPECT_EQ(parts.pos(), body.size());
    // The relay has the bytes already handed on and the writer still holds the rest, so the body
    // is the two joined. pos() counts both, as the check before this one shows.
    EXPECT_EQ(relay.file + parts.bytes(), body);
    EXPECT_EQ(streamed, whole);
    EXPECT_EQ(whole.size(),
              std::size_t(std::count_if(list.begin(), list.end(),
                                        [&](const Contacts& c) { return c.Valid > 0 && odd(c); })));
}

TEST(FilesPackedContacts, ReadingABlockStoresEachRecordInTheSlotOfItsID) {
    std::vector<Contacts> list(10);
    list[8] = Contact(9, 90);
    list[2] = Contact(3, 30);
    list[6] = Contact(7, 70);
    BodyWriter w("CP1252");
    WritePackedContactBlock(w, list);
    // Reading has to consume the block's trailing byte as well, or the next byte read would be
    // that zero instead of 5A.
    w.File_Set_Byte(0x5A); // the next section
    const QByteArray body = w.bytes();

    // Reversed order in the block: each still lands in the slot of its own ID.
    std::vector<Contacts> reversed = {list[8], list[6]};
    // The record with code 90 now carries ID 7 and the one with code 70 carries ID 9. Read back,
    // 90 must be in slot 6 and 70 in slot 8, whatever slots they came from.
    reversed[0].ID = 7;
    reversed[1].ID = 9;
    // CompressContacts packs the ID the record holds, unlike WritePackedContactBlock, which uses
    // the position; here the latter would have given IDs 1 and 2.
    const QByteArray block2 = CompressContacts(reversed);
    // The block is 12 + 12 + 1 = 25 bytes, so its length fits the low byte and the two upper ones
    // are zero.
    const QByteArray body2 = QByteArray(1, char(block2.size())) + QByteArray(2, '\0') + block2;

    std::vector<Contacts> back(10);
    BodyReader r(body, "CP1252");
    ReadPackedContactBlock(r, back);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.File_Get_Byte(), 0x5A);
    for (int i : {2, 6, 8})
        EXPECT_EQ(back[i].Code, list[i].Code);
    EXPECT_EQ(back[0].Valid, 0);

    std::vector<Contacts> back2(10);
    BodyReader r2(body2, "CP1252");
    ReadPackedContactBlock(r2, back2);
    EXPECT_EQ(back2[6].Code, 90);
    EXPECT_EQ(back2[8].Code, 70);
    EXPECT_TRUE(r2.atEnd());
}

TEST(FilesPackedContacts, BlockEndsAndBadBlocks) {
    const QByteArray one = PackContact(Contact(1, 11));
    const QByteArray two = PackContact(Contact(2, 22));
    // Splits a length into three little-endian bytes. The top byte is not masked, which holds for
    // lengths below 2^24.
    const auto len3 = [](qsizetype n) {
        return QByteArray(1, char(n & 0xFF)) + char((n >> 8) & 0xFF) + char(n >> 16);
    };
    // `end` has two meanings: the reader's position after a block that ended without error,
    // otherwise the offset stated in the error.
    struct Case {
        const char* what;
        QByteArray body;
        BodyErrorKind kind;
        int stored; // records stored
        qsizetype end;
    };
    // A cut record is no error: it ends the block and the reader still moves to the stated end, as
    // with length 20, where 12 + 8 bytes store one record and stop at 3 + 20 = 23. Length 26 with
    // 25 bytes left is an error, as are IDs outside 1 to 10. The zero is appended as a char, since
    // a string literal "\0" would append nothing.
    const Case cases[] = {
        {"with the trailing byte", len3(25) + one + two + '\0', BodyErrorKind::None, 2, 28},
        {"without it the last record is lost", len3(24) + one + two, BodyErrorKind::None, 1, 27},
        {"a record cut in its texts ends the block", len3(20) + one + two.first(8),
         BodyErrorKind::None, 1, 23},
        {"length 0", len3(0) + one, BodyErrorKind::None, 0, 3},
        {"length beyond the body", len3(26) + one + two + '\0', BodyErrorKind::BadLength, 0, 3},
        {"ID beyond the list", len3(13) + PackContact(Contact(11, 1)) + '\0',
         BodyErrorKind::BadIndex, 0, 3},
        {"ID 0", len3(13) + PackContact(Contact(0, 1)) + '\0', BodyErrorKind::BadIndex, 0, 3},
        {"cut length", FromHex("05 00"), BodyErrorKind::PastEnd, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<Contacts> list(10);
        BodyReader r(c.body, "CP1252");
        ReadPackedContactBlock(r, list);
        EXPECT_EQ(r.error().kind, c.kind) << c.what;
        int stored = 0;
        // Works as a count because reading sets Valid to 1 in a stored record and the fresh list
        // starts with unused ones.
        for (const Contacts& k : list)
            stored += k.Valid;
        EXPECT_EQ(stored, c.stored) << c.what;
        if (c.kind == BodyErrorKind::None)
            EXPECT_EQ(r.pos(), c.end) << c.what;
        else
            EXPECT_EQ(r.error().offset, c.end) << c.what;
    }
}

// The test's own packer, a bit at a time from the layout tables: the 48-bit head, then each
// text's characters (one "?" for a character the format cannot hold) and its ending zero,
// whatever the text's length. `stored` gets each text as the format holds it, `ends` the
// position in the stream just past its ending zero.
QByteArray BitsOf(uint64_t head, const QStringList& texts, QStringList& stored,
                  std::vector<int>& ends) {
    std::vector<bool> bits;
    // Appends the low n bits of v, lowest first, the order in which both the head and the
    // characters are laid down.
    const auto put = [&bits](uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            bits.push_back((v >> i) & 1);
    };
    put(head, 8 * PackedHeadBytes);
    // Counts 7-bit characters over all texts, ending zeros included, so a position in bits is 7
    // times this. For the texts "A" and "" the ends are 2 and 3.
    int chars = 0;
    for (const QString& t : texts) {
        QString held;
        // Going by code points makes a surrogate pair one "?" and not two. Code 127 would fit in 7
        // bits but is replaced as well, because the test is for less than 127.
        for (const char32_t u : t.toUcs4()) {
            held += QChar(u < 127 ? char16_t(u) : u'?');
            put(held.back().unicode(), 7);
            ++chars;
        }
        put(0, 7);
        stored << held;
        ends.push_back(++chars);
    }
    // Fills the last byte with zero bits, so a record takes whole bytes and the next one can start
    // on a byte border.
    while (bits.size() % 8)
        bits.push_back(false);
    QByteArray bytes(qsizetype(bits.size() / 8), '\0');
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) bytes[qsizetype(i / 8)] = char(bytes[qsizetype(i / 8)] | (1 << (i % 8)));
    return bytes;
}

// The head's fields of a contact at their bits.
uint64_t HeadOf(const Contacts& c) {
    uint64_t head = 0;
    std::apply(
        [&](const auto&... f) {
            ((head |= (uint64_t(uint32_t(c.*f.member)) & ((uint64_t(1) << f.bits) - 1))
                      << f.firstBit),
             ...);
        },
        PackedContactHead);
    return head;
}

// Packs a whole contact with the slow packer, taking the order of the texts from
// PackedContactTexts; `stored` and `ends` get one entry for each text in that order.
QByteArray BitByBit(const Contacts& c, QStringList& stored, std::vector<int>& ends) {
    QStringList texts;
    std::apply([&](auto... member) { ((texts << (c.*member).text()), ...); }, PackedContactTexts);
    return BitsOf(HeadOf(c), texts, stored, ends);
}

// Texts of every length up to their width, over every place a group of eight characters can
// begin and end in, plain and not: packed as the layout says, read back whole, and refused
// when any byte is missing, each text wholly before the cut still read back.
TEST(FilesPackedContacts, EveryTextLengthPacksAsTheLayoutSaysAndReadsBack) {
    // A fixed seed makes a failing record turn up again at the same index when the same build is
    // run again.
    std::mt19937 rng(54);
    const QString pool = u"AZaz09 -./?~\u00e9\u00df\u674e\U0001F600"_s;
    const auto randomText = [&](int width) {
        QString t;
        const int n = int(rng() % unsigned(width + 1));
        while (t.size() < n) {
            // The pool ends in a surrogate pair. The - 1 keeps its last half from being drawn, and
            // the first half, which can be drawn, is skipped below, so no text gets half a pair
            // here.
            const QString one = pool.mid(int(rng() % unsigned(pool.size() - 1)), 1);
            if (one.front().isSurrogate()) continue;
            t += one;
        }
        // Swaps the last two units for a pair, so the length stays n and within the field. The
        // packed text is then one character shorter than the QString, even when the field is full.
        if (n > 1 && rng() % 4 == 0) t = t.left(n - 2) + u"\U0001F600"_s; // a pair at the end
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        Contacts c = Contact(int32_t(rng() & 0xFFFFF), int32_t(rng() & 0xFFFFFF),
                             int16_t(rng() % 4), int16_t(rng() % 4));
        // Every text is drawn up to the width of its own field, so lengths 0 and full width both
        // occur.
        std::apply([&](auto... m) { ((c.*m).set(randomText((c.*m).Size)), ...); },
                   PackedContactTexts);
        QStringList stored;
        std::vector<int> ends;
        const QByteArray expected = BitByBit(c, stored, ends);
        const QByteArray bytes = PackContact(c);
        ASSERT_EQ(Hex(bytes), Hex(expected)) << i;
        const auto readTexts = [](const Contacts& r) {
            QStringList texts;
            std::apply([&](auto... m) { ((texts << (r.*m).text()), ...); }, PackedContactTexts);
            return texts;
        };

        BodyReader r(bytes, "CP1252");
        Contacts back;
        ASSERT_TRUE(File_GetContacts_Compression(r, back)) << i;
        EXPECT_TRUE(r.atEnd()) << i;
        EXPECT_EQ(readTexts(back), stored) << i;
        EXPECT_EQ(back.Code, c.Code) << i;
        EXPECT_EQ(back.ID, c.ID) << i;

        // The cut lies between 6 and size - 1: the head is always whole and at least one byte is
        // missing. Padding is at most 7 bits, so even the last byte holds part of the final ending
        // zero and the read has to fail.
        const qsizetype cut = PackedHeadBytes + qsizetype(rng() % unsigned(bytes.size() - 6));
        const QByteArray shorter = bytes.first(cut);
        BodyReader rc(shorter, "CP1252");
        ASSERT_FALSE(File_GetContacts_Compression(rc, back)) << i;
        EXPECT_EQ(rc.error().kind, BodyErrorKind::PastEnd) << i;
        const QStringList partly = readTexts(back);
        for (std::size_t k = 0; k < ends.size(); ++k) {
            // True for a text whose ending zero lies wholly within the remaining bytes. With a cut
            // at 8 there are 16 bits left, enough for the two characters of "A" and its zero, but
            // not for a text ending at character 3.
            if (7 * ends[k] <= 8 * (cut - PackedHeadBytes)) {
                EXPECT_EQ(partly[qsizetype(k)], stored[qsizetype(k)]) << i << " text " << k;
            }
        }
    }
}

// Reading side by side stores what reading a record at a time stores, whatever the texts'
// lengths (beyond their fields too), the gaps between slots, the runs and the threads; a
// block it cannot read so leaves the reader where it was, for the reading in turn.
TEST(FilesPackedContacts, ReadingSideBySideStoresWhatReadingInTurnStores) {
    constexpr std::size_t Slots = 3000;
    std::mt19937 rng(540);
    const auto randomText = [&rng] {
        const QString pool = u"AZaz09 -./?~\u00e9\u674e"_s;
        QString t;
        for (int n = int(rng() % 24); n > 0; --n)
            t += pool[qsizetype(rng() % unsigned(pool.size()))];
        return t;
    };
    QByteArray records;
    // IDs rise by 1 to 3, which leaves gaps of up to two slots. They must not fall or repeat,
    // since the side-by-side reader declines such a block.
    for (uint32_t id = 1; id <= Slots; id += 1 + rng() % 3) {
        QStringList texts, stored;
        for (int k = 0; k < 6; ++k)
            texts << randomText();
        std::vector<int> ends;
        // The head is put together by hand: 24 bits of code, the ID from bit 24, and 4 random bits
        // from 44 that cover Call_Type and Ring. Using BitsOf instead of PackContact lets texts of
        // up to 23 characters into the stream, longer than any field.
        records +=
            BitsOf(uint64_t(rng() & 0xFFFFFF) | uint64_t(id) << 24 | uint64_t(rng() % 16) << 44,
                   texts, stored, ends);
    }
    const auto len3 = [](qsizetype n) {
        return QByteArray(1, char(n & 0xFF)) + char((n >> 8) & 0xFF) + char(n >> 16);
    };
    const QByteArray one = PackContact(Contact(1, 11));
    const QByteArray two = PackContact(Contact(2, 22));
    struct Case {
        const char* what;
        QByteArray body;
        bool sideBySide; // else left to the reading in turn
    };
    // The first body has an extra 'x' after the block, which must be left unread. Blocks that
    // merely end early are still read side by side, while a bad length, an ID out of range and IDs
    // that don't rise are declined, even though the reading in turn can store the last two.
    const Case cases[] = {
        {"many records", len3(records.size() + 1) + records + '\0' + 'x', true},
        {"the last record without the trailing byte", len3(records.size()) + records, true},
        {"a record cut in its texts", len3(records.size() - 3) + records.chopped(3), true},
        {"length 0", len3(0) + one, true},
        {"length beyond the body", len3(26) + one + two + '\0', false},
        {"cut length", FromHex("05 00"), false},
        {"ID beyond the list", len3(13) + PackContact(Contact(Slots + 1, 1)) + '\0', false},
        {"ID 0 after others", len3(25) + one + PackContact(Contact(0, 1)) + '\0', false},
        {"descending", len3(25) + two + one + '\0', false},
        {"an ID twice", len3(25) + one + one + '\0', false},
    };
    // Covers runs shorter than a group of slots, the smallest possible pieces on many threads, and
    // a single thread with a run limit above the 3000 slots.
    const SideBySide ways[] = {
        {.groupSlots = 7, .runRecords = 5, .threads = 3},
        {.groupSlots = 1, .runRecords = 1, .threads = 8},
        {.groupSlots = 64, .runRecords = 32768, .threads = 1},
    };
    for (const Case& c : cases) {
        std::vector<Contacts> inTurn(Slots);
        BodyReader r(c.body, "CP1252");
        ReadPackedContactBlock(r, inTurn);
        for (const SideBySide& how : ways) {
            std::vector<Contacts> list(Slots);
            // Must stay a vector of int: elements can then be raised from different threads, while
            // vector<bool> packs neighbours into shared storage.
            std::vector<int> writes(Slots);
            BodyReader s(c.body, "CP1252");
            // The callback may run on several threads at once and takes no lock, so it relies on
            // no two runs sharing a slot.
            const bool read = ReadPackedContactBlockSideBySide(
                s, Slots, how, [&list, &writes](const PackedRun& run) {
                    run.unpack([&](std::size_t p) -> Contacts& {
                        ++writes[p];
                        return list[p];
                    });
                });
            ASSERT_EQ(read, c.sideBySide) << c.what;
            if (!read) {
                // A declined block must raise no error and consume nothing, or the caller could
                // not start over with the reading in turn.
                EXPECT_TRUE(s.ok() && s.pos() == 0) << c.what;
                continue;
            }
            EXPECT_TRUE(s.ok() && r.ok()) << c.what;
            EXPECT_EQ(s.pos(), r.pos()) << c.what;
            EXPECT_TRUE(list == inTurn) << c.what << ", threads " << how.threads;
            // Counts the slots written exactly once. A slot written twice would hold the right
            // record but make this number fall short.
            EXPECT_EQ(std::count(writes.begin(), writes.end(), 1),
                      std::count_if(inTurn.begin(), inTurn.end(),
                                    [](const Contacts& k) { return k.Valid == 1; }))
                << c.what << ": each record written once";
        }
    }
}

TEST(FilesPackedContacts, UnpackingIntoSlotsClearsWhatTheBlockDidNotHold) {
    test::ReportRecorder rec;
    std::vector<Contacts> src = {Contact(40, 4), Contact(50, 5)};
    const QByteArray block = CompressContacts(src);
    std::vector<Contacts> list(5, Contact(99, 9));

    // Slots are filled in block order and the IDs are kept as plain data: 40 and 50 go to slots 0
    // and 1 of a list of five.
    EXPECT_TRUE(UnpackContactsIntoSlots(block, 2, list));
    EXPECT_EQ(list[0].ID, 40);
    EXPECT_EQ(list[1].Code, 5);
    EXPECT_EQ(list[2].ID, 99); // beyond n: untouched
    EXPECT_TRUE(rec.messages.isEmpty());

    // Asks for three records from a block of two. The two are stored, slot 2 is marked unused,
    // slot 3 lies beyond the request and stays, and the shortage is reported once.
    EXPECT_FALSE(UnpackContactsIntoSlots(block, 3, list));
    EXPECT_EQ(list[1].Valid, 1);
    EXPECT_EQ(list[2].Valid, 0);
    EXPECT_EQ(list[3].Valid, 1);
    EXPECT_EQ(rec.messages, QStringList{u"Open file RX_Contact Error!"_s});

    EXPECT_FALSE(UnpackContactsIntoSlots(block, 6, list)); // more than the list
    EXPECT_EQ(list[3].Valid, 1);
}

} // namespace
} // namespace hrx

namespace hrx {
namespace {

// Supplies two complete RxContacts lists, cur() as the source of the block and pre() as the target
// it is read into.
class FilesPackedDatabase : public test::CodeplugPair {};

TEST_F(FilesPackedDatabase, AFullDatabaseTravelsWholeOrIsRefusedWhole) {
    FixedList<Contacts, RxContactCount>& db = cur().RxContacts;
    for (int i = 0; i < RxContactCount; ++i) {
        Contacts& c = db[i];
        c.ID = i + 1;
        c.Valid = 1;
        // Values stay within the head's fields, so nothing is lost to masking and the codes can be
        // compared exactly after reading.
        c.Code = 1000000 + i;
        c.Call_Type = int16_t(i % 3);
        c.Ring = int16_t(i % 2);
        c.Name.set(QString::number(i));
    }
    const std::span<const Contacts> all(db.data(), db.size());
    BodyWriter w("CP1252");
    WritePackedContactBlock(w, all);
    ASSERT_TRUE(w.ok());
    ASSERT_LE(w.bytes().size(), 3 + PackedBlockMaxLength);

    FixedList<Contacts, RxContactCount>& back = pre().RxContacts;
    // Marks every slot unused first, so that the count of used records below includes just what
    // the block stored.
    for (Contacts& c : back)
        c.Valid = 0;
    BodyReader r(w.bytes(), "CP1252");
    ReadPackedContactBlock(r, std::span<Contacts>(back.data(), back.size()));
    ASSERT_TRUE(r.ok()) << DescribeBodyError(r.error()).toStdString();
    EXPECT_TRUE(r.atEnd());
    for (int i : {0, 1, 249999, 499998, 499999}) {
        EXPECT_EQ(back[i].Code, 1000000 + i) << i;
        EXPECT_EQ(back[i].Call_Type, i % 3) << i;
        EXPECT_EQ(back[i].Name.text(), QString::number(i)) << i;
    }
    int used = 0;
    for (const Contacts& c : back)
        used += c.Valid;
    EXPECT_EQ(used, RxContactCount);

    // The same into a list's chunks, each run through its own writer on its own thread.
    auto side = std::make_unique<FixedList<Contacts, RxContactCount>>();
    // Readies the list before any thread writes to it. The group size passed below is the list's
    // own chunk size, so groups of slots match chunks.
    side->prepareSideBySide(RxContactCount);
    BodyReader s(w.bytes(), "CP1252");
    ASSERT_TRUE(ReadPackedContactBlockSideBySide(
        s, RxContactCount, {.groupSlots = side->chunkRecords(), .runRecords = 20000, .threads = 4},
        [&side](const PackedRun& run) {
            // The writer is local to the callback, so every run has its own and no thread shares
            // one.
            FixedList<Contacts, RxContactCount>::InOrder inOrder(*side);
            run.unpack([&inOrder](std::size_t p) -> Contacts& { return inOrder.at(p); });
        }));
    EXPECT_TRUE(s.atEnd());
    EXPECT_TRUE(*side == back);

    // Typical database texts make a block longer than three bytes can state.
    for (Contacts& c : db) {
        c.City.set(u"Springfield"_s);
        c.CallSign.set(u"DL1ABC"_s);
        c.Country.set(u"Germany"_s);
    }
    BodyWriter big("CP1252");
    big.File_Set_Byte(0x77);
    WritePackedContactBlock(big, all);
    EXPECT_EQ(big.error().kind, BodyErrorKind::TooLarge);
    // Just the byte written ahead of the block remains, so a refused block leaves neither a length
    // nor part of its records behind.
    EXPECT_EQ(big.bytes().size(), 1);
}

} // namespace
} // namespace hrx
