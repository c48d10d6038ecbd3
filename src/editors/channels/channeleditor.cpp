// The channel editor's life cycle: the load sequence, the save with what follows it (OK,
// Previous, Next, Cancel) and the state the view reads.

#include "editors/channels/channeleditorimpl.h"

#include "editors/channels/channelscanlist.h"

#include "core/lists/lookups.h"
#include "core/lists/refrepair.h"
#include "core/records/defaultchannel.h"
#include "core/services/convert.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

// Sets only what stays the same for every channel: help topics, fixed captions, starting
// visibility and the timer. Texts and lists wait for load(), which needs the context. The
// codeplug, the edit copy and the scan work are held by reference, so they have to outlive the
// editor.
ChannelEditor::Impl::Impl(ChannelEditor* owner, Codeplug& codeplug, ChannelData& editCopy,
                          ChannelScanWork& scanList)
    : q(owner), cp(codeplug), edit(editCopy), scanWork(scanList) {
    // These two slots have no control; they stay in the array so that the combos after them keep
    // their numbers.
    combos[ChannelCombo::Missing41].exists = combos[ChannelCombo::Missing43].exists = false;
    combos[ChannelCombo::Missing41].visible = combos[ChannelCombo::Missing43].visible = false;
    for (const int i : {ChannelCombo::Contact, ChannelCombo::ScanList, ChannelCombo::RoamZone,
                        ChannelCombo::NxdnContact})
        combos[i].visible = false;
    for (const int i :
         {ChannelCheck::SimplexTdma, ChannelCheck::Spare5, ChannelCheck::TalkAliasSend})
        checks[i].visible = false;
    for (int i = 0; i < ComboCount; ++i)
        combos[i].helpKey = ComboHelpKey(i);
    for (int i = 0; i < CheckCount; ++i)
        checks[i].helpKey = CheckHelpKey(i);
    for (auto& c : tones)
        c.visible = false;
    // The receive pair shares the decode topic and the transmit pair the encode topic, whichever
    // tone type is shown.
    tones[ChannelTone::RxCtcss].helpKey = tones[ChannelTone::RxDcs].helpKey = u"CTCSS/DCSDecode"_s;
    tones[ChannelTone::TxCtcss].helpKey = tones[ChannelTone::TxDcs].helpKey = u"CTCSS/DCSEncode"_s;
    frequencies[ChannelFrequency::Rx].helpKey = u"ReceiveFrequency"_s;
    frequencies[ChannelFrequency::Tx].helpKey = u"TransmitFrequency"_s;
    frequencies[ChannelFrequency::Correction].helpKey = u"CorrectFrequency(Hz)"_s;
    userTone.helpKey = u"CustomCTCSS"_s;
    nameBox.helpKey = u"ChannelName"_s;
    prev.caption = u"&Previous"_s;
    next.caption = u"&Next"_s;
    // Single shot, so one press leads to one save; pressing again within the delay restarts the
    // timer and does not queue a second save.
    timer.setSingleShot(true);
    timer.setInterval(SaveDelayMs);
}

// ---------------------------------------------------------------------------------------
// Load sequence

void ChannelEditor::Impl::load() {
    loading = true;
    defaultMode = ctx.defaultChannelMode;
    nxdnVisible = ctx.nxdn;
    loadCaptions();
    fillLists();
    // Has to follow fillLists(), which clears the indexes, and come before the enable states
    // below, which read them.
    showData();
    // The default channel is a single record without neighbours, so it has no Previous or Next.
    prev.visible = next.visible = !defaultMode;
    const NavigationState nav = NavigationFor(curRow(), LastRow);
    prev.enabled = nav.previousEnabled;
    next.enabled = nav.nextEnabled;
    for (int i = 21; i <= 24; ++i)
        combos[i].visible = extFlag(8);
    checks[ChannelCheck::TdmaAdaptive].visible = true;
    // Starting states of the encryption lists; the multi-key and random-key lists are left
    // to the enable rules below.
    const bool digital = combos[ChannelCombo::Type].index != 0;
    const bool keys = digiEmgKind() != 0;
    // On a digital channel exactly one of these two lists is enabled. With keys in use, the kind
    // then picks the key list: index 0 enables the AES list, any other index the ARC4 list. On an
    // analog channel, type index 0, all four are off.
    combos[ChannelCombo::Encryption].enabled = digital && !keys;
    combos[ChannelCombo::EncryptionKind].enabled = digital && keys;
    combos[ChannelCombo::AesKey].enabled =
        digital && keys && combos[ChannelCombo::EncryptionKind].index == 0;
    combos[ChannelCombo::Arc4Key].enabled =
        digital && keys && combos[ChannelCombo::EncryptionKind].index != 0;
    loading = false;
    combos[ChannelCombo::FiveToneBot].enabled = combos[ChannelCombo::FiveToneEot].enabled =
        combos[ChannelCombo::Signalling].index == 3;
    setEnables(e().Type);
    // Taken last, so that changes made by the load itself do not count as the user's edits.
    shown.keep(shownNow());
}

