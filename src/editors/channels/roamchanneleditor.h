#pragma once
// The roaming channel editor without widgets: one of the 250 roaming channels (view 19),
// its receive and transmit frequency, colour code, time slot and name, edited in a copy of
// the record. A list of the duplex channels in use offers their frequencies, colour code
// and slot to copy. The save writes the copy, or refuses with a message and the box to
// focus; saving all three boxes empty takes the channel out of use. Previous and Next on an
// entry left as it was shown move on without a save.

#include "editors/frame/editorcontext.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "shell/fillers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <tuple>

namespace hrx {

inline constexpr int RoamChannelView = ViewNumber(View::RoamChannels);

class RoamChannelEditor : public FramedEditor {
public:
    enum Box { Receive = 0, Transmit = 1, Name = 2 };

    RoamChannelEditor(Codeplug& cp, const EditorContext& context);

    // Shows the record of the frame's row; runs again after Previous and Next.
    void load();

    // ---- What the dialog shows ----
    QString title() const { return frame_.title(21900); }
    const QString& text(Box box) const { return texts_[box]; }
    // "0" to "15" and the "any" text (row 16); the three slot texts.
    static QStringList ColourCodeItems();
    static QStringList SlotItems();
    int colourCode() const { return colourCode_; }
    int slot() const { return slot_; }
    // The duplex channels in use: "<name>|<number>", the value the channel's position.
    const QList<ComboItem>& copyChoices() const { return copyChoices_; }
    int copyChosen() const { return copyChosen_; }
    // The box a refused save put the focus in.
    std::optional<Box> focus() const { return focus_; }

    // ---- User input ----
    // A box changed; the name comes back cut to 16 bytes.
    void editText(Box box, const QString& text);
    void chooseColourCode(int row);
    void chooseSlot(int row);
    // A row of the copy list: its channel's frequencies, colour code and slot into the
    // boxes (not the name).
    void copyFrom(int row);
    // The key filter of the three boxes.
    static KeyDecision FilterKey(Box box, int code);

    SaveResult save(SaveAction action);

private:
    SaveResult refuse(int messageKey, std::optional<Box> focus);
    auto values() const { return std::tuple(texts_, colourCode_, slot_); }

    Codeplug& cp_;
    BandLimits bands_;
    RecordCopy<decltype(Codeplug::Wander_Channel)> copy_;
    std::array<QString, 3> texts_;
    int colourCode_ = 16;
    int slot_ = 2;
    QList<ComboItem> copyChoices_;
    int copyChosen_ = -1;
    std::optional<Box> focus_;
    ShownValues<std::tuple<std::array<QString, 3>, int, int>> shown_;
};

} // namespace hrx
