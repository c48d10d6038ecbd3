// The look for texts a write would not keep whole: the file's fields by their widths in the
// code page, the packed contact form by its 7-bit characters, the CSV and app-data files by the
// code page alone. What it says the file keeps is what reopening the saved file gives.

#include "files/textloss.h"

#include "files/bodylayout.h"
#include "files/defaultimage.h"

#include "core/records/codeplug.h"

#include "support/qstringprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of TextLoss; in the test namespace below, a failed comparison would not use it.
inline void PrintTo(const TextLoss& l, std::ostream* os) {
    *os << "{list " << l.list << " No. " << l.number << ": \"" << l.text.toStdString() << "\" -> \""
        << l.kept.toStdString() << "\"}";
}
} // namespace hrx

namespace hrx::test {
namespace {

// Builds the defaults once, on first use, and hands them out read-only; each test changes a copy.
// Codeplugs are held on the heap here because a record of this size does not belong on the stack.
const Codeplug& TextLossDefaults() {
    static const std::unique_ptr<Codeplug> cp = [] {
        auto made = std::make_unique<Codeplug>();
        BuildDefaultCodeplug(*made);
        return made;
    }();
    return *cp;
}

// The field a case sets, in a codeplug.
using TextOf = std::function<FixedText<16>&(Codeplug&)>;
// Puts the record in use and returns its text by reference, so one function serves both to set a
// case's text and to fetch it from the codeplug read back.
FixedText<16>& contactName(Codeplug& cp) {
    cp.Contacts[0].Valid = 1;
    return cp.Contacts[0].Name;
}
FixedText<16>& channelName(Codeplug& cp) {
    cp.ChannelData[0].Valid = 1;
    return cp.ChannelData[0].Name;
}
// The ID is the position plus one, as for the received contacts of the last test.
FixedText<16>& receivedName(Codeplug& cp) {
    cp.RxContacts[0].Valid = 1;
    cp.RxContacts[0].ID = 1;
    return cp.RxContacts[0].Name;
}

// An expected loss names the list by its index, the record by its number counted from 1, the text
// as set and the text as kept. An empty vector means that the write keeps everything.
TEST(TextLoss, NamesWhatEachWriteWouldNotKeepWhole) {
    struct Case {
        const char* what;
        TextOf field;
        QString text;
        QByteArray codePage;
        TextWrite write;
        bool englishEdition;
        std::vector<TextLoss> expected;
    };
    const QString nine = u"中文中文中文中文中"_s; // 18 bytes in the Chinese code page
    // In CP936 a Cyrillic letter takes two bytes and a blank one, so the first name needs 30
    // bytes. "Друг Ива" fills 15 of the 16, and the next letter would end at 17, so it is dropped
    // whole. In CP1251 the same 16 characters fit exactly.
    const Case cases[] = {
        {"a Cyrillic contact of two bytes a letter",
         contactName,
         u"Друг Иван Петров"_s,
         "CP936",
         TextWrite::FileFields,
         false,
         {{5, 1, u"Друг Иван Петров"_s, u"Друг Ива"_s}}},
        {"the same contact in its own code page",
         contactName,
         u"Друг Иван Петров"_s,
         "CP1251",
         TextWrite::FileFields,
         false,
         {}},
        {"nine Chinese characters in a field of 16 bytes",
         channelName,
         nine,
         "CP936",
         TextWrite::FileFields,
         false,
         {{0, 1, nine, nine.first(8)}}},
        {"a character the code page lacks",
         channelName,
         u"Ĉapelo"_s,
         "CP1252",
         TextWrite::FileFields,
         false,
         {{0, 1, u"Ĉapelo"_s, u"?apelo"_s}}},
        {"a received contact packed in 7-bit characters",
         receivedName,
         u"Иван"_s,
         "CP1251",
         TextWrite::FileFields,
         false,
         {{15, 1, u"Иван"_s, u"????"_s}}},
        {"digital contacts packed in the English edition",
         contactName,
         u"Иван"_s,
         "CP1251",
         TextWrite::FileFields,
         true,
         {{5, 1, u"Иван"_s, u"????"_s}}},
        {"a list file takes the whole text",
         channelName,
         nine,
         "CP936",
         TextWrite::CodePage,
         false,
         {}},
        {"a list file has no room for a character the code page lacks",
         channelName,
         u"Ĉapelo"_s,
         "CP1252",
         TextWrite::CodePage,
         false,
         {{0, 1, u"Ĉapelo"_s, u"?apelo"_s}}},
        {"received contacts in a list file",
         receivedName,
         u"Иван"_s,
         "CP1251",
         TextWrite::CodePage,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that the text of an earlier case cannot add a loss to
        // this one.
        auto cp = std::make_unique<Codeplug>(TextLossDefaults());
        c.field(*cp).set(c.text);
        const TextLosses losses = FindTextLosses(*cp, c.codePage, c.write, c.englishEdition);
        EXPECT_EQ(losses.count, qsizetype(c.expected.size()));
        EXPECT_EQ(losses.first, c.expected);
        // The code-page write has no body to reopen, so only the field write goes on to the round
        // trip.
        if (c.write != TextWrite::FileFields) continue;
        // The saved file reads back as the look said.
        QByteArray body;
        // Writing and reading get the same number and code page. A failure ends the test here,
        // since the comparison below would then say nothing about the text.
        ASSERT_TRUE(WriteBody(*cp, 1321, c.englishEdition, c.codePage, body).ok());
        // Read into the defaults and not into the codeplug just written, so the text can only have
        // come from the body.
        auto read = std::make_unique<Codeplug>(TextLossDefaults());
        BodyExtras extras;
        ASSERT_TRUE(ReadBody(body, 1321, 2, c.codePage, *read, extras).ok());
        EXPECT_EQ(c.field(*read).text(), c.expected.empty() ? c.text : c.expected[0].kept);
    }
}

// Seven channels and one zone hold a character that CP1252 lacks, which makes eight losses. The
// count takes in all of them, while the kept entries stop at Shown.
TEST(TextLoss, CountsAllAndKeepsTheFirstFewOfTheListsAsked) {
    auto cp = std::make_unique<Codeplug>(TextLossDefaults());
    for (int i = 0; i < 7; ++i) {
        cp->ChannelData[size_t(i)].Valid = 1;
        cp->ChannelData[size_t(i)].Name.set(u"Ĉ%1"_s.arg(i));
    }
    cp->zones[0].Valid = 1;
    cp->zones[0].ZoneName.set(u"Ĝ"_s);
    const TextLosses all = FindTextLosses(*cp, "CP1252", TextWrite::CodePage);
    EXPECT_EQ(all.count, 8);
    ASSERT_EQ(all.first.size(), size_t(TextLosses::Shown));
    // Relies on Shown being at most 7: the kept losses are then all channels, which come ahead of
    // the zone.
    for (int i = 0; i < TextLosses::Shown; ++i)
        EXPECT_EQ(all.first[size_t(i)], (TextLoss{0, i + 1, u"Ĉ%1"_s.arg(i), u"?%1"_s.arg(i)}));
    // The received contacts are looked at in parts side by side: the losses come in order.
    for (const int p : {RxContactCount - 1, 200000}) {
        // The last contact is filled before the one at 200000, so the order expected below cannot
        // come from the order of filling.
        Contacts& c = cp->RxContacts[size_t(p)];
        c.Valid = 1;
        c.ID = p + 1;
        c.Remarks.set(u"№%1"_s.arg(p));
    }
    // The list filter leaves out the channels and the zone, whose eight losses would otherwise
    // take the first places.
    const TextLosses received = FindTextLosses(*cp, "CP1252", TextWrite::FileFields, false,
                                               [](int list) { return list == 15; });
    EXPECT_EQ(received.first,
              (std::vector<TextLoss>{{15, 200001, u"№200000"_s, u"?200000"_s},
                                     {15, RxContactCount, u"№499999"_s, u"?499999"_s}}));
    const TextLosses zones = FindTextLosses(*cp, "CP1252", TextWrite::CodePage, false,
                                            [](int list) { return list == 2; });
    // The filter governs the count as well as the kept entries: the seven channels are not counted
    // here.
    EXPECT_EQ(zones.count, 1);
    EXPECT_EQ(zones.first, (std::vector<TextLoss>{{2, 1, u"Ĝ"_s, u"?"_s}}));
}

} // namespace
} // namespace hrx::test
