#pragma once
// Specimen records for the body tests: every field a codeplug file body carries is given a
// fresh value, field by field in the order the body keeps them, while the bytes the body
// must hold for them are written down beside, by hand (little-endian numbers, frequencies in
// units of 10 Hz, zero-ended or zero-padded texts). A body written from such records must
// equal those bytes, and read back must give the records again.

#include "core/records/codeplug.h"
#include "core/services/textcodec.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>

namespace hrx::test {

class Specimen {
public:
    explicit Specimen(int seed = 1) : n_(seed) {}

    // The bytes of everything filled so far.
    QByteArray bytes;

    // A fresh value, 1 to 250.
    int next() {
        n_ = n_ % 250 + 1;
        return n_;
    }

    // Form 1.
    template <class T> void b(T& f) { b(f, next()); }
    template <class T> void b(T& f, int v) {
        f = T(v);
        raw(v, 1);
    }
    // Form 2 (16-bit, or the low two bytes of a 32-bit field).
    template <class T> void w(T& f) { w(f, next() * 131); }
    template <class T> void w(T& f, int v) {
        f = T(v);
        raw(v, 2);
    }
    template <class T> void l3(T& f) { put(f, next() * 65537 + 3, 3); }
    template <class T> void l4(T& f) { put(f, next() * 8388617 + 4, 4); }
    // Form 2s.
    void s2(int16_t& f) { s2(f, next() % 100 - 50); }
    void s2(int16_t& f, int v) {
        f = int16_t(v);
        raw(uint16_t(v), 2);
    }
    // D4.5: a frequency in 10 Hz units; the value is a multiple of 1/32 MHz so that it is
    // exact in single precision too.
    template <class T> void d45(T& f) { scaled(f, 100 + next() / 32.0, 100000, 4); }
    template <class T> void d45(T& f, double mhz) { scaled(f, mhz, 100000, 4); }
    void d22(double& f) { scaled(f, 76 + next() / 4.0, 100, 2); } // FM, 10 kHz units
    void d21(double& f) { scaled(f, 300 + next() * 7.5, 10, 2); } // 2Tone, 0.1 Hz units
    void d35(double& f) { scaled(f, next() / 32.0, 100000, 3); }  // offsets, 10 Hz units

    // A terminated text of at most m bytes; without a text, a fresh one.
    template <int N> void t(FixedText<N>& f, int m, const QString& text = QString()) {
        const QString v = text.isNull() ? fresh(m - 1) : text;
        store(f, v);
        QByteArray e = encode(v).left(m);
        bytes += e;
        if (e.size() < m) bytes += '\0';
    }
    // A fixed text of n bytes.
    template <int N> void fx(FixedText<N>& f, int n, const QString& text = QString()) {
        const QString v = text.isNull() ? fresh(n) : text;
        store(f, v);
        QByteArray e = encode(v).left(n);
        e.append(n - e.size(), '\0');
        bytes += e;
    }

    // Bytes of the body that are no field of a record: counts, indexes, the edition byte.
    void raw(uint32_t v, int n) {
        for (int i = 0; i < n; ++i, v >>= 8)
            bytes += char(v & 0xFF);
    }

    // A text as reading it from a body stores it: the text, then a NUL when shorter than
    // the field.
    template <int N> static void store(FixedText<N>& f, const QString& text) {
        f.set(text.size() < N ? text + QChar(u'\0') : text);
    }

private:
    template <class T> void put(T& f, int64_t v, int n) {
        f = T(v & (n == 4 ? 0x7FFFFFFF : (int64_t(1) << (8 * n)) - 1));
        raw(uint32_t(f), n);
    }
    template <class T> void scaled(T& f, double value, double scale, int n) {
        f = T(value);
        raw(uint32_t(std::llround(double(f) * scale)), n);
    }
    QString fresh(int maxLength) {
        QString s = QStringLiteral("t%1").arg(next());
        return s.left(std::max(1, maxLength));
    }
    static QByteArray encode(const QString& text) { return EncodeCodePage(text, "CP936"); }

    int n_;
};

// The records of a codeplug filled field by field in body order; each appends the bytes of
// the record (without its index) to the specimen. The controlling fields (counts, lengths,
// kinds) take the values given.
void FillTone5Settings(Specimen& s, Tone5Data& d);
void FillTone5Information(Specimen& s, Tone5Infomation2& r);
void FillStartEndCode(Specimen& s, Tone5Info& r, int toneCount);
void FillTone5Code(Specimen& s, Tone5Info& r);
void FillDtmfCode(Specimen& s, DTMFEncInfo& r, int length);
void FillDtmfAndTone2Settings(Specimen& s, CodeplugSettings& c, int specialLength);
void FillTone2Code(Specimen& s, tone2inf& r);
void FillOptions(Specimen& s, option& o);
void FillAlarm(Specimen& s, alert_Information& a);
void FillQuickCall(Specimen& s, QiuckCall& r, int kind);
void FillOneKey(Specimen& s, OneKeys& r);
void FillChannel(Specimen& s, ChannelData& r, const QString& name);
void FillRadioId(Specimen& s, SelfCodeData& r, const QString& name);
void FillZone(Specimen& s, zones& r, int members, const QString& name);
void FillScanList(Specimen& s, ScanList& r, int members, const QString& name);
void FillUnit(Specimen& s, CommunicationUnit& r, int digits, const QString& name);
void FillContact(Specimen& s, Contacts& r, const QString& name);
void FillFm(Specimen& s, Fmdata& r, const QString& name);
void FillGroupList(Specimen& s, GCall_List& r, int members, const QString& name);
void FillTone2Decode(Specimen& s, Tone2_Decode& r);
void FillToneTips(Specimen& s, ToneTip& t);
void FillAprsFirst(Specimen& s, APRS_Information& a);
void FillRoamChannel(Specimen& s, Wander_Channel& r, const QString& name);
void FillRoamZone(Specimen& s, Cur_RomaZones& r, int members, const QString& name);
void FillAprsSecond(Specimen& s, APRS_Information& a);
void FillExtended(Specimen& s, Optional_Ex& x); // isNXDN as found
void FillTalkAlias(Specimen& s, Talk_Alias& t);
void FillKey(Specimen& s, EMG_Code32s& r);
void FillZoneBar(Specimen& s, STR_ZONE_BARS& r);
void FillArc4(Specimen& s, ARC4s& r);
void FillMdc(Specimen& s, mdc& m);
void FillAm(Specimen& s, Amdata& r, const QString& name);
void FillMdcContact(Specimen& s, Mdc_Contacts& r, const QString& name);
void FillNxdnSettings(Specimen& s, nxdxSetting& x);
void FillNxdnCodes(Specimen& s, NXDN_EMG_Codes& c);
void FillNxdnStatus(Specimen& s, nxdnStatus& r);
void FillNxdnContactFirst(Specimen& s, PrivateContacts& r, const QString& name);
void FillNxdnContactSecond(Specimen& s, PrivateContacts& r);
void FillMaster(Specimen& s, MasterCodeData& m);
void FillAmZone(Specimen& s, AMZoneDatas& r, int members, int scans, const QString& name);
void FillBlackEntry(Specimen& s, Relay_Black_contact& r);

} // namespace hrx::test
