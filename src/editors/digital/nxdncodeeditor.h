#pragma once
// The NXDN encryption-code editor without widgets (Frm_X_NxdnEMG_Code): one of the 32 entries
// of the NXDN encryption block (view 10), a code 0..32767 for the normal encryption and a key
// number 0..63 for the enhanced one. The entry is in use exactly when its code is above 0, and
// is always written back; the block's encryption type is never touched. A save with an empty
// code box is refused with a message.

#include "editors/digital/digitalboxes.h"

#include "editors/frame/editorcontext.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <tuple>

namespace hrx {

inline constexpr int NxdnCodeView = ViewNumber(View::NxdnCodes);

class NxdnCodeEditor : public FramedEditor {
public:
    static constexpr int CodeChars = 5;
    static constexpr int32_t HighestCode = 32767;
    static constexpr int Keys = 64;

    NxdnCodeEditor(Codeplug& cp, const EditorContext& context);

    void load();

    QString title() const { return frame_.title(21600); }
    static QString label(int index); // Label1(0), (1)
    static QStringList keyItems() { return NumberTexts(0, Keys - 1); }

    const QString& code() const { return code_; }
    int keyRow() const { return key_.row(); }

    void editCode(const QString& text);
    void leaveCode();
    // The up-down arrows: one up or down, stopping at 0 and 32767.
    void stepCode(int step);
    void chooseKey(int row) { key_.choose(row); }
    static KeyDecision FilterKey(int code) { return FilterIdKey(code); }

    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<QString, int>;
    Shown shownValues() const { return {code_, key_.value()}; }

    RecordCopy<decltype(NXDN_EMG_Codes::Codes)> copy_;
    QString code_;
    StoredChoice key_;
    ShownValues<Shown> shown_;
};

} // namespace hrx
