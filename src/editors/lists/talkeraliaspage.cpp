/*
 * Shows the talker-alias record as four list positions and a name, and writes all of them back on
 * OK. The index 0 to 3 ties the parts together: the entry lists, the stored values in load and the
 * fields in ok must keep the same order. load has to run before choose, since a position is
 * checked against the loaded entries and falls to 0 while a list is empty.
 */
#include "editors/lists/talkeraliaspage.h"

#include "editors/lists/listeditorframe.h"

#include "core/services/language.h"

namespace hrx {

namespace {

// A stored position shows the list's first entry when it lies outside the list.
int Listed(int value, const QStringList& list) {
    return value >= 0 && value < list.size() ? value : 0;
}

} // namespace

void TalkerAliasPage::load() {
    entries_ = {OtherTexts({39006, 39007}), OtherTexts({30750, 30751}),
                OtherTexts({30752, 30753, 30754}), OtherTexts({30755, 30756, 30757})};
    const Talk_Alias& a = cp_.Talk_Alias;
    const int stored[ListCount] = {a.SctTxTalkAliasEn, a.SctTxTalkAliasKind, a.SctRxTalkAliasDis,
                                   a.SctTalkAliasForm};
    for (int i = 0; i < ListCount; ++i)
        choices_[i] = Listed(stored[i], entries_[i]);
    name_ = a.ExTxTalkAliasName.text();
}

QString TalkerAliasPage::title() {
    return GetLanguageText("OTHER", 30700);
}

QString TalkerAliasPage::listCaption(int list) {
    return GetLanguageText("OTHER", 30720 + list);
}

QString TalkerAliasPage::nameCaption() {
    return GetLanguageText("OTHER", 30710);
}

void TalkerAliasPage::choose(int list, int position) {
    choices_[list] = Listed(position, entries_[list]);
}

void TalkerAliasPage::editName(const QString& text) {
    name_ = LimitBoxText(text, NameLength, NameLength);
}

void TalkerAliasPage::ok() {
    Talk_Alias& a = cp_.Talk_Alias;
    // The casts lose nothing, as Listed holds each choice to 0..2 at most. A stored 5 that was
    // shown as the first entry is written as 0, even if the user did not touch the list.
    a.SctTxTalkAliasEn = uint8_t(choices_[0]);
    a.SctTxTalkAliasKind = uint8_t(choices_[1]);
    a.SctRxTalkAliasDis = uint8_t(choices_[2]);
    a.SctTalkAliasForm = uint8_t(choices_[3]);
    // Padded with blanks, without a NUL.
    a.ExTxTalkAliasName.set(CutNull(name_));
}

} // namespace hrx