// ---------------------------------------------------------------------------------------
// Save

bool ChannelEditor::Impl::save() {
    // The default channel has no row in the codeplug, so there is no name test and no reference
    // repair. If SaveDefaultChannel() fails the user is told, but the new default stays in memory
    // and the editor still finishes.
    if (defaultMode) {
        ChannelData& ch = e();
        ch.Name.set(CutNull(nameBox.text) + QChar(u'\0'));
        resolveCallId();
        DefaultChannel() = ch;
        if (!SaveDefaultChannel()) Report(T(99018));
        emit q->finished(true);
        return true;
    }
    const int n0 = row();
    // store() runs only when there is something to save. A refusal returns here, before the editor
    // closes or moves, so the user stays on the same row with the typed values.
    if (!shown.skipsSave(action, shownNow()) && !store()) return false;
    if (action == SaveAction::Close) {
        emit q->finished(true);
        return true;
    }
    // Uses the row number taken before the move, since the saved row is the one to redraw.
    if (hooks.redrawRow) hooks.redrawRow(view(), n0);
    current = RowAfterSave(n0, action);
    load();
    return true;
}

// Writes the edit copy to its record, or frees the record when the name is empty. It returns
// false, with a message and nothing written, when the uniqueness test fails.
bool ChannelEditor::Impl::store() {
    ChannelData& ch = e();
    const int n0 = row();
    const int index = n0 - 1;
    // Read before the record is written, because the reference repair below is given the old
    // state.
    const int oldValid = cp.ChannelData[index].Valid;
    const QString name = CutNull(nameBox.text);
    if (!name.isEmpty()) {
        // Two rules: normally the name alone has to be unique; where equal names are allowed, the
        // name is tested together with the channel's data.
        if (!ctx.sameNamesAllowed) {
            if (!IsNameUnique(cp, index, view(), name)) {
                Report(T(99000));
                return false;
            }
        } else if (!IsChannelUnique(cp, index, name, ch)) {
            Report(T(99013));
            return false;
        }
        // After the tests, so a refused save does not touch the contact, and before the copy into
        // the codeplug, so the record gets the resolved one.
        resolveCallId();
        ch.Name.set(name + QChar(u'\0'));
        ch.Valid = 1;
        cp.ChannelData[index] = ch;
    } else if (index < ChannelCount) {
        // Only Valid is cleared and the edits are dropped. Records from index ChannelCount on are
        // not freed by an empty name.
        cp.ChannelData[index].Valid = 0;
    }
    const ViewSet views = UpdateChannelRefs(cp, n0, oldValid);
    if (hooks.redrawViews && !views.empty()) hooks.redrawViews(views);
    return true;
}

// A caption that names no used contact keeps the channel's contact, and the user is told.
void ChannelEditor::Impl::resolveCallId() {
    // An empty caption also leaves Call_ID as it is, but without a message.
    if (const auto found = resolveContact(contact, false))
        e().Call_ID = *found;
    else if (!CutNull(contact.caption).isEmpty())
        Report(T(99016) + u' ' + contact.caption);
}

// ---------------------------------------------------------------------------------------
// Public face

ChannelEditor::ChannelEditor(Codeplug& cp, ChannelData& edit, ChannelScanWork& scanWork,
                             QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(this, cp, edit, scanWork)) {
    // The result is not needed here: changed() goes out after a refusal too, so the view reads the
    // state back either way.
    connect(&d->timer, &QTimer::timeout, this, [this] {
        runSave();
        emit changed();
    });
}

// Defined here, where Impl is a complete type, as the owning pointer needs for deleting it.
ChannelEditor::~ChannelEditor() = default;

