#pragma once
// The NXDN status-message editor without widgets (Frm_X_StateMsg): one of the 50 status
// messages (view 11), a name and three lists (status number, transmit forbid, beep). Nothing
// is tested; every save puts the message in use, but Previous and Next on a message left as
// it was shown move on without a save. A stored value a list has no entry for is kept unless
// the user chooses an entry.

#include "editors/digital/digitalboxes.h"

#include "editors/frame/editorcontext.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int NxdnStatusView = ViewNumber(View::NxdnStatus);

class NxdnStatusEditor : public FramedEditor {
public:
    enum List { StateNumber = 0, TxForbid = 1, Beep = 2 }; // Combo2(i)
    static constexpr int NameChars = 16;

    NxdnStatusEditor(Codeplug& cp, const EditorContext& context);

    void load();

    QString title() const { return frame_.title(21100); }
    static QString nameLabel();
    static QString listLabel(List list);
    static QStringList items(List list);

    const QString& name() const { return name_; }
    using FramedEditor::row;
    int row(List list) const { return choices_[list].row(); }

    // The name box changed: held to 16 characters and 16 bytes.
    void editName(const QString& text);
    void choose(List list, int row) { choices_[list].choose(row); }

    SaveResult save(SaveAction action);

private:
    auto shownValues() const {
        return std::tuple(name_, choices_[0].value(), choices_[1].value(), choices_[2].value());
    }

    RecordCopy<decltype(Codeplug::nxdnStatus)> copy_;
    QString name_;
    std::array<StoredChoice, 3> choices_;
    ShownValues<std::tuple<QString, int, int, int>> shown_;
};

} // namespace hrx
