#pragma once
// The APRS settings page without its widgets: the values of its controls, filled from the
// working record when the page opens and stored back by OK, the leave checks of its boxes
// and the reactions of its choices.
//
// Controls keep the page's numbering: `ComboBox1`(0 to 54), `TextBox1`(0 to 40),
// `TextBox2`(0 to 7) for the position names, `ComboBox2`/`ComboBox3`(0 to 7) for the digital
// report rows, `Text1` the altitude, `Check1`(0 to 8) the receive-filter switches and the
// receive-filter grid's rows 1 to 32. Three kinds of edit reach the record at once and stay
// after Cancel: the receive-filter switches, the grid's entries and a position name whose box
// was left. Showing the page writes nothing.

#include "core/lists/swapremap.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace hrx {

struct Codeplug;
struct APRS_Information;
struct ProgramState;

class AprsPageState {
public:
    static constexpr int Combo1Count = 55;
    static constexpr int Text1Count = 41;
    static constexpr int Positions = 8;
    static constexpr int ReportRows = 8;
    static constexpr int FilterRows = 32;
    static constexpr int FilterSwitches = 9;

    // `program`: the height unit the page shows and keeps, the extended-function switch that
    // shows the filter, and the band limits of the frequency boxes.
    AprsPageState(Codeplug& cp, ProgramState& program);

    // Fills every control from the record. Called once when the page opens; coming back to
    // the page later keeps what the user typed.
    void show();
    // OK: runs the leave checks, stores, and gives true to close the page; false after a
    // message when a decimal-degree box or the first talk-group box holds no number
    // (nothing is stored).
    bool store();
    // A decimal-degree box that holds no number: its message is shown and the box keeps the
    // focus. The first such box, or -1.
    int firstBadDegreeBox() const;
    static bool isDegreeBox(int i);
    static QString degreeMessage();

    // ---- Controls ----
    const QStringList& combo1Items(int i) const { return combo1Items_[size_t(i)]; }
    int combo1(int i) const { return combo1_[size_t(i)]; }
    // A choice by the user, with its reaction (the fixed-position tabs, the height unit).
    void chooseCombo1(int i, int row);

    const QString& text1(int i) const { return text1_[size_t(i)]; }
    void setText1(int i, const QString& text) { text1_[size_t(i)] = text; }
    // The box's leave check.
    void leaveText1(int i);

    const QString& positionName(int n) const { return text2_[size_t(n)]; }
    void setPositionName(int n, const QString& text) { text2_[size_t(n)] = text; }
    // Stores the name at once.
    void leavePositionName(int n);

    const QString& altitude() const { return altitude_; }
    void setAltitude(const QString& text) { altitude_ = text; }
    void leaveAltitude();

    const QList<ChannelChoice>& channelChoices() const { return channels_; }
    int channelRow(int n) const { return channelRow_[size_t(n)]; }
    void chooseChannel(int n, int row) { channelRow_[size_t(n)] = row; }
    int slotRow(int n) const { return slotRow_[size_t(n)]; }
    void chooseSlot(int n, int row) { slotRow_[size_t(n)] = row; }

    // The receive-filter switches, stored at once.
    bool filterSwitch(int i) const;
    void setFilterSwitch(int i, bool on);
    // Whether the receive-filter grid and its switches are shown (extended function 9).
    bool filterShown() const;

    // The grid's cells, rows 1 to 32: 0 the number, 1 "On"/"Off", 2 the call sign, 3 the
    // SSID. An entry without call sign shows "Off" and no SSID whatever it holds.
    QString filterCell(int row, int column) const;
    // The allow and SSID cells open their editors only beside a call sign.
    bool canEditFilterCell(int row, int column) const;
    // The editors' commits, stored at once. Emptying the call sign switches the entry off.
    void setFilterAllow(int row, int allowRow);
    void setFilterCall(int row, const QString& text);
    void setFilterSsid(int row, int ssidRow);

    // The tabs of the fixed positions are usable while a fixed position is chosen.
    bool positionTabsEnabled() const { return combo1(8) != 0; }

    // The controls of fixed position n (1 to 8).
    static int latitudeBox(int n) { return n == 1 ? 9 : 27 + 2 * (n - 2); }
    static int longitudeBox(int n) { return n == 1 ? 10 : 28 + 2 * (n - 2); }
    static int latitudeKindCombo(int n) { return n == 1 ? 17 : 39 + 2 * (n - 2); }
    static int longitudeKindCombo(int n) { return n == 1 ? 18 : 40 + 2 * (n - 2); }

private:
    APRS_Information& record() const;
    void showCombo(int i, int value);

    Codeplug& cp_;
    ProgramState& program_;
    std::array<QStringList, Combo1Count> combo1Items_;
    std::array<int, Combo1Count> combo1_{};
    std::array<QString, Text1Count> text1_;
    std::array<QString, Positions> text2_;
    std::array<int, ReportRows> channelRow_{};
    std::array<int, ReportRows> slotRow_{};
    QList<ChannelChoice> channels_;
    QString altitude_;
    int32_t shownFeet_ = 0; // the altitude the page was opened with
    bool idCheck_ = false;
    double lastFreq_ = 0;
};

} // namespace hrx
