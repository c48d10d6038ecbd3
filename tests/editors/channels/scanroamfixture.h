#pragma once
// The fixture of the scan-list, roaming, zone-switch and bulk-setter tests: the zone editor
// tests' codeplug (one per test program), with the scan lists, roaming channels and zones
// and zone switches put back too.

#include "zonefixture.h"

#include "editors/frame/editorcontext.h"
#include "editors/frame/memberlist.h"

#include "core/records/tables.h"
#include "core/services/language.h"

#include <QList>

namespace hrx::test {

class ScanRoamFixture : public ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        InitScanLists(cp());
        for (int i = 0; i < cp().ScanList.size(); ++i)
            cp().ScanList[i].Name.set(QString());
        for (Wander_Channel& w : cp().Wander_Channel)
            w = Wander_Channel{};
        for (int i = 0; i < cp().RomaZoneList.size(); ++i) {
            cp().RomaZoneList[i] = Cur_RomaZones{};
            cp().RomaZoneList[i].ID = int16_t(i + 1);
        }
        InitZoneBars(cp());
        cp().CodeplugSettings.option.Ext_Opt1 = 0;
    }

    static QString Text(int key) { return GetLanguageText("OTHER", key); }

    // An editor of `view` opened on `row`; band 3 receives 400-480 MHz and sends 430-440 MHz.
    static EditorContext Context(int view, int row) {
        EditorContext c;
        c.view = view;
        c.row = row;
        c.bands = BandLimitsOf(3);
        return c;
    }
    static QList<int> Numbers(const MemberList& list) {
        QList<int> n;
        for (const MemberItem& m : list.items())
            n << m.number;
        return n;
    }
    template <std::size_t N>
    static QList<int> Stored(const std::array<int16_t, N>& entries, int count) {
        QList<int> p;
        for (int k = 0; k < count; ++k)
            p << entries[k];
        return p;
    }

    // Scan list s in use with these stored member entries.
    static ScanList& Scan(int s, const QString& name, std::initializer_list<int> stored) {
        ScanList& r = cp().ScanList[s];
        r.Valid = 1;
        r.Name.set(name + QChar(u'\0'));
        r.CH_Index.fill(-1);
        int k = 0;
        for (int p : stored)
            r.CH_Index[k++] = int16_t(p);
        r.CH_Count = int16_t(stored.size());
        return r;
    }
    // Roaming channel p in use.
    static Wander_Channel& Roam(int p, double rx, double tx, const QString& name = {}) {
        Wander_Channel& w = cp().Wander_Channel[p];
        w.Valid = 1;
        w.RX_Freq = rx;
        w.TX_Freq = tx;
        w.WCName.set(name.isEmpty() ? QStringLiteral("RC-%1").arg(p + 1) : name);
        return w;
    }
};

} // namespace hrx::test