void ChannelEditor::setHooks(ChannelEditorHooks hooks) {
    // Each hook is tested before it is called, so any of them may be left empty.
    d->hooks = std::move(hooks);
}

void ChannelEditor::open(const EditorContext& context) {
    // The context has to be in place before load(), which reads the mode, the bands and the NXDN
    // flag from it.
    d->ctx = context;
    d->current = context.row;
    d->load();
    emit changed();
}

const EditorCombo& ChannelEditor::combo(int index) const {
    // An index out of range reads the nearest slot; the check, tone, text box and frame getters do
    // the same.
    return d->combos[std::clamp(index, 0, ComboCount - 1)];
}
const EditorCombo& ChannelEditor::toneCombo(int index) const {
    return d->tones[std::clamp(index, 0, ToneComboCount - 1)];
}
const EditorCombo& ChannelEditor::fullList(FullList list) const {
    return d->full[list];
}
const EditorCheck& ChannelEditor::check(int index) const {
    return d->checks[std::clamp(index, 0, CheckCount - 1)];
}
const EditorText& ChannelEditor::frequencyBox(int index) const {
    return d->frequencies[std::clamp(index, 0, 2)];
}
const EditorText& ChannelEditor::userToneBox() const {
    return d->userTone;
}
const EditorText& ChannelEditor::nameBox() const {
    return d->nameBox;
}
const EditorButton& ChannelEditor::contactButton() const {
    return d->contact;
}
const EditorButton& ChannelEditor::nxdnContactButton() const {
    return d->nxdn;
}
const EditorButton& ChannelEditor::previousButton() const {
    return d->prev;
}
const EditorButton& ChannelEditor::nextButton() const {
    return d->next;
}
QString ChannelEditor::contactLabel() const {
    return d->contactLabel;
}
QString ChannelEditor::nxdnContactLabel() const {
    return d->nxdnLabel;
}
QString ChannelEditor::windowTitle() const {
    return d->title;
}
QString ChannelEditor::okCaption() const {
    return d->ok;
}
QString ChannelEditor::cancelCaption() const {
    return d->cancel;
}
QString ChannelEditor::frameCaption(int index) const {
    return d->frames[std::clamp(index, 0, 3)];
}
bool ChannelEditor::settingsEnabled() const {
    return d->frame1;
}
bool ChannelEditor::nxdnFrameVisible() const {
    return d->nxdnVisible;
}
bool ChannelEditor::nxdnFrameEnabled() const {
    return d->nxdnEnabled;
}
QStringList ChannelEditor::scanListNames() const {
    return d->list1;
}
bool ChannelEditor::focusTipsSuppressed() const {
    return d->suppressTips != 0;
}
bool ChannelEditor::savePending() const {
    return d->pending;
}
int ChannelEditor::row() const {
    // Rows count from 1, so 0 stands for the default channel.
    return d->defaultMode ? 0 : d->row();
}
const ChannelData& ChannelEditor::edit() const {
    return d->e();
}

// ---------------------------------------------------------------------------------------
// OK, Previous, Next and Cancel: the save runs after a short delay

void ChannelEditor::Impl::scheduleSave(SaveAction then) {
    // The latest press wins: Next followed by OK within the delay saves once and closes.
    action = then;
    pending = true;
    timer.start();
}

void ChannelEditor::pressOk() {
    d->e().Power = int16_t(d->combos[ChannelCombo::Power].index);
    d->scheduleSave(SaveAction::Close);
}

void ChannelEditor::pressPrevious() {
    // Both flags are tested, because in default mode load() hides the button but still sets its
    // enabled state from the row.
    if (!d->prev.enabled || !d->prev.visible) return;
    d->scheduleSave(SaveAction::Previous);
}

void ChannelEditor::pressNext() {
    if (!d->next.enabled || !d->next.visible) return;
    d->scheduleSave(SaveAction::Next);
}

void ChannelEditor::pressCancel() {
    // A save that was scheduled but has not run yet is dropped along with the edits.
    d->timer.stop();
    d->pending = false;
    emit finished(false);
}

// Runs the scheduled save, from the timer or at once when called directly. False means either that
// nothing was pending or that the save was refused.
bool ChannelEditor::runSave() {
    d->timer.stop();
    if (!d->pending) return false;
    // Cleared before the save, which emits finished(): a receiver that calls back in then finds
    // nothing pending and cannot save twice.
    d->pending = false;
    return d->save();
}

} // namespace hrx
