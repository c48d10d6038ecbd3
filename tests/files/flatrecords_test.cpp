#include "files/bodyio.h"
#include "files/flatrecords.h"

#include "core/records/codeplug.h"
#include "core/records/fixedtext.h"
#include "filestesthelpers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using body::FlatRecords;
using body::Table;
using test::Hex;

// A record with a field of every whole-number type the faster walk reads in place, a scaled
// number and texts, which go through the writer's own calls.
struct Sample {
    int8_t s8 = -3;
    uint8_t u8 = 200;
    int16_t s16 = -255;
    int16_t s16x = -2;
    uint16_t u16 = 513;
    int32_t s32 = 70000;
    double d = 12.3;
    FixedText<8> text{};
    FixedText<4> fixed{};
    uint8_t older = 9; // of older bodies only
};

const Table<Sample>& SampleFields() {
    using Rec = Sample;
    using namespace form;
    static const auto t = body::MakeTable<Rec>({
        HRX_FIELD(s8, B),
        HRX_FIELD(u8, B),
        HRX_FIELD(s16, L(2)),
        HRX_FIELD(s16x, S2),
        HRX_FIELD(u16, L(2)),
        HRX_FIELD(s32, L(3)),
        HRX_FIELD(d, D(2, 1)),
        HRX_FIELD(text, T(6)),
        HRX_FIELD(fixed, F(4)),
        HRX_FIELD(older, B).till(1300),
    });
    return t;
}

Sample BaseSample() {
    Sample s;
    s.text.set(u"Hi"_s);
    s.fixed.set(u"AB"_s);
    return s;
}

struct FlatCase {
    const char* what;
    void (*change)(Sample&);
    const char* bytes; // as far as the failure, if any
    BodyErrorKind failure = BodyErrorKind::None;
    qsizetype failedAt = 0;
};

// The faster walk writes what the field-by-field walk writes, value rules and failures
// included: both against bytes laid out by hand.
TEST(FilesFlatRecords, WriteTheBytesAndFailuresOfTheFieldWalk) {
    // s8 (negative: 0), u8, s16 (-255: its low byte and 0), s16x (two's complement), u16,
    // s32 in 3 bytes, d x 10, "Hi" and its end, "AB" padded to 4; `older` is not carried.
    const char* base = "00 C8 01 00 FE FF 01 02 70 11 01 7B 00 48 69 00 41 42 00 00";
    const FlatCase cases[] = {
        {"the base record", [](Sample&) {}, base},
        {"bytes keep their low 8 bits",
         [](Sample& s) {
             s.s8 = 127;
             s.u8 = 255;
         },
         "7F FF 01 00 FE FF 01 02 70 11 01 7B 00 48 69 00 41 42 00 00"},
        {"16-bit fields at their limits",
         [](Sample& s) {
             s.s16 = 32767;
             s.s16x = -32768;
             s.u16 = 32767;
         },
         "00 C8 FF 7F 00 80 FF 7F 70 11 01 7B 00 48 69 00 41 42 00 00"},
        {"a text at the limit has no end byte, a longer one is cut",
         [](Sample& s) {
             s.text.set(u"ABCDEFG"_s);
             s.fixed.set(u"WXYZ"_s);
         },
         "00 C8 01 00 FE FF 01 02 70 11 01 7B 00 41 42 43 44 45 46 57 58 59 5A"},
        {"a text beyond ASCII in the code page", [](Sample& s) { s.text.set(u"\u00e9t\u00e9"_s); },
         "00 C8 01 00 FE FF 01 02 70 11 01 7B 00 E9 74 E9 00 41 42 00 00"},
        {"an empty text", [](Sample& s) { s.text.set(QString(QChar(u'\0'))); },
         "00 C8 01 00 FE FF 01 02 70 11 01 7B 00 00 41 42 00 00"},
        {"-256 in a 16-bit field", [](Sample& s) { s.s16 = -256; }, "00 C8",
         BodyErrorKind::Overflow, 2},
        {"an unsigned 16-bit value above 32767", [](Sample& s) { s.u16 = 40000; },
         "00 C8 01 00 FE FF", BodyErrorKind::Overflow, 6},
        {"a negative long", [](Sample& s) { s.s32 = -1; }, "00 C8 01 00 FE FF 01 02",
         BodyErrorKind::Overflow, 8},
        {"a negative scaled number", [](Sample& s) { s.d = -1; },
         "00 C8 01 00 FE FF 01 02 70 11 01", BodyErrorKind::Overflow, 11},
    };
    const Table<Sample>& t = SampleFields();
    auto cp = std::make_unique<Codeplug>();
    for (const FlatCase& c : cases) {
        Sample s = BaseSample();
        c.change(s);
        const FlatRecords<Sample> flat(t, 1321, Sample{});
        ASSERT_TRUE(flat.usable());
        BodyWriter fast("CP1252");
        flat.write(s, fast);
        BodyWriter each("CP1252");
        body::BodyOut out(each, *cp, 1321, 1);
        out.record(s, t);
        for (const BodyWriter* w : {&fast, &each}) {
            const char* walk = w == &fast ? "flat" : "field by field";
            EXPECT_EQ(Hex(w->bytes()), QString::fromLatin1(c.bytes)) << c.what << ", " << walk;
            EXPECT_EQ(w->error().kind, c.failure) << c.what << ", " << walk;
            if (c.failure != BodyErrorKind::None) {
                EXPECT_EQ(w->error().offset, c.failedAt) << c.what << ", " << walk;
            }
        }
    }
}

// A table in which a field depends on another is left to the field-by-field walk.
TEST(FilesFlatRecords, ATableWithAGateIsNotFlat) {
    using Rec = Sample;
    using namespace form;
    const Table<Sample> gated = body::MakeTable<Rec>({
        HRX_FIELD(u8, B),
        HRX_FIELD(text, T(6)).onlyWhen("u8"),
    });
    EXPECT_FALSE(FlatRecords<Sample>(gated, 1321, Sample{}).usable());
    EXPECT_TRUE(FlatRecords<Sample>(SampleFields(), 1321, Sample{}).usable());
}

} // namespace
} // namespace hrx
