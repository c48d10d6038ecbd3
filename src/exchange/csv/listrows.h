#pragma once
// What the CSV export and import dialogs share: one row per list kind in the dialogs' order
// (the received-contact database below the digital contacts), the NXDN kinds only while NXDN
// is on, each row with its button caption and the path the user chose for it; and the texts
// both dialogs show, each dialog with its own title and list-set caption.

#include "listkind.h"
#include "listtexts.h"

#include "core/services/language.h"

#include <QString>

#include <array>
#include <vector>

namespace hrx {

class ListRows {
public:
    // `titleKey` and `listKey` are the dialog's own title and list-set caption (section
    // "OTHER").
    ListRows(const CsvSettings& settings, int titleKey, int listKey);

    QString windowTitle() const;
    QString listCaption() const;
    QString closeCaption() const; // T 29103
    // The file-dialog filter of a list set.
    QString listFilter() const;
    // Asked before a list set is written or read.
    QString listQuestion() const { return listCaption(); }

    const CsvSettings& settings() const { return settings_; }
    // The rows in the order the dialog shows them, the hidden NXDN rows left out.
    const std::vector<ListKind>& rows() const { return rows_; }
    QString caption(ListKind kind) const { return captions_[size_t(KindNumber(kind))]; }

    void setPath(ListKind kind, const QString& path) { paths_[size_t(KindNumber(kind))] = path; }
    QString path(ListKind kind) const { return paths_[size_t(KindNumber(kind))]; }

protected:
    // The path of kind number k (0-37) as the user left it, cut at a NUL.
    QString chosenPath(int k) const;

private:
    CsvSettings settings_;
    int titleKey_;
    int listKey_;
    std::vector<ListKind> rows_;
    std::array<QString, ListKindCount> captions_;
    std::array<QString, ListKindCount> paths_;
};

// A caption without its "&" marks.
QString WithoutAmpersands(QString text);

} // namespace hrx
