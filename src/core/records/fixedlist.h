#pragma once
// A codeplug list: exactly N records on the heap, with value semantics.
//
// Lists are never resized. Copying a list copies every record and comparing two lists
// compares every record, so the working copy and the file image can be copied and
// compared as whole objects. A new list holds zero-initialised records.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>

namespace hrx {

template <class T, std::size_t N>
class FixedList {
public:
    using value_type = T;
    static constexpr std::size_t Count = N;

    FixedList() : d_(new T[N]()) {}
    FixedList(const FixedList& other) : d_(new T[N]) { std::copy_n(other.d_.get(), N, d_.get()); }
    FixedList& operator=(const FixedList& other) {
        if (this != &other) std::copy_n(other.d_.get(), N, d_.get());
        return *this;
    }

    static constexpr int size() { return int(N); }

    T& operator[](std::size_t i) {
        assert(i < N);
        return d_[i];
    }
    const T& operator[](std::size_t i) const {
        assert(i < N);
        return d_[i];
    }

    T* begin() { return d_.get(); }
    T* end() { return d_.get() + N; }
    const T* begin() const { return d_.get(); }
    const T* end() const { return d_.get() + N; }
    T* data() { return d_.get(); }
    const T* data() const { return d_.get(); }

    bool operator==(const FixedList& other) const {
        return std::equal(begin(), end(), other.begin());
    }

private:
    std::unique_ptr<T[]> d_;
};

} // namespace hrx
