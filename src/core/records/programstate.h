#pragma once
// Program-wide state, in three parts. `BandLimits` is what the data path needs: the band
// mode of the codeplug and the limits it gives each band; the codec and file code take it as
// a parameter, never from the program's instance. The radio's identity, the system texts and
// the settings files' switches follow, and last what only the shell owns: the open file, the
// view shown and the editor modes (`ShellView`). The language is the language service's.
// The program's instance is the shell's (shell/programinstance.h); tests build their own.

#include "core/services/diskstamp.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace hrx {

inline constexpr double BandLimitUnset = -299.0;

// The band mode of a codeplug and its limit tables, one entry per band (MHz).
struct BandLimits {
    QString ModelBandText = QStringLiteral("UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
    int CodeplugBandCode = 0; // the codeplug's band code, 0-18 (also called the model band code)
    // Limits of band 0 (UHF), 1 (VHF) and 2 (MHF); also known as RxFreMin, RxFreMax, ...
    std::array<double, 3> BandRxMin{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    std::array<double, 3> BandRxMax{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    std::array<double, 3> BandTxMin{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    std::array<double, 3> BandTxMax{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    // The receive and transmit range texts of each band, as the band text gave them.
    std::array<QString, 3> BandRxText;
    std::array<QString, 3> BandTxText;
    double FmFreMin = 76.0;
    double FmFreMax = 108.0;
    double AmFreMin = 108.0;
    double AmFreMax = 145.0;
};

// The middle of a band's receive range: where the defaults put a new codeplug's channels.
inline double BandRxMidpoint(const BandLimits& p, int band) {
    return (p.BandRxMin[band] + p.BandRxMax[band]) / 2;
}

// The name of a codeplug without a file of its own: a new one, one read from the radio or
// one converted from another model's file.
inline constexpr QStringView UntitledFileName = u"new.rdt";

// The open file, the shown view and the editor modes: the main window's state.
struct ShellView {
    // The open codeplug file.
    QString CurrentFile = UntitledFileName.toString();
    bool FileUntitled = true;
    // The open file as this program last read or wrote it: a Save asks before it writes over
    // what another program saved there since.
    DiskStamp CurrentFileStamp;
    // The codeplug came from a file it was converted from (another model's, or one not named
    // ".rdt") and has not been saved since: work to keep, though the file image equals it.
    bool ImportNotSaved = false;

    // The main window's shown view (0-26) and the page of the paged views 17 and 24.
    int CurrentView = 0;
    int CurrentListPage = 0;

    // The screen is exactly 800 x 600 pixels (the record editors then scroll their frame).
    bool IsScreen800x600 = false;
    // The channel editor edits the default-channel template (set by the Tools command).
    bool IsDefaultChannelMode = false;
};

struct ProgramState : BandLimits, ShellView {
    QString RadioModel = QStringLiteral("HRX-5N3");
    QString RadioVersion = QStringLiteral("V101");
    QString EditionStr;
    bool IsDefaultEdition = true;
    bool IsTestMode = false;

    // System texts (the language is the language service's, CurrentLanguage()). The system's
    // locale identifier as hexadecimal text ("804", "407", ...); the system version the
    // code-page rules ask about is taken as 10 here.
    QString SysLcidText = QStringLiteral("409");
    int OsMajorVersion = 10;

    // The radio's NXDN capability (identify reply; codeplug files from "V1318" carry it).
    bool NxdnEnabled = false;
    // APRS height unit, taken from the loaded codeplug's `highunit`.
    int HeightUnit = 0;
    // The extended-function switches of "Init.EXT" (all 0 without the file); switch 5 decides
    // how the APRS fixed-position setting goes to the radio.
    std::array<uint8_t, 100> ExtendedFlags{};
    // Keys of "mysetup.ini": the font name every window takes (empty: the platform's), and
    // 1 when contact and channel names need not be unique (the editors' relaxed checks).
    QString SoftFont;
    int SameName = 0;
};

} // namespace hrx
