// Writes the seed files of tests/sibling/corpus (built in the main build beside the sibling
// tests): K506TR container bodies of several tags and a count-prefixed whole-record file,
// each in the input form of siblinginput.h, and damaged forms of them.
#include "../tests/sibling/k506trwriter.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool put(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sibling_corpus <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    auto d = hrx::test::SampleK506TRData();
    d->Channels[4001].Valid = 0; // keeps the counted channel list short
    bool ok = true;
    for (int tag : {1231, 1235, 1240, 1244}) {
        const QByteArray input = char(tag - 1231) + hrx::test::WriteK506TRBody(*d, tag);
        ok &= put(dir, QStringLiteral("ok_k506tr_%1.bin").arg(tag), input);
        ok &= put(dir, QStringLiteral("bad_k506tr_%1_short.bin").arg(tag), input.chopped(3));
    }
    hrx::K506TR_OptionExtra& f = d->Settings.OptionExtra;
    f.CountPrefixed = f.PackedContacts = f.PackedRxContacts = 1;
    const QByteArray whole = char(14) + hrx::test::WriteK506TRWholeRecordFile(*d);
    ok &= put(dir, QStringLiteral("ok_k506tr_whole.bin"), whole);
    ok &= put(dir, QStringLiteral("bad_k506tr_whole_long.bin"), whole + '\1');
    return ok ? 0 : 1;
}
