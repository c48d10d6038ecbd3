/*
 * Holds a scan list's settings as a set of combo boxes and converts between their rows and the
 * record's stored values. load() copies the record, builds the priority channel lists from the
 * members and lets showSettings() select the rows; store() does the reverse. The priority mode
 * drives the rest: it decides which revert options are offered and which priority channel boxes
 * are enabled. The revert option is also kept in the copy, since its list is rebuilt on every mode
 * change.
 */
#include "editors/channels/scansettings.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace hrx {

namespace {

// Gives each text its own row number as value, so row and value are interchangeable in these
// lists.
QList<ComboItem> Rows(const QStringList& texts) {
    QList<ComboItem> items;
    for (int i = 0; i < texts.size(); ++i)
        items.push_back({texts[i], i});
    return items;
}

// Tenths of a second from `first` to 50, as "#0.0".
QStringList Seconds(int first) {
    // Counting in whole tenths keeps a fixed offset between row and stored value: from 5, row 0 is
    // "0.5" and row 45 is "5.0".
    QStringList texts;
    for (int tenths = first; tenths <= 50; ++tenths)
        texts << QString::number(tenths / 10.0, 'f', 1);
    return texts;
}

QStringList HoldTimes(bool digital) {
    QStringList texts;
    for (int s = 1; s <= 30; ++s)
        texts << QString::number(s) + OtherText(39005);
    // These become rows 30 and 31, after the 30 rows of seconds. Hold times are stored as the row
    // itself, so inserting a row earlier would change the meaning of saved records.
    if (digital) texts << QStringLiteral("30min") << OtherText(302012);
    return texts;
}

// The row `value` of a list; out of range, the first row.
int RowOrFirst(const ScanSettingCombo& c, int value) {
    // An empty list has no row to select. Otherwise a bad value falls back to row 0: a stored
    // look-back time of 3 arrives as 3 - 5 = -2, shows as "0.5" and is saved as 5.
    if (c.items.isEmpty()) return -1;
    return value >= 0 && value < c.items.size() ? value : 0;
}

// Looks for the item itself rather than a row number, because rows shift with the members. An item
// that is gone selects the first row.
int RowOfItem(const QList<ComboItem>& items, const ComboItem& wanted) {
    if (items.isEmpty()) return -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i] == wanted) return i;
    return 0;
}

} // namespace

// The position in this list is the option number stored in the record, and AllowedRevertOptions()
// returns the same numbers, so the order must not change.
QStringList ScanSettingsForm::RevertTexts() {
    const QString pri = OtherText(2403);
    const QString talkback = QStringLiteral(" + ") + OtherText(2433);
    return {OtherText(2432),
            OtherText(2432) + talkback,
            pri + u'1',
            pri + u'2',
            OtherText(2434),
            OtherText(2435),
            pri + u'1' + talkback,
            pri + u'2' + talkback};
}

// Options 2 and 6 name priority channel 1, and 3 and 7 name priority channel 2; each pair is
// offered only in the modes that use that channel. An unknown mode allows nothing.
QList<int> ScanSettingsForm::AllowedRevertOptions(int priorityMode) {
    switch (priorityMode) {
    case 0:
        return {0, 1, 4, 5};
    case 1:
        return {0, 1, 2, 4, 5, 6};
    case 2:
        return {0, 1, 3, 4, 5, 7};
    case 3:
        return {0, 1, 2, 3, 4, 5, 6, 7};
    default:
        return {};
    }
}

// Fills only the fixed lists. The priority channel lists wait for the members and the revert list
// for the priority mode.
ScanSettingsForm::ScanSettingsForm() {
    const QString pri = OtherText(2403);
    combos_[ScanCombo::Mode].items = Rows({OtherText(2430), OtherText(2431)});
    combos_[ScanCombo::PriorityMode].items = Rows(
        {OtherText(2430), pri + u'1', pri + u'2', pri + u'1' + QStringLiteral(" + ") + pri + u'2'});
    combos_[ScanCombo::LookBackA].items = Rows(Seconds(5));
    combos_[ScanCombo::LookBackB].items = Rows(Seconds(5));
    combos_[ScanCombo::DropoutDelay].items = Rows(Seconds(1));
    combos_[ScanCombo::DwellTime].items = Rows(Seconds(1));
    combos_[ScanCombo::DigitalGroupHold].items = Rows(HoldTimes(true));
    combos_[ScanCombo::DigitalPriorityHold].items = Rows(HoldTimes(true));
    combos_[ScanCombo::AnalogHold].items = Rows(HoldTimes(false));
}

