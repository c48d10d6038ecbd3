#include "k530trfamily.h"

#include "files/container.h"
#include "sibling/k506tr/k506trfamily.h"
#include "sibling/shared/bandtexts.h"

using namespace Qt::StringLiterals;

namespace hrx {

ModelMatch K530TR_IsModelFileOf(const K530TR_Layout& layout, const QString& model,
                                const QString& version) {
    if (CutNull(model) != QLatin1StringView(layout.model)) return ModelMatch::OtherModel;
    const QString v = CutNull(version);
    return v == u"V102"_s || v == u"V100"_s || v == u"V101"_s ? ModelMatch::Accepted
                                                              : ModelMatch::OtherLayoutVersion;
}

ModelMatch K530TR_IsModelFile(const QString& model, const QString& version) {
    return K530TR_IsModelFileOf(K530TR_BodyLayout, model, version);
}

int K530TR_AcceptedTagValue(const K530TR_Layout& layout, QByteArrayView tag) {
    if (tag.size() != FileTagLength || tag[0] != 'V') return -1;
    int value = 0;
    for (qsizetype i = 1; i < FileTagLength; ++i) {
        if (tag[i] < '0' || tag[i] > '9') return -1;
        value = value * 10 + (tag[i] - '0');
    }
    return value >= OldestFileTagValue && value <= layout.newestTag ? value : -1;
}

VersionGate K530TR_IsFileData_VerOf(const K530TR_Layout& layout, QByteArrayView tag,
                                    QString* message) {
    if (K530TR_AcceptedTagValue(layout, tag) > 0) return VersionGate::Accepted;
    if (IsOldFileTag(tag) == 1) return VersionGate::NotVersionTag;
    if (message)
        *message = u"IsFileData_Ver_Error!\r\nSoft FileVersion:V"_s +
                   QString::number(layout.newestTag) + u"\r\nOpen FileVersion:"_s +
                   QString::fromLatin1(tag);
    return VersionGate::Refused;
}

QString K530TR_GetBandText(int bandCode) {
    return SiblingBandText(bandCode);
}

QString K530TR_GetKeyOptionName(int index) {
    return K506TR_GetKeyOptionName(index); // the same ten names
}

} // namespace hrx
