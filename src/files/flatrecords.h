#pragma once
// A faster walk for writing the records of a long list whose table is flat (no field gates,
// counts or sizes another): the fields a tag carries are found once, and each whole number
// is read from its place in the record and turned into its form's bytes without the double
// and the calls that BodyWriter::put takes, a text of plain ASCII copied as putChars copies
// it. The bytes and the failures are put's: the same value rules, the failure at the field's
// offset. Other texts and numbers go through put.

#include "bodyfields.h"
#include "bodystream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace hrx::body {

template <class R> class FlatRecords {
public:
    // The fields of `t` that `tag` carries; `probe` is any record of the list, from which
    // each number's offset in a record is taken. Not usable() when the table is not flat.
    FlatRecords(const Table<R>& t, int tag, const R& probe) {
        const auto* base = reinterpret_cast<const char*>(&probe);
        for (const Field<R>& f : t) {
            if (f.countBy >= 0 || f.gate >= 0 || f.widthBy >= 0 || f.slot >= 0) {
                usable_ = false;
                return;
            }
            if (!f.carried(tag)) continue;
            Step s{&f, 0, NumberType::Other, false};
            if (f.isText()) {
                s.ascii = f.textChars && f.form.width > 0 && f.form.width < RunRoom / 2;
            } else if (f.address && f.form.kind != FieldKind::Scaled) {
                s.offset = reinterpret_cast<const char*>(f.address(probe, f.index)) - base;
                if (s.offset >= 0 && std::size_t(s.offset) < sizeof(R)) s.type = f.numberType;
            }
            steps_.push_back(s);
        }
    }

    bool usable() const { return usable_; }

    // The record's fields into `w`, as BodyOut::record writes them.
    void write(const R& rec, BodyWriter& w) const {
        const auto* base = reinterpret_cast<const char*>(&rec);
        // The numbers between two texts are gathered here and written in one step.
        char bytes[RunRoom];
        int n = 0;
        const auto flush = [&] {
            if (n > 0) w.File_Set_Bytes(QByteArrayView(bytes, n));
            n = 0;
        };
        for (const Step& s : steps_) {
            const Field<R>& f = *s.field;
            if (s.ascii) {
                const char16_t* chars = nullptr;
                const int length = f.textChars(rec, f.index, chars);
                if (copyAscii(f.form, chars, length, bytes, n)) continue;
            }
            if (s.type == NumberType::Other) {
                flush();
                put(rec, f, w);
                if (!w.ok()) return;
                continue;
            }
            if (n > RunRoom - 4) flush();
            const BodyErrorKind failed = encode(f.form, load(base + s.offset, s.type), bytes, n);
            if (failed != BodyErrorKind::None) {
                flush();
                return w.fail(failed);
            }
        }
        flush();
    }

private:
    static constexpr int RunRoom = 256;

    struct Step {
        const Field<R>* field;
        std::ptrdiff_t offset;
        NumberType type; // Other: through put, unless ascii
        bool ascii;      // a text, copied when plain ASCII
    };

    // The bytes putChars writes for a text of plain ASCII, appended at out[n]; false, with
    // nothing written, for any other text. A fixed field: the text cut or padded with zeros;
    // a terminated one: the text cut to the limit, and a zero byte when shorter.
    static bool copyAscii(FieldForm form, const char16_t* chars, int length, char* out, int& n) {
        char16_t any = 0;
        for (int i = 0; i < length; ++i)
            any |= chars[i];
        if (any >= 0x80) return false;
        const int taken = std::min(length, int(form.width));
        const int size =
            form.kind == FieldKind::Fixed ? form.width : taken + (taken < form.width ? 1 : 0);
        if (n + size > RunRoom) return false;
        for (int i = 0; i < taken; ++i)
            out[n + i] = char(chars[i]);
        std::memset(out + n + taken, 0, std::size_t(size - taken));
        n += size;
        return true;
    }

    static void put(const R& rec, const Field<R>& f, BodyWriter& w) {
        if (f.isText()) {
            if (!f.putChars || !f.putChars(rec, f.index, w, f.form))
                w.put(f.form, f.getText(rec, f.index));
            return;
        }
        w.put(f.form, f.getNum(rec, f.index));
    }

    template <class T> static int64_t as(const char* at) {
        T v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    static int64_t load(const char* at, NumberType type) {
        switch (type) {
        case NumberType::I8:
            return as<int8_t>(at);
        case NumberType::U8:
            return as<uint8_t>(at);
        case NumberType::I16:
            return as<int16_t>(at);
        case NumberType::U16:
            return as<uint16_t>(at);
        case NumberType::I32:
        case NumberType::Other:
            break;
        }
        return as<int32_t>(at);
    }

    // The bytes put(form, v) writes, appended at out[n]; the failure it records, if any.
    static BodyErrorKind encode(FieldForm form, int64_t v, char* out, int& n) {
        const auto low = [&](int64_t u, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out[n++] = char(uint8_t(u >> (8 * i)));
        };
        const bool in16 = v >= -32768 && v <= 32767;
        switch (form.kind) {
        case FieldKind::Byte:
            // Negative numbers are written as 0; 2^31 and above cannot be.
            if (v >= int64_t(1) << 31) return BodyErrorKind::Overflow;
            low(v < 0 ? 0 : v, 1);
            return BodyErrorKind::None;
        case FieldKind::Int:
            if (!in16) return BodyErrorKind::Overflow;
            if (form.width == 1) {
                low(v, 1);
            } else if (form.width == 2) {
                const int64_t high = v / 256; // cut toward zero
                if (high < 0) return BodyErrorKind::Overflow;
                low(v, 1);
                low(high, 1);
            } else {
                return BodyErrorKind::BadWidth;
            }
            return BodyErrorKind::None;
        case FieldKind::SInt:
            if (!in16) return BodyErrorKind::Overflow;
            low(v, 2);
            return BodyErrorKind::None;
        case FieldKind::Long:
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return BodyErrorKind::Overflow;
            if (form.width < 1 || form.width > 4) return BodyErrorKind::BadWidth;
            if (v < 0) return BodyErrorKind::Overflow;
            low(v, form.width);
            return BodyErrorKind::None;
        case FieldKind::Scaled:
        case FieldKind::Term:
        case FieldKind::Fixed:
            break;
        }
        return BodyErrorKind::BadWidth; // not reached: those go through put
    }

    std::vector<Step> steps_;
    bool usable_ = true;
};

} // namespace hrx::body
