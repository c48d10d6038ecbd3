// A K512TR or K106TR tree read as it is built: the parts it is handed over in, laid end to end,
// are the whole tree, and the codeplug they fill is the one the whole tree fills.
#include "k512trwriter.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/tables.h"
#include "sibling/k512tr/k512trbody.h"
#include "sibling/k512tr/k512trfamily.h"
#include "sibling/k512tr/k512trload.h"
#include "sibling/k512tr/k512trtree.h"
#include "sibling/standard/importbase.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// One line per node, "depth name=value", in document order; `fromDepth` 1 leaves the roots'
// own lines out (a part that continues a section repeats its node).
void dumpTree(const StandardTree& t, int32_t n, int depth, int fromDepth, QStringList& out) {
    for (; n != StandardTree::None; n = t.nextSibling(n)) {
        if (depth >= fromDepth)
            out << QString::number(depth) + u' ' + t.name(n) + u'=' + t.value(n).toString();
        dumpTree(t, t.firstChild(n), depth + 1, fromDepth, out);
    }
}

// Reads each part as the load does and keeps its dump.
class PartDumps : public StandardPartReader {
public:
    using StandardPartReader::StandardPartReader;
    void read(const StandardTree& part, bool continued) override {
        dumpTree(part, 0, 0, continued ? 1 : 0, lines);
        ++parts;
        continuedParts += continued;
        StandardPartReader::read(part, continued);
    }
    QStringList lines;
    int parts = 0;
    int continuedParts = 0;
};

// The family's sample with `count` received contacts from position 3 on, every seventh out of
// use and every fifth a friend: several parts' worth of items.
std::unique_ptr<K512TR_Data> manyReceived(K512TR_Kind kind, int count) {
    auto d = test::SampleK512TRData(kind);
    auto& rx = d->RxContacts.stored;
    rx.clear();
    for (int i = 0; i < count; ++i) {
        Contacts c;
        c.ID = 3 + i * 2 + 1;
        c.Valid = i % 7 == 0 ? 0 : 1;
        c.Code = 2000000 + i;
        c.MyFriend = i % 5 == 0;
        c.Name.set(u"Rx "_s + QString::number(i));
        c.City.set(u"Town"_s);
        rx.push_back(c);
    }
    d->RxContacts.highestIndex = rx.back().ID - 1;
    return d;
}

TEST(K512TRTreeParts, PartsLaidEndToEndAreTheWholeTree) {
    for (K512TR_Kind kind : {K512TR_Kind::K512TR, K512TR_Kind::K106TR}) {
        SCOPED_TRACE(kind == K512TR_Kind::K106TR ? "K106TR" : "K512TR");
        const auto d = manyReceived(kind, 12000);
        StandardTree whole;
        ASSERT_TRUE(K512TR_DataToStandard(*d, whole));
        QStringList wholeLines;
        dumpTree(whole, 0, 0, 0, wholeLines);

        auto open = std::make_unique<Codeplug>();
        InitCodeplugDefaults(*open);
        const std::unique_ptr<Codeplug> fromWhole = SiblingImportBase(*open);
        const std::unique_ptr<Codeplug> fromParts = SiblingImportBase(*open);
        if (kind == K512TR_Kind::K512TR) // as the import, which takes the file's band
            fromWhole->CodeplugSettings.Band = fromParts->CodeplugSettings.Band = d->Settings.Band;
        ASSERT_TRUE(K512TR_DataFromStandard(whole, OwnModelString.toString(), *fromWhole).ok);

        const QString model = OwnModelString.toString();
        PartDumps reader(model, *fromParts);
        StandardTree part;
        ASSERT_TRUE(K512TR_DataToStandard(*d, part, &reader));
        EXPECT_TRUE(reader.result().ok);
        EXPECT_EQ(reader.lines, wholeLines);
        EXPECT_GE(reader.continuedParts, 2) << "the received contacts came in several parts";
        EXPECT_LT(part.count(), whole.count() / 10) << "the tree never held them all";
        EXPECT_TRUE(*fromParts == *fromWhole);

        // The import reads its tree in parts too and ends with the same codeplug.
        const OpenedFile imported = K512TR_Import(*d, *open);
        ASSERT_TRUE(imported.ok);
        EXPECT_TRUE(*imported.image == *fromWhole);
        EXPECT_EQ(imported.image->RxContacts[3 + 11999 * 2].Name.text(), u"Rx 11999"_s);
    }
}

// The received contacts a load leaves in the file's bytes give the tree the stored ones give,
// friend marks and all; a block out of order is read into the stored records as ever.
TEST(K512TRTreeParts, ReceivedContactsLeftPackedGiveTheSameTree) {
    const auto d = manyReceived(K512TR_Kind::K106TR, 3000);
    auto unordered = manyReceived(K512TR_Kind::K106TR, 30);
    std::swap(unordered->RxContacts.stored[3], unordered->RxContacts.stored[20]);
    for (const K512TR_Data* source : {d.get(), unordered.get()}) {
        const bool inOrder = source == d.get();
        SCOPED_TRACE(inOrder ? "in order" : "out of order");
        const QByteArray body = test::WriteK512TRBody(*source, K106TR_NewestTag);
        QStringList dumps[2];
        for (bool keepPacked : {false, true}) {
            K512TR_Data read(K512TR_Kind::K106TR);
            read.RxContacts.keepPacked = keepPacked;
            ASSERT_TRUE(K512TR_Get_FileData_Ver(body, K106TR_NewestTag, read, {}, "CP1252").ok());
            EXPECT_EQ(read.RxContacts.packed.has_value(), keepPacked && inOrder);
            EXPECT_EQ(read.RxContacts.stored.empty(), keepPacked && inOrder);
            EXPECT_EQ(read.RxContacts.highestIndex, source->RxContacts.highestIndex);
            StandardTree tree;
            ASSERT_TRUE(K512TR_DataToStandard(read, tree));
            dumpTree(tree, 0, 0, 0, dumps[keepPacked]);
        }
        EXPECT_EQ(dumps[1], dumps[0]);
        EXPECT_TRUE(dumps[1].contains(u"2 MyFriend=1"_s));
    }
}

} // namespace
} // namespace hrx
