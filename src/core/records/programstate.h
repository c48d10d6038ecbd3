#pragma once
// Program-wide state that the codeplug services read: the band mode and its limit tables,
// the model and edition texts, the open file's name and the main window's current view.
// The shell sets it at start-up; tests set what they need.

#include <QString>

#include <array>

namespace hrx {

inline constexpr double BandLimitUnset = -299.0;

struct ProgramState {
    // Band mode of the codeplug and its limit tables, one entry per band (MHz).
    QString ModelBandText = QStringLiteral("UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
    int ModelBandCode = 0;
    std::array<double, 3> RxFreMin{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    std::array<double, 3> RxFreMax{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    std::array<double, 3> TxFreMin{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    std::array<double, 3> TxFreMax{BandLimitUnset, BandLimitUnset, BandLimitUnset};
    double FmFreMin = 76.0;
    double FmFreMax = 108.0;

    QString RadioModel = QStringLiteral("HRX-5N3");
    QString RadioVersion = QStringLiteral("V101");
    QString EditionStr;
    bool IsDefaultEdition = true;
    bool IsTestMode = false;

    // The open codeplug file.
    QString CurrentFile = QStringLiteral("new.rdt");
    bool FileUntitled = true;

    // The main window's shown view (0-26) and the page of the paged views 17 and 24.
    int CurrentView = 0;
    int CurrentListPage = 0;
};

// The one program-wide instance.
ProgramState& Program();

} // namespace hrx
