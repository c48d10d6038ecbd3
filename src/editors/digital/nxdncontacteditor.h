#pragma once
// The NXDN contact editor without widgets (Frm_X_PrivateContact): one entry of the NXDN
// contact list (view 22, 1000 entries) or of the NXDN received contacts (view 24, 66,000
// entries in pages of 20,000 rows), in a copy of its record.
//
// The NXDN ID must be unique: in the contact list among the entries of the same call type, in
// the received list among all entries (compared as text); a duplicate is refused with a
// message. Names may repeat. An entry whose ID box holds no number above 0 is not stored, and
// the move or close goes on. The call type decides the boxes: an all call (2) has the ID
// 65535, private calls (0) no ring and no city, call sign, province or country.

#include "editors/digital/digitalboxes.h"

#include "editors/frame/editorcontext.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

namespace hrx {

inline constexpr int NxdnContactView = ViewNumber(View::NxdnContacts);
inline constexpr int NxdnRxContactView = ViewNumber(View::NxdnRxContacts);

class NxdnContactEditor {
public:
    // Text1(i): 0 the ID, 1 the name, 2 city, 3 call sign, 4 province, 5 country, 6 remarks.
    enum Box { Id = 0, Name, City, CallSign, Province, Country, Remarks };
    static constexpr int Boxes = 7;
    enum List { TxForbid = 0, CallType = 1, Ring = 2 }; // Combo1(i)
    static constexpr int IdChars = 5;
    static constexpr int TextChars = 16;
    static constexpr int32_t LowestId = 1;
    static constexpr int32_t HighestId = 65519;
    static constexpr int32_t AllCallId = 65535;
    // Previous and Next stay within the first 1000 rows, in the received list too.
    static constexpr int LastRow = 1000;

    // The received list is edited when the context's view is 24.
    NxdnContactEditor(Codeplug& cp, const EditorContext& context);

    void load();

    int row() const { return frame_.row(); }
    int index() const { return index_; }
    bool receivedList() const { return received_; }
    QString title() const;
    NavigationState navigation() const { return frame_.navigation(); }
    static QString boxLabel(Box box);
    static QString listLabel(List list);
    static QStringList items(List list);
    // City, call sign, province and country are shown by the extended-function switches 0-3.
    bool boxShown(Box box) const;

    const QString& text(Box box) const { return texts_[box]; }
    bool boxEnabled(Box box) const;
    int chosen(List list) const { return rows_[list]; }
    bool ringEnabled() const { return rows_[CallType] == 1; }

    void editText(Box box, const QString& text);
    void leaveBox(Box box);
    void choose(List list, int row);
    static KeyDecision FilterKey(Box box, int code);

    SaveResult save(SaveAction action);

private:
    using Shown = std::tuple<std::array<QString, Boxes>, std::array<int, 3>>;
    Shown shownValues() const { return {texts_, rows_}; }
    // The frame's step after a save, then the new entry shown when it moved.
    SaveResult finishSave(SaveAction action);
    PrivateContacts& stored();
    void applyCallType(bool fromUser);
    bool duplicate(const QString& idText) const;

    Codeplug& cp_;
    bool received_;
    int page_;
    std::array<uint8_t, 100> flags_;
    RecordFrame frame_;
    int index_ = 0;
    PrivateContacts copy_{};
    std::array<QString, Boxes> texts_;
    std::array<int, 3> rows_{};
    ShownValues<Shown> shown_;
};

} // namespace hrx
