// The Standard tree: insertion relations, links and names.
#include "sibling/standard/standardtree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using R = StandardTree::Relation;
// The same value marks a refused insertion and a missing neighbour, so the one test against it
// covers failed adds and the end of a chain.
constexpr int32_t None = StandardTree::None;

TEST(StandardTree, EmptyNamesAddNothingAndNamesLoseTrailingBlanks) {
    StandardTree t;
    // The third name is two characters long but starts with a NUL, and it is refused like the
    // empty and the all-blank one, so length alone does not make a name usable.
    for (const QString& name : {u""_s, u"   "_s, QString(QChar(u'\0')) + u"X"_s})
        EXPECT_EQ(t.AddStandardNode(name, u"v"_s, R::Root), None);
    EXPECT_EQ(t.count(), 0);
    const int32_t n = t.AddStandardNode(u"Zone  "_s, u" 7 "_s, R::Root);
    EXPECT_EQ(t.name(n), u"Zone"_s);
    // Only names are trimmed; the value keeps its blanks at both ends.
    EXPECT_EQ(t.value(n), u" 7 "_s);
}

TEST(StandardTree, RootsChainFromNodeZero) {
    StandardTree t;
    const int32_t a = t.AddStandardNode(u"A"_s, {}, R::Root);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(t.prevSibling(a), None);
    EXPECT_EQ(t.nextSibling(a), None);
    EXPECT_EQ(t.parent(a), None);
    EXPECT_EQ(t.firstChild(a), None);
    // The tree holds one node here, so 12345 would be out of range for any relation that used it.
    // A root goes after the last root instead.
    const int32_t b = t.AddStandardNode(u"B"_s, {}, R::Root, 12345); // reference ignored
    EXPECT_EQ(t.prevSibling(b), 0);
    EXPECT_EQ(t.nextSibling(0), b);
    EXPECT_FALSE(t.failed());
}

TEST(StandardTree, ChildLastAndFirstLinkAsTheirRelationSays) {
    StandardTree t;
    const int32_t root = t.AddStandardNode(u"S"_s, {}, R::Root);
    const int32_t c1 = t.AddStandardNode(u"c1"_s, {}, R::Child, root);
    EXPECT_EQ(t.firstChild(root), c1);
    EXPECT_EQ(t.lastChild(root), c1);
    const int32_t c2 = t.AddStandardNode(u"c2"_s, {}, R::Child, root);
    EXPECT_EQ(t.firstChild(root), c1);
    EXPECT_EQ(t.lastChild(root), c2);
    EXPECT_EQ(t.nextSibling(c1), c2);
    EXPECT_EQ(t.prevSibling(c2), c1);
    // "Last" from the middle of a chain appends after its last node.
    const int32_t c3 = t.AddStandardNode(u"c3"_s, {}, R::Last, c1);
    // The reference was c1, yet the new node follows c2: the chain is now c1, c2, c3.
    EXPECT_EQ(t.prevSibling(c3), c2);
    EXPECT_EQ(t.parent(c3), root);
    EXPECT_EQ(t.lastChild(root), c3);
    const int32_t c0 = t.AddStandardNode(u"c0"_s, {}, R::First, c2);
    EXPECT_EQ(t.firstChild(root), c0);
    EXPECT_EQ(t.nextSibling(c0), c1);
    // "First" before the roots: a walk from node 0 does not reach it.
    const int32_t r0 = t.AddStandardNode(u"R0"_s, {}, R::First, root);
    EXPECT_EQ(t.nextSibling(r0), 0);
    EXPECT_EQ(t.GetFirstSiblingNode(0), r0);
    int walked = 0;
    // The chain is r0, then 0, and this loop only moves forward, so it counts one of the two
    // roots. A full walk has to start from GetFirstSiblingNode(0).
    for (int32_t i = 0; i != None; i = t.nextSibling(i))
        ++walked;
    EXPECT_EQ(walked, 1);
}

TEST(StandardTree, RelationTextsAndBadReferences) {
    EXPECT_EQ(StandardTree::RelationOf(u"Child"), R::Child);
    EXPECT_EQ(StandardTree::RelationOf(u"Last"), R::Last);
    EXPECT_EQ(StandardTree::RelationOf(u"First"), R::First);
    EXPECT_EQ(StandardTree::RelationOf(u""), R::Root);
    // Matching is case-sensitive, and a text that matches no relation falls back to Root.
    EXPECT_EQ(StandardTree::RelationOf(u"child"), R::Root);
    StandardTree t;
    t.AddStandardNode(u"A"_s, {}, R::Root);
    // Only node 0 exists, so reference 5 is refused: nothing is added and the tree stays marked as
    // failed.
    EXPECT_EQ(t.AddStandardNode(u"B"_s, {}, R::Child, 5), None);
    EXPECT_TRUE(t.failed());
    EXPECT_EQ(t.count(), 1);
}

TEST(StandardTree, ManyNodesKeepTheirLinksAndShareTheirNames) {
    StandardTree t;
    const int32_t root = t.AddStandardNode(u"RX_Contacts"_s, {}, R::Root);
    constexpr int items = 200000;
    for (int i = 0; i < items; ++i) {
        const int32_t item = t.AddStandardNode(u"RX_Contact"_s, QString::number(i), R::Child, root);
        t.AddStandardNode(u"Name"_s, u"Someone"_s, R::Child, item);
    }
    // Each pass adds an item and its one child, which with the root makes 400001 nodes.
    EXPECT_EQ(t.count(), 1 + 2 * items);
    const int32_t last = t.lastChild(root);
    EXPECT_EQ(t.value(last), u"199999"_s);
    EXPECT_EQ(t.value(t.firstChild(last)), u"Someone"_s);
    // Names are stored once: far below a string per node.
    EXPECT_LT(t.memoryBytes(), qsizetype(t.count()) * 64);
}

} // namespace
} // namespace hrx
