#pragma once
// The radio-ID editor without widgets: one of the 250 radio IDs (view 1), its DMR ID, colour
// code and name, edited in a copy of the record. Saving an empty ID takes the entry out of
// use and keeps its fields; the name must be unique among the used radio IDs, the DMR ID
// need not be. The channels' radio-ID references follow the save.

#include "editors/lists/listeditorframe.h"

#include "editors/frame/editorcontext.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int RadioIdView = ViewNumber(View::RadioIds);
inline constexpr int32_t LargestDmrId = 16777215;

class RadioIdEditor : public FramedEditor {
public:
    enum Box { Id = 0, Name = 1 };
    static constexpr int IdChars = 8;
    static constexpr int NameChars = 17;

    RadioIdEditor(Codeplug& cp, const EditorContext& context);

    // Shows the record of the frame's row; runs again after Previous and Next.
    void load();

    QString title() const { return frame_.title(20100); }
    const QString& text(Box box) const { return texts_[box]; }
    // "0" to "15".
    static QStringList ColourCodeItems();
    int colourCode() const { return colourCode_; }
    // The views the last save's repair changed (the channels).
    ViewSet changedViews() const { return saved_.views(); }

    // A box changed; the text comes back held to its length.
    void editText(Box box, const QString& text);
    // The name box got the focus: an empty name shows the default name.
    void enterName();
    // The ID box was left: a whole number held to 1..16777215, anything else emptied.
    void leaveId();
    void chooseColourCode(int row);
    // The ID box takes digits only; the name box everything.
    static KeyDecision FilterKey(Box box, int code);

    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<std::array<QString, 2>, int>;
    Shown shownValues() const { return {texts_, colourCode_}; }

    Codeplug& cp_;
    RecordCopy<decltype(Codeplug::SelfCodeData)> copy_;
    std::array<QString, 2> texts_;
    int colourCode_ = 0;
    ListSaveState saved_;
    ShownValues<Shown> shown_;
};

} // namespace hrx
