#pragma once
// The 5Tone special-call dialog without its widgets: it composes a data message, ANI or
// PTT-ID code and hands it to the 5Tone dialog's edit copy, for an entry of the encode list
// (target 0) or for the PTT-ID begin (1) or end (2) code box. It reads the own ID from the
// 5Tone dialog's box when it needs it. Nothing reaches the working codeplug but through the
// 5Tone dialog's OK.

#include <QString>
#include <QStringList>

namespace hrx {

class FiveToneEditor;

class FiveToneCallCode {
public:
    enum Kind { Data = 0, Ani = 1, PttId = 2 };
    enum Target { EncodeEntry = 0, BeginCode = 1, EndCode = 2 };
    static constexpr int SideIdMinLength = 5;
    static constexpr int DataLength = 16;

    // `currentRow` is the encode grid's current row (0 for none).
    FiveToneCallCode(FiveToneEditor& editor, int target, int currentRow);

    int target() const { return target_; }
    QStringList kindItems() const;
    static QStringList separatorItems();
    // The entry chooser, positions 0..99 for entries 1..100 (target 0 only).
    int entry() const { return entry_; }
    void chooseEntry(int position) { entry_ = position; }
    int kind() const { return kind_; }
    // Showing a kind shows the stored separator again.
    void chooseKind(int position);
    bool dataFrameShown() const { return kind_ == Data; }
    bool aniFrameShown() const { return kind_ == Ani; }
    int separator() const { return separator_; }
    void chooseSeparator(int position) { separator_ = position; }
    const QString& sideId(int box) const { return sideId_[box]; }
    void setSideId(int box, const QString& text) { sideId_[box] = text; }
    const QString& data() const { return data_; }
    void setData(const QString& text) { data_ = text; }
    // The side-ID boxes take as many characters as the own ID has; 0 for no limit.
    int sideIdMaxLength() const;
    // Leaving a side-ID box: a side ID shorter than five characters is reported.
    void leaveSideId(int box);

    // OK: composes and hands the code over; false (after its message) when the dialog stays
    // open, with *focusBox the side-ID box to focus or -1.
    bool ok(int* focusBox = nullptr);

private:
    QString ownId() const;
    void showStoredSeparator();

    FiveToneEditor& editor_;
    int target_;
    int entry_ = 0;
    int kind_ = Data;
    int separator_ = 0;
    QString sideId_[2] = {QStringLiteral("12345"), QStringLiteral("12345")};
    QString data_;
};

} // namespace hrx
