// The peak memory of a full K106TR import, half a million received contacts with the texts of
// a typical DMR database, against the size of its file. Each import runs in a fresh process of
// this program ("--import FILE"), so that its peak resident memory is that import's alone: the
// child reports its resident memory before the import (the program with its open codeplug) and
// its peak once the imported codeplug is made, and the parent prints the best of three beside
// the goal, the import's share within three times the file's size.

#include "k512trwriter.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"
#include "files/container.h"
#include "files/defaultimage.h"
#include "sibling/k512tr/k512trfamily.h"
#include "sibling/k512tr/k512trload.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double Goal = 3;
constexpr int Runs = 3;

[[noreturn]] void Stop(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::exit(1);
}

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM"); 0 where there is none.
long StatusKilobytes(const char* key) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray head = QByteArray(key) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(head))
            return line.mid(head.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The K106TR file: the family's sample data with every received-contact slot in use, each
// with a name, city, call sign, state and country of typical lengths (about 56 bytes packed).
QByteArray FullK106TRFile() {
    auto data = hrx::test::SampleK512TRData(hrx::K512TR_Kind::K106TR);
    auto& rx = data->RxContacts;
    rx.stored.clear();
    rx.stored.reserve(hrx::K106TR_RxCapacity);
    for (int i = 0; i < hrx::K106TR_RxCapacity; ++i) {
        hrx::Contacts c;
        c.ID = i + 1;
        c.Valid = 1;
        c.Code = 1000000 + i;
        c.Name.set(u"Operator "_s + QString::number(i % 100000));
        c.City.set(u"Springfield"_s);
        c.CallSign.set(u"AB"_s + QString::number(i % 10000));
        c.Prov.set(u"Lower Saxony"_s);
        c.Country.set(u"Germany"_s);
        rx.stored.push_back(c);
    }
    rx.highestIndex = hrx::K106TR_RxCapacity - 1;
    return hrx::test::WriteK512TRFile(*data, hrx::K106TR_NewestTag);
}

// The child: the program's start-up state and an open codeplug of defaults, then the import of
// the file as the open path makes it. Prints "before peak" in kilobytes.
int ImportOnce(const QString& path) {
    hrx::BandLimits limits;
    hrx::ParseModelBandText(limits);
    hrx::RegisterK512TRFamilies();
    hrx::SetReportSink([](const QString&) {}); // the import warns of positions past 200,000
    auto open = std::make_unique<hrx::Codeplug>();
    hrx::BuildDefaultCodeplug(*open);
    const long before = StatusKilobytes("VmRSS");
    hrx::OpenedFile opened;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) Stop(u"cannot read "_s + path);
        const QByteArray bytes = file.readAll();
        opened = hrx::ReadCodeplugFile(bytes, "CP1252", limits, hrx::UnpackFileData, open.get());
    }
    if (!opened.ok) Stop(u"the import failed: "_s + opened.message);
    if (opened.image->RxContacts[hrx::K106TR_RxCapacity - 1].Valid != 1)
        Stop(u"the received contacts did not come back"_s);
    std::printf("%ld %ld\n", before, StatusKilobytes("VmHWM"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0)
        return ImportOnce(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("HRX_USER_DIR", dir.path().toUtf8());
    const QString path = dir.path() + u"/full.k106"_s;
    {
        const QByteArray bytes = FullK106TRFile();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            Stop(u"cannot write "_s + path);
    }
    const double fileMB = double(QFile(path).size()) / (1024.0 * 1024.0);

    double bestShare = 0, bestPeak = 0, baseline = 0;
    for (int run = 0; run < Runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {u"--import"_s, path});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            Stop(u"the import process failed"_s);
        const QList<QByteArray> numbers = child.readAllStandardOutput().trimmed().split(' ');
        if (numbers.size() != 2) Stop(u"the import process printed no figures"_s);
        const double before = numbers[0].toDouble() / 1024.0;
        const double peak = numbers[1].toDouble() / 1024.0;
        std::printf("run %d: before the import %.1f MB, peak %.1f MB\n", run + 1, before, peak);
        if (run == 0 || peak - before < bestShare) {
            bestShare = peak - before;
            bestPeak = peak;
            baseline = before;
        }
    }
    std::printf("\n%-34s %10s %10s %8s %8s\n", "", "MB", "file MB", "ratio", "goal");
    std::printf("%-34s %10.1f %10.1f %8.2f %5s%.0f\n", "K106TR import, peak less before it",
                bestShare, fileMB, bestShare / fileMB, "<= ", Goal);
    std::printf("%-34s %10.1f %10.1f %8.2f\n", "the process's whole peak", bestPeak, fileMB,
                bestPeak / fileMB);
    std::printf("(before the import: %.1f MB, the program and its open codeplug; best of %d)\n",
                baseline, Runs);
    return 0;
}
