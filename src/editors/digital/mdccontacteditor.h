#pragma once
// The MDC1200 contact editor without widgets (Frm_X_Vrx_Contact): one of the 128 MDC contacts
// (view 14) in a copy of its record. The call type decides which ID box is open: 0 the
// individual ID (four hexadecimal digits, at most DEEE), 1 the group ID (three digits), 2
// neither. A save with both ID boxes empty takes the entry out of use, except for call type 2,
// which needs no ID: such an entry is stored in use. No name or ID needs to be unique.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int MdcContactView = ViewNumber(View::MdcContacts);

class MdcContactEditor : public FramedEditor {
public:
    enum Box { PrivateId = 0, GroupId = 1, Name = 2 }; // Text1(i)
    enum List { CallType = 0, Function = 1, Ack = 2 }; // ComboBox1(i)
    static constexpr int BoxChars[3] = {4, 3, 16};

    MdcContactEditor(Codeplug& cp, const EditorContext& context);

    void load();

    QString title() const { return frame_.title(12014); }
    static QString LabelText(int index); // Label1(0..5)

    const QString& text(Box box) const { return texts_[box]; }
    bool boxEnabled(Box box) const { return box == Name || enabled_[box]; }
    const QStringList& items(List list) const { return items_[list]; }
    int chosen(List list) const { return rows_[list]; }
    bool ackEnabled() const;

    void chooseCallType(int row);
    void chooseFunction(int row);
    void chooseAck(int row);
    // A box changed: IDs keep hexadecimal digits (upper case), every box its length.
    void editText(Box box, const QString& text);
    void leaveBox(Box box);

    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<std::array<QString, 3>, std::array<int, 3>>;
    Shown shownValues() const { return {texts_, rows_}; }
    void applyCallType();

    RecordCopy<decltype(Codeplug::Mdc_Contacts)> copy_;
    std::array<QString, 3> texts_;
    std::array<bool, 2> enabled_{};
    std::array<QStringList, 3> items_;
    std::array<int, 3> rows_{};
    ShownValues<Shown> shown_;
};

} // namespace hrx
