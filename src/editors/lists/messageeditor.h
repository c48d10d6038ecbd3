#pragma once
// The short message editor without widgets: one of the 100 pre-set messages (view 12), a
// multi-line text of up to 100 bytes with its number, read flag and attribute, edited in a
// copy of the whole record so that every field the editor does not show survives. A message
// holding nothing but blanks and line breaks is saved out of use, its old text kept.
//
// The number, the read flag and the attribute of a message in use keep their stored values
// unless the user changes them; a message that comes into use takes the shown number and
// attribute and the read flag 0.

#include "editors/lists/listeditorframe.h"

#include "editors/frame/editorcontext.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <tuple>

namespace hrx {

inline constexpr int MessageView = ViewNumber(View::Messages);

class MessageEditor : public FramedEditor {
public:
    enum Box { Number = 0, Message = 1 };
    static constexpr int NumberChars = 8;
    static constexpr int MessageChars = 100;

    MessageEditor(Codeplug& cp, const EditorContext& context);

    void load();

    // Caption key 20891 + the view.
    QString title() const { return frame_.title(20891 + frame_.view()); }
    // The message's line breaks are CR LF.
    const QString& text(Box box) const { return texts_[box]; }
    // "0" and "1" (the read flag; the dialog keeps that list hidden) and the three attributes.
    static QStringList ReadItems();
    static QStringList AttributeItems();
    int readRow() const { return readRow_; }
    int attributeRow() const { return attributeRow_; }

    // A box changed. Line breaks of the message may come as LF or CR LF; the text comes back
    // held to its length in characters and bytes, with CR LF breaks.
    void editText(Box box, const QString& text);
    // The number box was left: its plain decimal value, or empty when it is no number.
    void leaveNumber();
    void chooseAttribute(int row);
    // The number box takes digits only (Enter moves on); in the message Enter starts a line.
    static KeyDecision FilterKey(Box box, int code);

    // Enter was typed in the message box with the caret then on `line` (0-based). From then
    // until the next load, each focus entry into a box puts the message's caret at column 0
    // of the line after it (caretLineOnFocus).
    void noteEnter(int line);
    std::optional<int> caretLineOnFocus() const;

    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<std::array<QString, 2>, int>;
    Shown shownValues() const { return {texts_, attributeRow_}; }

    RecordCopy<decltype(Codeplug::SMSData)> copy_;
    std::array<QString, 2> texts_;
    int readRow_ = 0;
    int attributeRow_ = 0;
    // What load showed, to tell the user's changes from the stored values.
    QString shownNumber_;
    int shownAttributeRow_ = 0;
    std::optional<int> caretLine_;
    ShownValues<Shown> shown_;
};

} // namespace hrx
