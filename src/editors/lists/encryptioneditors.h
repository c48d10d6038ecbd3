#pragma once
// The editors of the encryption material, without widgets: the AES keys (view 16, 255 keys of
// up to 64 hexadecimal digits with a key ID), the ARC4 keys (view 8, 255 keys of up to 10
// digits with a key ID) and the encryption codes (view 20, 32 pairs of four-digit codes).
// Each works on a copy of one entry that the save writes back whole; none repairs references.
//
// A key is shown only when it was typed in an editor (the entry's show flag); keys read from
// the radio open with an empty box. The box is masked until the user asks to see the key. An
// empty box, or one left as it was shown, keeps the stored key as it is: browsing with
// Previous and Next never changes a key the user did not type. A shorter key is filled on
// the left with "0" to the key's full width.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int AesKeyView = ViewNumber(View::Keys256);
inline constexpr int Arc4KeyView = ViewNumber(View::Arc4Keys);
inline constexpr int EncryptionCodeView = ViewNumber(View::EncryptionCodes);

// The key-ID list of the key editors: the none text, then "1" to "255"; position = key ID.
QStringList KeyIdEntries();

// The key box: what it showed when the entry was loaded and what it holds now.
class KeyBox {
public:
    explicit KeyBox(int digits) : digits_(digits) {}
    int digits() const { return digits_; }
    // Shows the stored key (blanks around it removed) when it may be shown, else nothing.
    void show(const QString& stored, bool visible);
    const QString& text() const { return text_; }
    // Takes the typed text: hexadecimal digits only, upper case, at most digits().
    void edit(const QString& text);
    // True when the save has a new key to store: the box is not empty and differs from what
    // it showed.
    bool changed() const;
    // The new key filled on the left with "0" to digits().
    QString filled() const;
    // The user's "show the key" choice; the box starts masked on every entry.
    bool revealed = false;

private:
    int digits_;
    QString shown_;
    QString text_;
};

// What the AES and ARC4 key editors share: the copy of one entry of `List`, its key box and
// key ID, and the values shown at the entry's load, which tell whether Previous or Next saves.
template <class List> class KeyEntryEditor : public FramedEditor {
public:
    int keyId() const { return copy_.record().key_id; }

    KeyBox& key() { return key_; }
    const KeyBox& key() const { return key_; }

protected:
    KeyEntryEditor(const RecordFrame& frame, List& list, int digits)
        : FramedEditor(frame), copy_(list), key_(digits) {}

    using Shown = std::tuple<QString, int>;
    Shown shownValues() const { return {key_.text(), keyId()}; }

    RecordCopy<List> copy_;
    KeyBox key_;
    ShownValues<Shown> shown_;
};

class AesKeyEditor : public KeyEntryEditor<decltype(Codeplug::EMG_Code32s)> {
public:
    static constexpr int KeyDigits = 64;

    AesKeyEditor(Codeplug& cp, const EditorContext& context);
    // Takes the copy of the current entry and shows it; the key-ID selection is set without
    // the key-ID check.
    void load();

    QString title() const { return frame_.title(21600); }
    // Label1(0) and Label1(1), and the note beside the key box.
    static QString caption(int label);
    static QString paddingNote();

    // The user picks position `keyId` of the key-ID list. An ID that another entry holds is
    // refused with message 21700 and the list goes back to its first entry; the entry's own
    // ID, and none, are always taken. Returns the position now selected.
    int pickKeyId(int keyId);

    // OK, Previous and Next: no validation; the copy is written back and the frame moves.
    SaveResult save(SaveAction action);

private:
    Codeplug& cp_;
};

class Arc4KeyEditor : public KeyEntryEditor<decltype(Codeplug::ARC4s)> {
public:
    static constexpr int KeyDigits = 10;

    Arc4KeyEditor(Codeplug& cp, const EditorContext& context);
    void load();

    QString title() const { return frame_.title(12008); }
    static QString caption(int label) { return AesKeyEditor::caption(label); }
    static QString paddingNote();

    // Any key ID is taken: several ARC4 keys may share one.
    void pickKeyId(int keyId);

    SaveResult save(SaveAction action);
};

class EncryptionCodeEditor : public FramedEditor {
public:
    static constexpr int CodeDigits = 4;

    EncryptionCodeEditor(Codeplug& cp, const EditorContext& context);
    void load();

    QString title() const { return frame_.title(21600); }
    static QString caption(int box);

    // Box 0 edits the normal code, box 1 the enhanced code.
    const QString& code(int box) const { return boxes_[box]; }
    void editCode(int box, const QString& text);
    // Box 0 selects its text on entry; box 1 is emptied, so that the second code is typed
    // anew or left as stored.
    void enterBox(int box);
    // Box 0, typed into, is limited to 1..FFFF (empty: 0000) and stored; box 1 stores a typed
    // code and keeps the stored one when left empty.
    void leaveBox(int box);

    // Both boxes as if left, then the copy is written back.
    SaveResult save(SaveAction action);

private:
    using Shown = std::array<QString, 2>;
    Shown shownValues() const { return {boxes_[0], boxes_[1]}; }

    RecordCopy<decltype(Codeplug::EMG_Codes)> copy_;
    QString boxes_[2];
    bool firstEdited_ = false; // box 0 was typed into since it was last left
    ShownValues<Shown> shown_;
};

// The first code's box on leaving: the hexadecimal value limited to 1..65535 as four digits;
// "0000" for an empty text.
QString CheckEncryptCode(const QString& text);

} // namespace hrx
