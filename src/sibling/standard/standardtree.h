#pragma once
// The Standard tree: the neutral form every sibling-model import passes through. A family's
// builder writes its file's content as named nodes (sections, items, fields, with their
// values as texts); the Standard reader then fills a codeplug from it.
//
// A full import holds hundreds of thousands of nodes, so nodes live in one array addressed by
// index, each name is stored once (nodes keep its number) and the value texts share one
// character pool. Nodes are never removed: an index stays valid for the tree's life.
//
// Shape: the roots form one sibling chain starting at node 0; the children of a node run
// from its first to its last child; siblings stand in insertion order.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace hrx {

class StandardTree {
public:
    static constexpr int32_t None = -1;

    enum class Relation { Root, Child, Last, First };

    // The relation named by a builder's text: "Child", "Last", "First"; anything else is a
    // new root.
    static Relation RelationOf(QStringView text);

    // Adds a node named CutNull(name). Nothing is added for an empty name, and for a
    // reference that is no node of the tree (failed() then turns true): the result is None.
    // Root ignores `ref`; Child appends to ref's children; Last appends after the last
    // sibling of ref; First puts the node before ref's first sibling.
    int32_t AddStandardNode(QStringView name, QStringView value, Relation relation,
                            int32_t ref = None);

    int32_t count() const { return int32_t(nodes_.size()); }
    bool isEmpty() const { return nodes_.empty(); }
    // A reference outside the tree was given to AddStandardNode.
    bool failed() const { return failed_; }
    void clear();

    bool contains(int32_t i) const { return i >= 0 && i < count(); }
    const QString& name(int32_t i) const { return names_[nodes_[size_t(i)].name]; }
    QStringView value(int32_t i) const;
    int32_t prevSibling(int32_t i) const { return nodes_[size_t(i)].prev; }
    int32_t nextSibling(int32_t i) const { return nodes_[size_t(i)].next; }
    int32_t parent(int32_t i) const { return nodes_[size_t(i)].parent; }
    int32_t firstChild(int32_t i) const { return nodes_[size_t(i)].first; }
    int32_t lastChild(int32_t i) const { return nodes_[size_t(i)].last; }

    int32_t GetFirstSiblingNode(int32_t i) const;
    int32_t GetLastSiblingNode(int32_t i) const;

    // The first child of `node` named `child`, or None.
    int32_t childNamed(int32_t node, QStringView child) const;

    // Bytes held, for the memory budget of an import.
    qsizetype memoryBytes() const;

private:
    struct Node {
        uint32_t name;
        uint32_t valueAt;
        uint32_t valueLength;
        int32_t prev, next, parent, first, last;
    };

    int32_t store(QStringView name, QStringView value, int32_t prev, int32_t next, int32_t parent);

    std::vector<Node> nodes_;
    QList<QString> names_;
    QHash<QString, uint32_t> nameIds_;
    QString values_;
    bool failed_ = false;
};

} // namespace hrx
