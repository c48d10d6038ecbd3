#pragma once
// The alarm settings dialog without its widgets. It works on a copy of the alarm settings
// (`alert_Information`); OK stores every control into the copy, replaces the working record
// whole and writes the man-down switch and delay into the optional settings; Cancel drops
// the copy.
//
// The KTC1200 and NXDN fields keep their record names: AlarmExByte1 the analog signalling
// type, AlarmExByte2 the KTC1200 call kind, AlarmExLong1 and AlarmExLong2 its group and
// private IDs, AlarmExByte3 the NXDN signalling, AlarmExByte4 the NXDN ID type and
// AlarmExLong3 the NXDN alarm ID (the position in the NXDN ID list).

#include "core/lists/swapremap.h"
#include "core/records/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

struct Codeplug;

class AlarmEditor {
public:
    // The lists, by the dialog's controls.
    enum List {
        AnaKind,        // ComboBox1(0)
        ToneType,       // ComboBox1(1): none, DTMF, 5Tone, KTC1200
        ToneId,         // ComboBox1(2): the encode entries of the tone type
        AnaTimes,       // ComboBox1(3)
        AnaTxTime,      // ComboBox1(4)
        AnaRxTime,      // ComboBox1(5)
        AnaMode,        // ComboBox1(6)
        AnaChannel,     // ComboBox1(7)
        AnaCycle,       // ComboBox1(8)
        AnaSignalType,  // ComboBox1(9), never shown
        CallKind,       // ComboBox1(10)
        DigiKind,       // ComboBox2(0)
        DigiChannel,    // ComboBox2(1)
        Ring,           // ComboBox2(2), never shown
        CallType,       // ComboBox2(3)
        DigiTimes,      // ComboBox2(4)
        DigiTxTime,     // ComboBox2(5)
        DigiRxTime,     // ComboBox2(6)
        DigiMode,       // ComboBox2(7)
        DigiCycle,      // ComboBox2(8)
        NxdnSignalType, // ComboBox2(9)
        NxdnIdType,     // ComboBox2(10)
        AloneTime,      // ComboBox3(0)
        AloneProTime,   // ComboBox3(1)
        AloneAck,       // ComboBox3(2)
        ManDownDelay,   // ComboBox4
        ListCount
    };
    enum ToneKind { NoTone, DtmfTone, FiveTone, KtcTone };
    // Text boxes: Text1(0) the DMR ID, (1) name and (2) city of the alarm contact, (3)-(6)
    // the message, stun, kill and revive texts (1-6 never shown).
    static constexpr int TextCount = 7;
    // The NXDN ID list: the first item, the IDs 1-65519, the last item.
    static constexpr int NxdnIdCount = 65521;

    // Copies the alarm settings and shows them.
    explicit AlarmEditor(Codeplug& cp);

    const alert_Information& edit() const { return edit_; }

    const QStringList& items(int list) const { return items_[size_t(list)]; }
    int position(int list) const { return position_[size_t(list)]; }
    bool enabled(int list) const { return enabled_[size_t(list)]; }
    // The user's choice, with the enable rules and the ID list of the tone type.
    void choose(int list, int position);
    bool ktcEnabled() const { return ktcEnabled_; } // the KTC1200 frame

    // The KTC1200 IDs: 0 group call (3 digits), 1 private call (4 digits, at most DEEE).
    const QString& hexId(int k) const { return hexId_[size_t(k)]; }
    void setHexId(int k, const QString& text) { hexId_[size_t(k)] = text; }
    static int HexIdLength(int k) { return k == 0 ? 3 : 4; }
    // Leaving the box: filled with "0" on the left; a private ID above DEEE becomes DEEE.
    void leaveHexId(int k);
    bool hexIdEnabled(int k) const { return hexIdEnabled_[size_t(k)]; }

    const QString& text(int box) const { return texts_[size_t(box)]; }
    void setText(int box, const QString& text) { texts_[size_t(box)] = text; }
    bool manDown() const { return manDown_; }
    void setManDown(bool on) { manDown_ = on; }
    bool receiveAlarm() const { return receiveAlarm_; }
    void setReceiveAlarm(bool on) { receiveAlarm_ = on; }

    // The NXDN alarm ID: its item texts, the selected position (-1 while the typed text is
    // no item) and the typed text.
    static QString NxdnIdText(int position);
    int nxdnId() const { return nxdnId_; }
    void chooseNxdnId(int position);
    // Typed text: selects the item it equals, or none.
    void typeNxdnId(const QString& text);

    // OK: refused with message 2637 while the NXDN ID names no item; otherwise stores the
    // settings and returns true.
    bool ok();

private:
    void fillToneIds();
    void applyKindRule();
    void applyRules(int list);
    void store();

    Codeplug& cp_;
    alert_Information edit_{};
    std::array<QStringList, ListCount> items_;
    std::array<int, ListCount> position_{};
    std::array<bool, ListCount> enabled_{};
    QList<ChannelChoice> anaChannels_;
    QList<ChannelChoice> digiChannels_;
    bool ktcEnabled_ = false;
    std::array<QString, 2> hexId_;
    std::array<bool, 2> hexIdEnabled_{};
    std::array<QString, TextCount> texts_;
    bool manDown_ = false;
    bool receiveAlarm_ = false;
    int nxdnId_ = 0;
};

} // namespace hrx
