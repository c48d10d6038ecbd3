#include "exportform.h"

#include "core/records/fixedtext.h"
#include "core/records/programstate.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString other(int key) { return GetLanguageText("OTHER", key); }

bool isNxdnKind(ListKind k) {
    return k == ListKind::NxdnEncryptionCodes || k == ListKind::NxdnStatusMessages ||
           k == ListKind::NxdnGroupLists || k == ListKind::NxdnContacts ||
           k == ListKind::NxdnRxContacts || k == ListKind::NxdnSettings;
}

QString withoutAmpersands(QString text) { return text.remove(u'&'); }

const QString Complete = u"Export Complete!"_s;

} // namespace

ExportForm::ExportForm() {
    for (int k = 0; k < ListKindCount; ++k) captions_[size_t(k)] = ListKindCaption(ListKind(k));
    // The received-contact database sits below the digital contacts.
    static const int order[] = {0,  1,  2,  3,  4,  5,  15, 6,  7,  8,  9,  10, 11,
                                12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
    for (int k : order) {
        const ListKind kind = ListKind(k);
        if (isNxdnKind(kind) && !Program().NxdnEnabled) continue;
        rows_.push_back(kind);
    }
}

QString ExportForm::windowTitle() const { return other(29130); }
QString ExportForm::listCaption() const { return other(29131); }
QString ExportForm::exportCaption() const { return other(29132); }
QString ExportForm::closeCaption() const { return other(29103); }

QString ExportForm::secretsNote() const {
    QStringList kinds;
    for (int k = 0; k < ListKindCount; ++k)
        if (KindHoldsSecrets(ListKind(k))) kinds << withoutAmpersands(caption(ListKind(k)));
    return u"The files of these lists hold the radio password or encryption codes in clear "
           u"text: "_s +
           kinds.join(u", "_s) + u"."_s;
}

QString ExportForm::fileFilter(ListKind kind) const {
    return withoutAmpersands(caption(kind)) + u" (*.CSV)"_s;
}

QString ExportForm::listFilter() const { return other(29104) + u" (*.LST)"_s; }

QString ExportForm::overwriteQuestion(const QString& path) const {
    return path + u"\r\n"_s + other(99120);
}

ExportOutcome ExportForm::exportFiles(const Codeplug& cp) const {
    QStringList failures;
    for (int k = 0; k < ListKindCount; ++k) {
        const QString p = CutNull(paths_[size_t(k)]);
        if (p.isEmpty()) continue;
        const ExportResult r = ExportToFile(cp, k, p);
        if (!r.ok) failures << r.message;
    }
    if (failures.isEmpty()) return {true, Complete};
    return {false, failures.join(u"\r\n"_s)};
}

ExportOutcome ExportForm::exportListSet(const Codeplug& cp, const QString& path) const {
    const ListExportResult r = ExportList(cp, BuildListSetTable(), path);
    if (!r.listFileOk) return {false, r.listFileMessage};
    if (!r.failedEntries.isEmpty()) return {false, r.failedEntries.join(u"\r\n"_s)};
    return {true, Complete};
}

} // namespace hrx
