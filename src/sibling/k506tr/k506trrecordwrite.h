#pragma once
// The writing side of the K506TR record walks (k506trrecordwalk.h): each field appended
// little-endian, texts in the code page cut to their width and filled with zeros, the bytes a
// walk passes over written as zeros.

#include "core/records/fixedtext.h"
#include "files/recordform.h"

#include <QByteArray>

#include <cstdint>
#include <utility>

namespace hrx::k506tr {

class RecordWriteIO {
public:
    RecordWriteIO(QByteArray& out, QByteArray codePage)
        : out_(out), codePage_(std::move(codePage)) {}
    template <class T> void b(T& f) { out_.append(char(uint8_t(f))); }
    void i(int16_t& f) { number(f); }
    void l(int32_t& f) { number(f); }
    void s(float& f) { number(f); }
    void d(double& f) { number(f); }
    template <int N> void t(FixedText<N>& f, int n) {
        recordbytes::putText(f.ch.data(), N, grow(n), n, codePage_);
    }
    void skip(qsizetype n) { out_.append(n, '\0'); }

private:
    char* grow(qsizetype n) {
        const qsizetype at = out_.size();
        out_.resize(at + n);
        return out_.data() + at;
    }
    template <class M> void number(M v) { recordbytes::putNumber(grow(sizeof(M)), v); }

    QByteArray& out_;
    QByteArray codePage_;
};

} // namespace hrx::k506tr
