/*
 * Lets the user choose and order the scan lists of one channel. The constructor splits the
 * codeplug's scan lists into members and available ones, the moves in between change only the
 * MemberEditor, and accept copies the members back into the work list. The work list is held by
 * reference, so it must outlive this object.
 */
#include "editors/channels/channelscanlisteditor.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

#include <algorithm>

namespace hrx {

namespace {

// The limit equals the number of slots, so a full member list still fits the work list.
constexpr MemberRules ScanSlotRules{.limit = ChannelScanSlots,
                                    .noAvailableKey = 99130,
                                    .noMemberKey = 99130,
                                    .noOrderKey = 99131,
                                    .inMovesCurrentOnly = true};

// A list a channel may belong to: in use and named (a list without a name would be dropped
// again the next time the channel is shown).
bool Offered(const Codeplug& cp, int index) {
    const ScanList& s = cp.ScanList[index];
    return s.Valid > 0 && !s.Name.isEmpty();
}

} // namespace

ChannelScanListEditor::ChannelScanListEditor(const Codeplug& cp, ChannelScanWork& work,
                                             const QString& rowText)
    : work_(work), rowText_(rowText), lists_(ScanSlotRules) {
    // Clears the result of an earlier OK, so that dropping the dialog now is not taken for a new
    // one.
    work_.dialogResult = false;
    QList<MemberItem> members;
    const int count = std::clamp(work_.count, 0, ChannelScanSlots);
    for (int k = 0; k < count; ++k) {
        const int index = work_.entries[k];
        // Entries are 0-based and item numbers 1-based, so entry 4 becomes number 5. Entries
        // outside the codeplug's list are left out.
        if (index >= 0 && index < cp.ScanList.size())
            members.push_back({index + 1, GetScanListName(cp, index)});
    }
    QList<MemberItem> available;
    for (int index = 0; index < cp.ScanList.size(); ++index) {
        // Compared by number rather than name, since two lists may share a name.
        const bool member = std::any_of(members.begin(), members.end(),
                                        [&](const MemberItem& m) { return m.number == index + 1; });
        if (Offered(cp, index) && !member)
            available.push_back({index + 1, GetScanListName(cp, index)});
    }
    lists_.fill(available, members);
}

QString ChannelScanListEditor::title() const {
    return GetLanguageText("OTHER", 31100) + QStringLiteral("---") + rowText_;
}

QString ChannelScanListEditor::ItemText(const MemberItem& item) {
    return QStringLiteral("%1").arg(item.number, 3, 10, QChar(u'0'));
}

void ChannelScanListEditor::select(MemberEditor::Side side, const QList<int>& rows, int current) {
    lists_.select(side, rows, current);
}

void ChannelScanListEditor::accept() {
    const QList<int> positions = lists_.positions();
    work_.count = std::min<int>(int(positions.size()), ChannelScanSlots);
    // Entries past the new count keep old values; SaveChannelScanList ignores them and writes 255
    // to those slots.
    for (int k = 0; k < work_.count; ++k)
        work_.entries[k] = int16_t(positions[k]);
    work_.dialogResult = true;
}

} // namespace hrx
