#pragma once
// The twelve scan settings of a scan list as the scan list editor's drop-downs hold them:
// their items, the chosen rows, the enabled states and the rules between them (the revert
// options a priority mode allows, the priority-channel lists built from the members).
//
// The form keeps its own copy of the settings block. A change of the priority mode or of
// the revert option reaches that copy at once; every other choice stays in its drop-down
// until store() writes them all into a record.

#include "core/records/codeplug.h"
#include "shell/fillers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

// The drop-downs by their place in the dialog (ComboBox1(0..11)).
namespace ScanCombo {
enum : int {
    Mode,
    PriorityMode,
    Priority1,
    Priority2,
    Revert,
    LookBackA,
    LookBackB,
    DropoutDelay,
    DwellTime,
    DigitalGroupHold,
    DigitalPriorityHold,
    AnalogHold,
    Count
};
} // namespace ScanCombo

struct ScanSettingCombo {
    // Text and value; the value is the row's meaning where it is not the row number (the
    // priority channels' channel values, the revert options' master index).
    QList<ComboItem> items;
    int index = -1; // the chosen row; -1 none
    bool enabled = true;

    QString text() const {
        return index >= 0 && index < items.size() ? items[index].text : QString();
    }
};

class ScanSettingsForm {
public:
    ScanSettingsForm();

    // The eight revert options in master order; `Scn_RevertCh` is an index into them.
    static QStringList RevertTexts();
    // The master indexes of the revert options priority mode 0-3 allows, in order.
    static QList<int> AllowedRevertOptions(int priorityMode);

    const ScanSettingCombo& combo(int i) const { return combos_[i]; }
    // The settings copy as the form holds it now.
    const ScanList& settings() const { return copy_; }

    // Takes the settings block of `record` as the copy and the members as the priority
    // channels, then shows the copy.
    void load(const Codeplug& cp, const ScanList& record, const QList<MemberItem>& members);
    // Shows the copy again (the name box came back from empty).
    void showSettings(const Codeplug& cp);
    // The members changed: the priority-channel lists are built again and keep their choice
    // when that channel is still a member, else "None".
    void setMembers(const QList<MemberItem>& members);
    // The user chose a row.
    void choose(int combo, int row);
    // The chosen rows into the settings block of `record`.
    void store(ScanList& record) const;

private:
    void buildPriorityLists(const QList<MemberItem>& members);
    void priorityModeChanged();
    void initRevertList();
    void applyEnableRule();
    void chooseRevert(int masterIndex);

    std::array<ScanSettingCombo, ScanCombo::Count> combos_;
    ScanList copy_{};
};

} // namespace hrx