// Leaves both boxes without a selection, so the caller has to choose the rows again. Values 0 and
// 1 are taken by the two fixed rows; the first channel, number 1, gets value 2.
void ScanSettingsForm::buildPriorityLists(const QList<MemberItem>& members) {
    QList<ComboItem> items{{OtherText(2430), 0}, {OtherText(10320), 1}};
    // A member's value is its channel position + 2.
    for (const MemberItem& m : members)
        items.push_back({m.name, m.number + 1});
    combos_[ScanCombo::Priority1].items = items;
    combos_[ScanCombo::Priority2].items = items;
    combos_[ScanCombo::Priority1].index = -1;
    combos_[ScanCombo::Priority2].index = -1;
}

void ScanSettingsForm::load(const Codeplug& cp, const ScanList& record,
                            const QList<MemberItem>& members) {
    copy_ = record;
    // Has to come before showSettings(), which looks up the stored priority channels in these
    // lists.
    buildPriorityLists(members);
    showSettings(cp);
}

// Also called when a name returns after being emptied, so it must work on a form already in use.
// The scan mode and priority mode rows are set first because the enable rule and the revert list
// read them.
void ScanSettingsForm::showSettings(const Codeplug& cp) {
    // The stored scan mode is shown (and stored again by the save).
    combos_[ScanCombo::Mode].index = RowOrFirst(combos_[ScanCombo::Mode], copy_.Scn_Mode);
    ScanSettingCombo& mode = combos_[ScanCombo::PriorityMode];
    mode.index = RowOrFirst(mode, copy_.Scn_PriorityCh);
    priorityModeChanged();

    for (const auto& [combo, value] :
         {std::pair{int(ScanCombo::Priority1), copy_.Scn_PriorityCH1},
          std::pair{int(ScanCombo::Priority2), copy_.Scn_PriorityCH2}}) {
        // A priority channel that is no member shows (and is saved) as "None".
        const ComboItem stored{GetScanPriorityChannelText(cp, value, QString()), value};
        combos_[combo].index = RowOfItem(combos_[combo].items, stored);
    }
    // initRevertList() only ever switches these two on, so they are switched off before it runs.
    combos_[ScanCombo::Priority1].enabled = false;
    combos_[ScanCombo::Priority2].enabled = false;
    initRevertList();
    // initRevertList() has just cleared the selection, so the option is selected anew from the
    // copy.
    chooseRevert(copy_.Scn_RevertCh);

    const auto show = [this](int combo, int row) {
        combos_[combo].index = RowOrFirst(combos_[combo], row);
    };
    // The subtracted 5 or 1 is the tenths value of the list's first row; store() adds it back.
    show(ScanCombo::LookBackA, copy_.Scn_LookBackTimeA - 5);
    show(ScanCombo::LookBackB, copy_.Scn_LookBackTimeB - 5);
    show(ScanCombo::DropoutDelay, copy_.Scn_DropoutDelay - 1);
    show(ScanCombo::DwellTime, copy_.Scn_DwellTime - 1);
    show(ScanCombo::DigitalGroupHold, copy_.ScanDigiGroupHold);
    show(ScanCombo::DigitalPriorityHold, copy_.ScanDigiPriHold);
    show(ScanCombo::AnalogHold, copy_.ScanAnaHold);
    applyEnableRule();
}

void ScanSettingsForm::initRevertList() {
    ScanSettingCombo& revert = combos_[ScanCombo::Revert];
    revert.items.clear();
    revert.index = -1;
    const int mode = combos_[ScanCombo::PriorityMode].index;
    if (mode < 0) return;
    const QStringList texts = RevertTexts();
    for (int option : AllowedRevertOptions(mode))
        revert.items.push_back({texts[option], option});
    if (mode == 1 || mode == 3) combos_[ScanCombo::Priority1].enabled = true;
    if (mode == 2 || mode == 3) combos_[ScanCombo::Priority2].enabled = true;
}

// Takes an option number, not a row: in mode 2, option 3 sits in row 2. If the option is not
// offered, the first row is used, and the copy takes over whatever is now shown.
void ScanSettingsForm::chooseRevert(int masterIndex) {
    ScanSettingCombo& revert = combos_[ScanCombo::Revert];
    revert.index = revert.items.isEmpty() ? -1 : 0;
    for (int i = 0; i < revert.items.size(); ++i)
        if (revert.items[i].value == masterIndex) revert.index = i;
    copy_.Scn_RevertCh = uint8_t(revert.index < 0 ? 0 : revert.items[revert.index].value);
}

