/*
 * Builds the dialogs' rows once, in the constructor: a caption for each kind, then the kinds to
 * show in display order. Captions and paths are indexed by kind number, not by row position, so a
 * hidden kind shifts nothing. The title and the other texts are looked up on each call.
 */
#include "listrows.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

bool isNxdnKind(ListKind k) {
    return k == ListKind::NxdnEncryptionCodes || k == ListKind::NxdnStatusMessages ||
           k == ListKind::NxdnGroupLists || k == ListKind::NxdnContacts ||
           k == ListKind::NxdnRxContacts || k == ListKind::NxdnSettings;
}

} // namespace

ListRows::ListRows(const CsvSettings& settings, int titleKey, int listKey)
    : settings_(settings), titleKey_(titleKey), listKey_(listKey) {
    for (int k = 0; k < ListKindCount; ++k)
        captions_[size_t(k)] = ListKindCaption(ListKind(k));
    // Each number from 0 to 37 stands here once; a kind left out would get no row. Kind 15 follows
    // 5, and 6 to 14 come after it.
    static const int order[] = {0,  1,  2,  3,  4,  5,  15, 6,  7,  8,  9,  10, 11,
                                12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
    for (int k : order) {
        const ListKind kind = ListKind(k);
        if (isNxdnKind(kind) && !settings_.nxdnEnabled) continue;
        rows_.push_back(kind);
    }
}

QString ListRows::windowTitle() const {
    return OtherText(titleKey_);
}
QString ListRows::listCaption() const {
    return OtherText(listKey_);
}
QString ListRows::closeCaption() const {
    return OtherText(29103);
}
QString ListRows::listFilter() const {
    return OtherText(29104) + u" (*.LST)"_s;
}

QString ListRows::chosenPath(int k) const {
    return CutNull(paths_[size_t(k)]);
}

QString WithoutAmpersands(QString text) {
    return text.remove(u'&');
}

} // namespace hrx
