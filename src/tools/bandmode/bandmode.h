#pragma once
// The band-mode dialog without widgets: the model line, the list of band modes with their
// band codes, the access code that shows the two hidden modes, and the confirmation that
// replaces the codeplug with a default one of the chosen band.
//
// The confirmation first asks the main window's unsaved-changes question (Yes saves, Cancel
// stops), as every command that discards the codeplug does, then the dialog's own question.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace hrx {

struct BandLimits;
struct Codeplug;

struct BandModeEntry {
    QString text;
    int bandCode;
};

// The modes the list shows: 13, or 15 with the hidden ones (14 and 18).
std::vector<BandModeEntry> BandModeList(bool withHidden);

// The access code of the hidden modes: setting "BandMode/AccessCode", "457#" by default.
QString BandModeAccessCode();

// Whether the hidden modes were unlocked; once set it stays for the rest of the run.
bool& ExtraBandModesOn();

// What the confirmation asks and does, answered by the dialog (tests answer from a script).
struct BandModeHooks {
    // The unsaved-changes question of the main window: false stops.
    std::function<bool()> askToSaveChanges;
    // OK/Cancel with the exclamation icon; true for OK.
    std::function<bool(const QString& text, const QString& title)> confirm;
    // The main window's redraw after the codeplug was replaced.
    std::function<void()> showListByData;
};

class BandModeForm {
public:
    // `bandCode`: the band code of the working codeplug's band mode.
    BandModeForm(int bandCode, QString accessCode);

    QString caption() const;
    QString modelLabel() const;
    QString modeLabel() const;
    QString accessLabel() const;
    QString accessButton() const;
    QString modelText() const;

    const std::vector<BandModeEntry>& modes() const { return modes_; }
    int selectedMode() const { return selected_; }
    // The band code of the chosen mode; "Band 0" to "Band 18" in the hidden list.
    int selectedBand() const;
    QString bandDescription() const;
    void selectMode(int position);

    // The access code, exactly: the list refills with the hidden modes and keeps the
    // current mode chosen; "Password is pass.." is reported. Anything else does nothing.
    bool EnterAccessCode(const QString& text);

    // OK: the two questions, then the codeplug of the chosen band replaces `cur` and `pre`
    // (named a new untitled file) and `bands` takes the band over. True when it did.
    bool Confirm(Codeplug& cur, Codeplug& pre, BandLimits& bands, const BandModeHooks& hooks);

private:
    void fill();

    int bandCode_;
    QString accessCode_;
    std::vector<BandModeEntry> modes_;
    int selected_ = 0;
};

} // namespace hrx
