#pragma once
// The channel scan-list dialog without widgets: the scan lists one channel belongs to (up
// to eight, in their order) beside the other scan lists in use. It edits the channel
// editor's work list: OK writes the members back into it and sets its dialog result;
// Cancel (dropping the editor) leaves it as it was.

#include "editors/channels/channelscanlist.h"

#include "editors/frame/membereditor.h"

#include "core/records/codeplug.h"

#include <QList>
#include <QString>

namespace hrx {

class ChannelScanListEditor {
public:
    // `rowText` is the channel editor's row text of its record ("12", "VFO A").
    ChannelScanListEditor(const Codeplug& cp, ChannelScanWork& work, const QString& rowText);

    QString title() const;
    const MemberEditor& lists() const { return lists_; }
    // The lists' first column: the list number as "000".
    static QString ItemText(const MemberItem& item);

    void select(MemberEditor::Side side, const QList<int>& rows, int current);
    void in() { lists_.in(); }
    void out() { lists_.out(); }
    void order(int button) { lists_.order(button); }
    // OK: the members in the order shown become the work list.
    void accept();

private:
    ChannelScanWork& work_;
    QString rowText_;
    MemberEditor lists_;
};

} // namespace hrx
