/*
 * Keeps the state behind the band-mode dialog and carries out the change of band. The choice is
 * held as a position in the current list and turned into a band code through that list, so each
 * rebuild of the list has to find the position again by code. The unlocked state is shared by all
 * forms of the run, so a form made later starts with the longer list. The codeplug is touched only
 * in Confirm.
 */
#include "bandmode.h"

#include "shell/filecommands.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

// The flag beside each entry marks it hidden. The codes have gaps, so a position is not a band
// code: position 6 is band 7.
std::vector<BandModeEntry> BandModeList(bool withHidden) {
    static const std::vector<std::pair<BandModeEntry, bool>> all = {
        {{u"Commercial Europe Mode:00000"_s, 0}, false},
        {{u"Commercial US Mode:000001"_s, 1}, false},
        {{u"Mode:000002"_s, 2}, false},
        {{u"Amateur Europe Mode:000003"_s, 3}, false},
        {{u"Band4 Mode:000004"_s, 4}, false},
        {{u"Band5 Mode:000005"_s, 5}, false},
        {{u"Amateur US Mode:000007"_s, 7}, false},
        {{u"Commercial Mode:000008"_s, 8}, false},
        {{u"Amateur Australia / Canada Mode:000010"_s, 10}, false},
        {{u"Mode 0011 UHF{400-520 MHz} VHF{136-174 MHz}"_s, 11}, false},
        {{u"Commercial Mode 000013"_s, 13}, false},
        {{u"Maintenance Mode:000014"_s, 14}, true},
        {{u"Amateur Thailand Mode:000016"_s, 16}, false},
        {{u"Commercial Thailand Mode:000017"_s, 17}, false},
        {{u"Mode:000018"_s, 18}, true},
    };
    std::vector<BandModeEntry> list;
    for (const auto& [entry, hidden] : all)
        if (withHidden || !hidden) list.push_back(entry);
    return list;
}

QString BandModeAccessCode() {
    QSettings settings(ProgramName.toString(), ProgramName.toString());
    return settings.value(u"BandMode/AccessCode"_s, u"457#"_s).toString();
}

// Returns a reference to the one flag, so a caller can set it as well as read it.
bool& ExtraBandModesOn() {
    static bool on = false;
    return on;
}

BandModeForm::BandModeForm(int bandCode, QString accessCode)
    : bandCode_(bandCode), accessCode_(std::move(accessCode)) {
    fill();
}

void BandModeForm::fill() {
    // A codeplug already in band 14 or 18 gets the longer list even while locked; otherwise its
    // own mode would be missing and position 0 would be chosen instead.
    modes_ = BandModeList(ExtraBandModesOn() || bandCode_ == 14 || bandCode_ == 18);
    const auto it = std::find_if(modes_.begin(), modes_.end(), [this](const BandModeEntry& e) {
        return e.bandCode == bandCode_;
    });
    // A code without an entry, such as 6, falls back to position 0, which is band 0.
    selected_ = it == modes_.end() ? 0 : int(it - modes_.begin());
}

QString BandModeForm::caption() const {
    return GetLanguageText("OTHER", 2300);
}
QString BandModeForm::modelLabel() const {
    return GetLanguageText("OTHER", 2301);
}
QString BandModeForm::modeLabel() const {
    return GetLanguageText("OTHER", 2302);
}
QString BandModeForm::accessLabel() const {
    return GetLanguageText("OTHER", 2303);
}
QString BandModeForm::accessButton() const {
    return GetLanguageText("OTHER", 2304);
}
QString BandModeForm::modelText() const {
    return GetModelDisplayName(OwnModelString.toString());
}

int BandModeForm::selectedBand() const {
    // Relies on selected_ being a valid position, which fill(), selectMode() and EnterAccessCode()
    // each maintain.
    return modes_.at(size_t(selected_)).bandCode;
}

QString BandModeForm::bandDescription() const {
    return GetBandText(selectedBand());
}

void BandModeForm::selectMode(int position) {
    // An invalid position, such as the -1 of a combo box with nothing chosen, keeps the earlier
    // choice.
    if (position >= 0 && position < int(modes_.size())) selected_ = position;
}

bool BandModeForm::EnterAccessCode(const QString& text) {
    if (text != accessCode_) return false;
    Report(ProgramText(2355));
    ExtraBandModesOn() = true;
    // The mode chosen before stays chosen in the longer list.
    const int band = selectedBand();
    // The band has to be read before this line, as the old position may mean another mode
    // afterwards: band 16 moves from position 11 to 12, and 11 becomes band 14.
    modes_ = BandModeList(true);
    const auto it = std::find_if(modes_.begin(), modes_.end(),
                                 [band](const BandModeEntry& e) { return e.bandCode == band; });
    selected_ = it == modes_.end() ? 0 : int(it - modes_.begin());
    return true;
}

bool BandModeForm::Confirm(Codeplug& cur, Codeplug& pre, BandLimits& bands,
                           const BandModeHooks& hooks) {
    if (!CommandMayStart()) return false;
    // An unset question about unsaved changes counts as a yes, while an unset confirmation below
    // counts as a no.
    if (hooks.askToSaveChanges && !hooks.askToSaveChanges()) return false;
    if (!hooks.confirm ||
        !hooks.confirm(GetLanguageText("OTHER", 99117), GetLanguageText("OTHER", 99118)))
        return false;
    // Everything that can refuse has run by now, so a false result means that neither the
    // codeplugs nor the limits were replaced.
    const int band = selectedBand();
    bands = BandLimitsOf(band);
    cur.CodeplugSettings.Band = int16_t(band);
    InitAllData(cur, pre);
    NameNewFile();
    // Comes last so that the redraw finds the new data and the new file name in place.
    if (hooks.showListByData) hooks.showListByData();
    return true;
}

} // namespace hrx