// Going from mode 1 with option 6 to mode 2, which lacks it, selects option 0. That replaces the 6
// in the copy, so returning to mode 1 shows option 0.
void ScanSettingsForm::priorityModeChanged() {
    initRevertList();
    applyEnableRule();
    // The revert option stays when the new mode allows it; otherwise the first allowed one.
    chooseRevert(copy_.Scn_RevertCh);
}

void ScanSettingsForm::applyEnableRule() {
    // Only while the list scans with priority.
    if (combos_[ScanCombo::Mode].index != 1) return;
    for (int i = ScanCombo::PriorityMode; i < ScanCombo::Count; ++i)
        combos_[i].enabled = true;
    const int mode = combos_[ScanCombo::PriorityMode].index;
    // The loop above enabled both priority channel boxes along with the others; this narrows them
    // to the ones the mode uses.
    combos_[ScanCombo::Priority1].enabled = mode == 1 || mode == 3;
    combos_[ScanCombo::Priority2].enabled = mode == 2 || mode == 3;
}

// Remembers the chosen items instead of their rows, since adding or removing a member moves the
// rows. A chosen channel that is no longer a member falls back to the first row.
void ScanSettingsForm::setMembers(const QList<MemberItem>& members) {
    const auto chosen = [this](int combo) {
        const ScanSettingCombo& c = combos_[combo];
        return c.index >= 0 ? c.items[c.index] : ComboItem{QString(), -1};
    };
    const ComboItem first = chosen(ScanCombo::Priority1);
    const ComboItem second = chosen(ScanCombo::Priority2);
    buildPriorityLists(members);
    combos_[ScanCombo::Priority1].index = RowOfItem(combos_[ScanCombo::Priority1].items, first);
    combos_[ScanCombo::Priority2].index = RowOfItem(combos_[ScanCombo::Priority2].items, second);
}

void ScanSettingsForm::choose(int combo, int row) {
    if (combo < 0 || combo >= ScanCombo::Count) return;
    ScanSettingCombo& c = combos_[combo];
    // A disabled box ignores input just as a row outside its list does.
    if (row < 0 || row >= c.items.size() || !c.enabled) return;
    c.index = row;
    if (combo == ScanCombo::PriorityMode) priorityModeChanged();
    // Kept in the copy because the next priority mode change empties the revert list and restores
    // the option from there.
    if (combo == ScanCombo::Revert) copy_.Scn_RevertCh = uint8_t(c.items[row].value);
}

// Fixed lists are saved by row, the priority channels and revert option by item value, because
// their rows vary: in mode 2, option 7 is row 5 but is saved as 7. A box without a selection
// counts as 0.
void ScanSettingsForm::store(ScanList& record) const {
    const auto row = [this](int combo) { return std::max(combos_[combo].index, 0); };
    const auto value = [this](int combo) {
        const ScanSettingCombo& c = combos_[combo];
        return c.index >= 0 ? c.items[c.index].value : 0;
    };
    record.Scn_Mode = uint8_t(row(ScanCombo::Mode));
    record.Scn_PriorityCh = uint8_t(row(ScanCombo::PriorityMode));
    record.Scn_PriorityCH1 = int16_t(value(ScanCombo::Priority1));
    record.Scn_PriorityCH2 = int16_t(value(ScanCombo::Priority2));
    record.Scn_RevertCh = uint8_t(value(ScanCombo::Revert));
    record.Scn_LookBackTimeA = uint8_t(row(ScanCombo::LookBackA) + 5);
    record.Scn_LookBackTimeB = uint8_t(row(ScanCombo::LookBackB) + 5);
    record.Scn_DropoutDelay = uint8_t(row(ScanCombo::DropoutDelay) + 1);
    record.Scn_DwellTime = uint8_t(row(ScanCombo::DwellTime) + 1);
    record.ScanDigiGroupHold = uint8_t(row(ScanCombo::DigitalGroupHold));
    record.ScanDigiPriHold = uint8_t(row(ScanCombo::DigitalPriorityHold));
    record.ScanAnaHold = uint8_t(row(ScanCombo::AnalogHold));
}

} // namespace hrx
