#pragma once
// The auto-repeater offset editor (view 18) without widgets: one of the 250 transmit offsets
// that the UHF and VHF auto-repeater settings choose from. The typed value is tested only by
// the save, which never refuses: values too small to be an offset become 0, values above
// 90 MHz become 90 MHz, each with its message.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>

namespace hrx {

inline constexpr int AutoRepeaterView = ViewNumber(View::RepeaterOffsets);

// The offset a typed text stores, in MHz, with the message key that goes with it (0 none).
struct OffsetValue {
    double mhz = 0;
    int messageKey = 0;
};
OffsetValue CheckOffsetText(const QString& text);

class AutoRepeaterEditor : public FramedEditor {
public:
    AutoRepeaterEditor(Codeplug& cp, const EditorContext& context);

    // Shows the entry of the current row.
    void load();

    QString title() const { return frame_.title(21800); }
    QString caption() const; // Label1(0)
    static constexpr int OffsetLength = 8;
    const QString& offset() const { return offset_; }

    void editOffset(const QString& text) { offset_ = text.left(OffsetLength); }
    // OK, Previous and Next: stores the checked value, repairs the auto-repeater choices,
    // then closes or moves.
    SaveResult save(SaveAction action);

private:
    Codeplug& cp_;
    QString offset_;
    ShownValues<QString> shown_;
};

} // namespace hrx
