// make_sample_codeplug: writes data/sample.rdt, the codeplug the simulated radio holds when it
// is started without one (scripts/simradio). It is small and holds what a write to the radio
// needs (a radio ID, a digital contact and a zone, besides channels), so that a codeplug read
// from that radio can be written back to it.
//
//   make_sample_codeplug data/sample.rdt

#include "core/records/codeplug.h"
#include "core/records/defaultchannel.h"
#include "core/records/defaults.h"
#include "core/services/reporter.h"
#include "files/container.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct SampleChannel {
    const char16_t* name;
    double rxMHz;
    int type; // 0 analog, 1 digital
    int slot;
    int contact; // position in the digital contacts
};

constexpr SampleChannel SampleChannels[] = {
    {u"UHF simplex", 438.5, 0, 0, 0},
    {u"VHF simplex", 145.5, 0, 0, 0},
    {u"DMR slot 1", 433.45, 1, 0, 0},
    {u"DMR slot 2", 433.45, 1, 1, 1},
};

struct SampleContact {
    const char16_t* name;
    int callType; // 0 private, 1 group, 2 all call
    int code;
};

constexpr SampleContact SampleContacts[] = {
    {u"Local group", 1, 9},
    {u"Friend", 0, 2345678},
    {u"All call", 2, 16777215},
};

void FillSample(hrx::Codeplug& cp) {
    hrx::InitCodeplugDefaults(cp);

    hrx::SelfCodeData& id = cp.SelfCodeData[0];
    id.Valid = 1;
    id.Code = 1234567;
    id.Name.set(u"My radio"_s);

    for (int i = 0; i < int(std::size(SampleContacts)); ++i) {
        hrx::Contacts& c = cp.Contacts[i];
        c.Valid = 1;
        c.Call_Type = int16_t(SampleContacts[i].callType);
        c.Code = SampleContacts[i].code;
        c.Name.set(QString::fromUtf16(SampleContacts[i].name));
    }

    hrx::zones& zone = cp.zones[0];
    zone.Valid = 1;
    zone.ZoneName.set(u"Sample"_s);
    for (int i = 0; i < int(std::size(SampleChannels)); ++i) {
        const SampleChannel& s = SampleChannels[i];
        hrx::SetChannelFromDefault(cp, i + 1, s.rxMHz, 0, 0.0);
        hrx::ChannelData& c = cp.ChannelData[i];
        c.Name.set(QString::fromUtf16(s.name));
        c.Type = int16_t(s.type);
        c.Slot = int16_t(s.slot);
        c.CC = 1;
        c.Call_ID = s.contact;
        c.Own_ID = 0;
        zone.CH_Index[i] = int16_t(i);
    }
    zone.CH_Count = int16_t(std::size(SampleChannels));
    zone.CurWorkCH = 0;
    zone.CurWorkCH_Sub = 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_codeplug FILE.rdt\n");
        return 2;
    }
    hrx::SetReportSink([](const QString& text) {
        std::fprintf(stderr, "make_sample_codeplug: %s\n", qPrintable(text));
    });
    // The channels start from the built-in default channel, never from a template the user
    // keeps, so that the file is the same on every machine.
    QTemporaryDir noUserFiles;
    qputenv("HRX_USER_DIR", noUserFiles.path().toLocal8Bit());

    auto cur = std::make_unique<hrx::Codeplug>();
    FillSample(*cur);
    auto pre = std::make_unique<hrx::Codeplug>(*cur);
    const QString path = QString::fromLocal8Bit(argv[1]);
    return hrx::SaveFileData(path, *cur, *pre, hrx::PackOptions{}) ? 0 : 1;
}
