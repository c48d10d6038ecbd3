// The channel editor's pickers: the digital and NXDN contacts and the scan-list dialog.

#include "editors/channels/channeleditorimpl.h"

#include "editors/channels/channelscanlist.h"

#include "core/lists/lookups.h"
#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

// The contact a button names: its caption is the contact's name, its tool tip the ID, a
// blank and the call-type text. Nothing when no used contact matches.
std::optional<int> ChannelEditor::Impl::resolveContact(const EditorButton& button,
                                                       bool nxdnList) const {
    int32_t id = 0;
    QString rest;
    SplitContactText(button.toolTip, id, rest);
    const int callType = GetCallTypeFromText(rest);
    const int found = nxdnList ? FindNxdnContactByName(cp, button.caption, -1, false, id, callType)
                               : FindContactByName(cp, button.caption, -1, false, id, callType);
    if (found < 0) return std::nullopt;
    return found;
}

// One contact picker over its button: the button's choice goes in; a pick renames the button
// and yields the contact it now names, if a used one matches.
std::optional<int>
ChannelEditor::Impl::pickInto(EditorButton& button,
                              const std::function<void(ContactSelection&)>& picker, bool nxdnList) {
    pickerUsed = true;
    if (e().Type == 1) suppressTips = 1;
    ContactSelection sel;
    sel.mode = 0;
    sel.caption = button.caption;
    SplitContactText(button.toolTip, sel.id, sel.callTypeText);
    if (picker) picker(sel);
    if (!sel.picked) return std::nullopt;
    button.caption = sel.caption;
    button.toolTip = IntText(sel.id) + u' ' + sel.callTypeText;
    return resolveContact(button, nxdnList);
}

void ChannelEditor::pickContact() {
    if (const auto found = d->pickInto(d->contact, d->hooks.pickContact, false))
        d->e().Call_ID = *found;
    emit changed();
}

void ChannelEditor::pickNxdnContact() {
    if (const auto found = d->pickInto(d->nxdn, d->hooks.pickNxdnContact, true))
        d->e().NxdnIdNum = int16_t(*found);
    emit changed();
}

void ChannelEditor::editScanLists() {
    ChannelScanWork& work = d->scanWork;
    work.dialogResult = false;
    if (d->hooks.editScanLists) d->hooks.editScanLists(work);
    if (work.dialogResult) {
        work.count = std::clamp(work.count, 0, ChannelScanSlots);
        SaveChannelScanList(work, d->e().ScanList2);
        d->list1 = ChannelScanListNames(d->cp, work);
    }
    emit changed();
}

} // namespace hrx
