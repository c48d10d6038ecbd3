#pragma once
// The writing IO the sibling writers give the families' body walks: every element kind
// written as the body reader reads it, counted entries with only the used records, and the
// friend marks of a contact list. Each family's writer adds the operations of its own body.

#include "files/bodystream.h"
#include "files/packedcontacts.h"
#include "sibling/shared/sectionwalks.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hrx::test {

class SiblingWriteIO {
public:
    explicit SiblingWriteIO(BodyWriter& w) : w_(w) {}
    static constexpr bool reading() { return false; }
    bool ok() const { return w_.ok(); }
    void fail(BodyErrorKind kind) { w_.fail(kind); }
    void at(const char* where) { w_.at(where); }
    template <class T> void u8(T& f) { w_.File_Set_Byte(uint8_t(f)); }
    void i16(int16_t& f) { w_.File_Set_Int(f, 2); }
    void s16(int16_t& f) { w_.File_Set_Int2(f); }
    template <class T> void un(T& f, int n) { w_.File_Set_Long(int32_t(f), n); }
    template <class T> void scaled(T& f, int n, int d) { w_.File_Set_Scaled(double(f), d, n); }
    template <int N> void text(FixedText<N>& f, int max) {
        w_.File_Set_Byte_Data_Str(f.text(), 0, max);
    }
    template <int N> void fixed(FixedText<N>& f, int n) {
        w_.File_Set_Byte_Data_Str(f.text(), n, 0);
    }
    void mark(int16_t&) {}

    template <class L, class Used, class Preset, class Fn>
    void entries(sibling::EntryForm form, L& list, Used used, Preset, Fn fn) {
        std::vector<int> indexes;
        for (int i = 0; i < int(list.size()); ++i)
            if (used(list[std::size_t(i)])) indexes.push_back(i);
        w_.File_Set_Long(int32_t(indexes.size()), form.countWidth);
        for (int i : indexes) {
            if (form.wideIndex)
                w_.File_Set_Int(int16_t(i + form.first), 2);
            else
                w_.File_Set_Byte(uint8_t(i + form.first));
            fn(list[std::size_t(i)]);
        }
    }

    // A contact list as one packed block.
    template <class L> void packed(L& list) {
        WritePackedContactBlock(w_, std::span<const Contacts>(list.data(), list.size()));
    }

    // The positions marked as friends: a 2-byte count, then 3 bytes each.
    template <class L> void friends(L& list) {
        std::vector<int32_t> marked;
        for (int32_t i = 0; i < int32_t(list.size()); ++i)
            if (list[std::size_t(i)].MyFriend == 1) marked.push_back(i);
        w_.File_Set_Long(int32_t(marked.size()), 2);
        for (int32_t i : marked)
            w_.File_Set_Long(i, 3);
    }

protected:
    BodyWriter& w_;
};

} // namespace hrx::test
