#pragma once
// The DTMF dialog without its widgets. It shows the working DTMF settings without touching
// them; OK stores what the user changed, straight into the working record, and repairs the
// tone references; Cancel leaves the record exactly as it was. A field whose control the
// user left alone keeps its stored value, even one the control cannot show (a group code of
// 255 shows as none, a PTT-ID flag of 10 as unticked): a list or check box counts as changed
// once the user chose in it (the pause list also when the auto reset time was chosen), a
// text box when its text differs from the one shown at opening.
//
// Lists keep the dialog's numbering (ComboBox1 2, 5-12 and 14); code boxes are 0-15 the
// encode codes "M1"-"M16", 16 PTT-ID start, 17 PTT-ID end, 18 remote kill, 19 remote stun.

#include "core/lists/viewset.h"
#include "core/records/settings.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

struct Codeplug;

class DtmfEditor {
public:
    enum List {
        SpeedList = 2,
        IntervalList = 5,
        GroupList = 6,
        AckList = 7,
        FirstDigitList = 8,
        PretimeList = 9,
        AutoResetList = 10,
        TimeLapseList = 11,
        PauseList = 12,
        DCodeList = 14,
    };
    static constexpr int ListSlots = 15;
    static constexpr int CodeCount = 20;
    static constexpr int StartCode = 16;
    static constexpr int KillCode = 18;
    static constexpr int StunCode = 19;
    static constexpr int OwnIdLength = 3;
    static constexpr bool IsList(int i) { return i == 2 || (i >= 5 && i <= 12) || i == 14; }
    // Code boxes 0-17 take 16 characters, kill and stun 14.
    static int CodeBoxLength(int box) { return box < KillCode ? 16 : 14; }

    explicit DtmfEditor(Codeplug& cp);

    const QStringList& items(int list) const { return items_[size_t(list)]; }
    int position(int list) const { return position_[size_t(list)]; }
    QString text(int list) const { return items(list).value(position(list)); }
    // The user's choice: a new interval character rewrites the codes that carry one; a new
    // auto reset time rebuilds the pause-time list.
    void choose(int list, int position);

    bool sideTone() const { return sideTone_; }
    void setSideTone(bool on) {
        sideTone_ = on;
        sideToneTouched_ = true;
    }
    bool pttId() const { return pttId_; }
    void setPttId(bool on) {
        pttId_ = on;
        pttIdTouched_ = true;
    }

    const QString& ownId() const { return ownId_; }
    void setOwnId(const QString& text) { ownId_ = text; }
    // Leaving the own-ID box: filled with "0" to three digits; the codes that end in an ID
    // take the new one.
    void leaveOwnId();

    const QString& code(int box) const { return codes_[size_t(box)]; }
    void setCode(int box, const QString& text) { codes_[size_t(box)] = text; }

    // The code box that had the focus last; 0 when none had it yet.
    int currentCodeIndex() const { return currentCodeIndex_; }
    void setCurrentCodeIndex(int box) { currentCodeIndex_ = box; }
    // The special-call dialog serves the encode and PTT-ID codes, never kill or stun.
    bool canOpenSpecialCall() const { return currentCodeIndex_ < KillCode; }
    // The special call's result: the called party's code (filled with "0" to three digits),
    // the interval character and the own ID as shown now, into the current code box.
    void applySpecialCall(const QString& called);

    // OK: refused with message 3001 when the kill and stun codes are equal and not empty;
    // otherwise stores the changed controls, repairs the tone references and returns true.
    bool ok(ViewSet* redraw = nullptr);

private:
    void rebuildPauseList();
    void rewriteInterval();
    void store();

    Codeplug& cp_;
    std::array<QStringList, ListSlots> items_;
    std::array<int, ListSlots> position_{};
    std::array<bool, ListSlots> touched_{};
    bool sideTone_ = false;
    bool pttId_ = false;
    bool sideToneTouched_ = false;
    bool pttIdTouched_ = false;
    QString ownId_;
    QString shownOwnId_;
    std::array<QString, CodeCount> codes_;
    std::array<QString, CodeCount> shownCodes_;
    int currentCodeIndex_ = 0;
};

// `text` filled on the right with "0" up to `width` characters.
QString PadRightZeros(const QString& text, int width);

} // namespace hrx
