#pragma once
// The communication-unit editor without widgets: one of the 128 units (view 4), its call code
// of up to 14 digits and its name, edited in a copy of the record. The code must be unique
// among the used units (compared as text, so 0123 and 123 differ) and so must the name, which
// has no default. Saving an empty code takes the unit out of use and keeps its fields.

#include "editors/lists/listeditorframe.h"

#include "editors/frame/editorcontext.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>

#include <array>

namespace hrx {

inline constexpr int UnitView = ViewNumber(View::Units);

class UnitEditor : public FramedEditor {
public:
    enum Box { Code = 0, Name = 1 };
    static constexpr int CodeChars = 14;
    static constexpr int NameChars = 15;

    UnitEditor(Codeplug& cp, const EditorContext& context);

    void load();

    QString title() const { return frame_.title(20400); }
    const QString& text(Box box) const { return texts_[box]; }

    // A box changed; the text comes back held to its length (no byte cut).
    void editText(Box box, const QString& text);
    // The code box was left: a code that is not all digits is emptied.
    void leaveCode();
    static KeyDecision FilterKey(Box box, int code);

    SaveResult save(SaveAction action);

private:
    Codeplug& cp_;
    RecordCopy<decltype(Codeplug::CommunicationUnit)> copy_;
    std::array<QString, 2> texts_;
    ShownValues<std::array<QString, 2>> shown_;
};

} // namespace hrx
