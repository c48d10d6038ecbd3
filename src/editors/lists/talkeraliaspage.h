#pragma once
// The talker-alias dialog without widgets: the radio-wide talker-alias record, whether and
// which alias the radio sends, the extended alias name, and how a received alias is shown.
// It shows the record when loaded and writes it on OK; nothing before.

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

class TalkerAliasPage {
public:
    static constexpr int ListCount = 4;
    static constexpr int NameLength = 27;

    explicit TalkerAliasPage(Codeplug& cp) : cp_(cp) {}
    // Fills the lists and shows the record.
    void load();

    static QString title();
    // The label of list i (Label1(i)) and of the name box (Label2).
    static QString listCaption(int list);
    static QString nameCaption();
    // The entries of list 0 (sending), 1 (kind), 2 (display of a received alias), 3 (its form).
    const QStringList& entries(int list) const { return entries_[list]; }
    int choice(int list) const { return choices_[list]; }
    void choose(int list, int position);

    const QString& name() const { return name_; }
    // The name box after a change: at most NameLength bytes of the system code page.
    void editName(const QString& text);

    // Writes every control into the record.
    void ok();

private:
    Codeplug& cp_;
    std::array<QStringList, ListCount> entries_;
    std::array<int, ListCount> choices_{};
    QString name_;
};

} // namespace hrx
