#pragma once
// The NXDN group-contact editor without widgets (Frm_X_GroupContact): one of the 250 NXDN
// group contacts, an ID 1..65519, a name and three lists (transmit forbid, ring, LED). No
// view lists the group contacts and no command opens this editor; it is kept ready for one.
// An entry whose ID box holds no number above 0 is not stored. An entry not in use shows the
// lists as the entry shown before it left them.

#include "editors/digital/digitalboxes.h"

#include "editors/frame/editorcontext.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

class NxdnGroupContactEditor : public FramedEditor {
public:
    enum Box { Id = 0, Name = 1 };                 // Text1(i)
    enum List { TxForbid = 0, Ring = 1, Led = 2 }; // Combo1(i)
    static constexpr int IdChars = 5;
    static constexpr int NameChars = 16;

    NxdnGroupContactEditor(Codeplug& cp, const EditorContext& context);

    void load();

    QString title() const;
    static QString label(int index); // 0, 1 the boxes; 2, 3, 4 the lists
    static QStringList items(List list);

    const QString& text(Box box) const { return texts_[box]; }
    int chosen(List list) const { return rows_[list]; }

    void editText(Box box, const QString& text);
    void leaveId();
    void choose(List list, int row);
    static KeyDecision FilterKey(Box box, int code);

    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<std::array<QString, 2>, std::array<int, 3>>;
    Shown shownValues() const { return {texts_, rows_}; }

    Codeplug& cp_;
    RecordCopy<decltype(Codeplug::GroupContact)> copy_;
    std::array<QString, 2> texts_;
    std::array<int, 3> rows_{};
    ShownValues<Shown> shown_;
};

} // namespace hrx
