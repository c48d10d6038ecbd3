// Writes the seed files of tests/sibling/corpus (built in the main build beside the sibling
// tests), each in the input form of siblinginput.h: for every family container bodies of its
// oldest, some middle and its newest tag, a body cut short and one under a tag newer than
// the family's gate takes; for K506TR also a count-prefixed whole-record file and a damaged one.
#include "siblinginput.h"

#include "../tests/sibling/hrx4n3writer.h"
#include "../tests/sibling/k506trwriter.h"
#include "../tests/sibling/k512trwriter.h"
#include "../tests/sibling/k530trwriter.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <initializer_list>

using namespace hrx;
using fuzz::SiblingInputFamily;

namespace {

bool put(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The seeds of one family read through its load entry: `tags` accepted (the last one the
// newest), the first body also cut short and under the tag after the newest.
bool putFamily(const QDir& dir, const char* name, SiblingInputFamily family,
               std::initializer_list<int> tags, const std::function<QByteArray(int)>& body) {
    bool ok = true;
    const QString stem = QString::fromLatin1(name).toLower();
    for (int tag : tags)
        ok &= put(dir, QStringLiteral("ok_%1_%2.bin").arg(stem).arg(tag),
                  fuzz::SiblingInput(family, tag, body(tag)));
    const int oldest = *tags.begin(), newest = *(tags.end() - 1);
    ok &= put(dir, QStringLiteral("bad_%1_%2_short.bin").arg(stem).arg(oldest),
              fuzz::SiblingInput(family, oldest, body(oldest).chopped(3)));
    ok &= put(dir, QStringLiteral("bad_%1_%2_newer.bin").arg(stem).arg(newest + 1),
              fuzz::SiblingInput(family, newest + 1, body(oldest)));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sibling_corpus <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    auto d = test::SampleK506TRData();
    d->Channels[4001].Valid = 0; // keeps the counted channel list short
    for (int tag : {1231, 1235, 1240, 1244}) {
        const QByteArray input = char(tag - 1231) + test::WriteK506TRBody(*d, tag);
        ok &= put(dir, QStringLiteral("ok_k506tr_%1.bin").arg(tag), input);
        ok &= put(dir, QStringLiteral("bad_k506tr_%1_short.bin").arg(tag), input.chopped(3));
    }
    K506TR_OptionExtra& f = d->Settings.OptionExtra;
    f.CountPrefixed = f.PackedContacts = f.PackedRxContacts = 1;
    const QByteArray whole = char(fuzz::K506TRWholeSelector) + test::WriteK506TRWholeRecordFile(*d);
    ok &= put(dir, QStringLiteral("ok_k506tr_whole.bin"), whole);
    ok &= put(dir, QStringLiteral("bad_k506tr_whole_long.bin"), whole + '\1');

    for (auto variant : {HRX_4N3_Variant::HRX_4N3, HRX_4N3_Variant::HRX_4N3Pro}) {
        const bool pro = variant == HRX_4N3_Variant::HRX_4N3Pro;
        const auto h = test::SampleHRX4N3Data(variant);
        ok &= putFamily(dir, pro ? "HRX_4N3Pro" : "HRX_4N3",
                        pro ? SiblingInputFamily::HRX_4N3Pro : SiblingInputFamily::HRX_4N3,
                        pro ? std::initializer_list<int>{1231, 1261}
                            : std::initializer_list<int>{1231, 1245, 1252, 1260},
                        [&](int tag) { return test::WriteHRX4N3Body(*h, variant, tag); });
    }

    const auto k530 = test::SampleK530TRData();
    ok &= putFamily(dir, "K530TR", SiblingInputFamily::K530TR, {1231, 1241, 1290, 1323},
                    [&](int tag) { return test::WriteK530TRBody(*k530, tag); });
    const auto k512ii = test::SampleK530TRData(K512TRII_BodyLayout);
    ok &=
        putFamily(dir, "K512TRII", SiblingInputFamily::K512TRII, {1231, 1270, 1303}, [&](int tag) {
            return test::WriteK530TRBody(*k512ii, tag, K512TRII_BodyLayout);
        });

    const auto k512 = test::SampleK512TRData(K512TR_Kind::K512TR);
    ok &= putFamily(dir, "K512TR", SiblingInputFamily::K512TR, {1231, 1241, 1270, 1302},
                    [&](int tag) { return test::WriteK512TRBody(*k512, tag); });
    const auto k106 = test::SampleK512TRData(K512TR_Kind::K106TR);
    ok &= putFamily(dir, "K106TR", SiblingInputFamily::K106TR, {1231, 1292},
                    [&](int tag) { return test::WriteK512TRBody(*k106, tag); });
    return ok ? 0 : 1;
}
