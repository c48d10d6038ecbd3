/*
 * Builds and walks a tree whose nodes are linked by array indexes. AddStandardNode checks the name
 * and the reference, finds the neighbours, has store append the node with its own links filled in,
 * and then patches the neighbours and the parent to point back. A node is thus linked from both
 * sides only after both steps. Lookups follow the same links and expect a valid index; only
 * AddStandardNode checks one.
 */
#include "standardtree.h"

#include "core/records/fixedtext.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

StandardTree::Relation StandardTree::RelationOf(QStringView text) {
    if (text == u"Child"_s) return Relation::Child;
    if (text == u"Last"_s) return Relation::Last;
    if (text == u"First"_s) return Relation::First;
    return Relation::Root;
}

void StandardTree::clear() {
    nodes_.clear();
    names_.clear();
    nameIds_.clear();
    values_.clear();
    failed_ = false;
}

// The view points into the shared pool, which may move when it grows, so it holds only until the
// next node is added or the tree is cleared.
QStringView StandardTree::value(int32_t i) const {
    const Node& n = nodes_[size_t(i)];
    return QStringView(values_).sliced(n.valueAt, n.valueLength);
}

int32_t StandardTree::GetFirstSiblingNode(int32_t i) const {
    while (nodes_[size_t(i)].prev != None)
        i = nodes_[size_t(i)].prev;
    return i;
}

// Walks the chain link by link, so adding with Root or Last costs time in proportion to the
// siblings; Child uses the parent's stored last child instead.
int32_t StandardTree::GetLastSiblingNode(int32_t i) const {
    while (nodes_[size_t(i)].next != None)
        i = nodes_[size_t(i)].next;
    return i;
}

int32_t StandardTree::childNamed(int32_t node, QStringView child) const {
    for (int32_t c = firstChild(node); c != None; c = nextSibling(c))
        if (name(c) == child) return c;
    return None;
}

qsizetype StandardTree::memoryBytes() const {
    qsizetype n = qsizetype(nodes_.capacity() * sizeof(Node)) + values_.capacity() * 2;
    // The characters count once, since the list and the hash share one string's data, but the
    // QString object counts twice, once for each container.
    for (const QString& s : names_)
        n += s.capacity() * 2 + qsizetype(sizeof(QString)) * 2;
    return n;
}

int32_t StandardTree::store(QStringView name, QStringView value, int32_t prev, int32_t next,
                            int32_t parent) {
    // Indexes must fit int32_t and pool offsets uint32_t. Testing before anything is appended
    // leaves a full tree unchanged, and failed() turns true for this case too.
    if (nodes_.size() >= size_t(std::numeric_limits<int32_t>::max()) ||
        values_.size() > std::numeric_limits<uint32_t>::max() - value.size()) {
        failed_ = true;
        return None;
    }
    const QString key = name.toString();
    auto it = nameIds_.constFind(key);
    if (it == nameIds_.cend()) {
        // The number is the list's size before the append, so the first name gets 0 and then lands
        // at position 0; appending first would make each number one too high.
        it = nameIds_.insert(key, uint32_t(names_.size()));
        names_.append(key);
    }
    // Taken before the append: with 5 characters in the pool, the value "12" gets offset 5 and
    // length 2.
    const auto at = uint32_t(values_.size());
    values_.append(value);
    nodes_.push_back({*it, at, uint32_t(value.size()), prev, next, parent, None, None});
    return int32_t(nodes_.size() - 1);
}

int32_t StandardTree::AddStandardNode(QStringView name, QStringView value, Relation relation,
                                      int32_t ref) {
    const QString cut = CutNull(name.toString());
    if (cut.isEmpty()) return None;
    if (relation != Relation::Root && !contains(ref)) {
        failed_ = true;
        return None;
    }
    switch (relation) {
    case Relation::Root: {
        if (nodes_.empty()) return store(cut, value, None, None, None);
        const int32_t last = GetLastSiblingNode(0);
        const int32_t added = store(cut, value, last, None, None);
        if (added != None) nodes_[size_t(last)].next = added;
        return added;
    }
    case Relation::Child: {
        const int32_t before = nodes_[size_t(ref)].last;
        const int32_t added = store(cut, value, before, None, ref);
        if (added == None) return None;
        if (before != None) nodes_[size_t(before)].next = added;
        // The reference is taken only after store, because push_back may move the array.
        Node& p = nodes_[size_t(ref)];
        if (p.first == None) p.first = added;
        p.last = added;
        return added;
    }
    case Relation::Last: {
        const int32_t last = GetLastSiblingNode(ref);
        const int32_t parentIndex = nodes_[size_t(last)].parent;
        const int32_t added = store(cut, value, last, None, parentIndex);
        if (added == None) return None;
        nodes_[size_t(last)].next = added;
        // Without this the next Child would link itself behind a node that is no longer the last.
        if (parentIndex != None) nodes_[size_t(parentIndex)].last = added;
        return added;
    }
    case Relation::First: {
        const int32_t first = GetFirstSiblingNode(ref);
        const int32_t parentIndex = nodes_[size_t(first)].parent;
        const int32_t added = store(cut, value, None, first, parentIndex);
        if (added == None) return None;
        nodes_[size_t(first)].prev = added;
        if (parentIndex != None) nodes_[size_t(parentIndex)].first = added;
        return added;
    }
    }
    return None;
}

} // namespace hrx
