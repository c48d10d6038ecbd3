#pragma once
// The two tool-menu setters that switch one flag on every record in use of a list at once:
// the hide flag of the zones and the talker-alias flag of the channels (the VFOs included).
// Records not in use keep their flag.

#include "core/records/codeplug.h"

#include <QString>

namespace hrx {

enum class BulkFlag { ZoneHide, ChannelTalkerAlias };

// `hide` := on for every zone in use.
void SetAllZonesHidden(Codeplug& cp, bool on);
// `SctTxTalkAliasEn` := on for every channel record in use, VFO A and B included.
void SetAllChannelsTalkerAlias(Codeplug& cp, bool on);

// The dialog of one setter: its fixed English texts and what OK does. "All UNChecked" is
// chosen when it opens; closing it without OK changes nothing.
class BulkFlagSetter {
public:
    explicit BulkFlagSetter(BulkFlag flag) : flag_(flag) {}

    QString title() const;
    QString frameCaption() const;
    static QString checkedCaption() { return QStringLiteral("All Checked"); }
    static QString uncheckedCaption() { return QStringLiteral("All UNChecked"); }
    static QString okCaption() { return QStringLiteral("&Ok"); }

    bool allChecked() const { return allChecked_; }
    void setAllChecked(bool on) { allChecked_ = on; }
    // OK: the chosen value into every record in use.
    void apply(Codeplug& cp) const;

private:
    BulkFlag flag_;
    bool allChecked_ = false;
};

} // namespace hrx
