/*
 * Decides whether a file belongs to K512TR or K106TR and supplies their band and key texts. The
 * two model checks share one helper, and the two tag gates differ only in their newest tag.
 */
#include "k512trfamily.h"

#include "sibling/shared/bandtexts.h"
#include "sibling/shared/treesections.h"

#include "files/container.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

ModelMatch isModelFile(const char* family, const QString& model, const QString& version) {
    // The model is tested first, so a foreign model with version "V100" gives OtherModel, never
    // OtherLayoutVersion.
    if (CutNull(model) != QLatin1StringView(family)) return ModelMatch::OtherModel;
    const QString v = CutNull(version);
    return v == u"V102"_s || v == u"V100"_s || v == u"V101"_s ? ModelMatch::Accepted
                                                              : ModelMatch::OtherLayoutVersion;
}

} // namespace

ModelMatch K512TR_IsModelFile(const QString& model, const QString& version) {
    return isModelFile(K512TR_Model, model, version);
}

ModelMatch K106TR_IsModelFile(const QString& model, const QString& version) {
    return isModelFile(K106TR_Model, model, version);
}

VersionGate K512TR_IsFileData_Ver(QByteArrayView tag, QString* message) {
    // Both gate values come from one constant, so changing it moves them together.
    return IsFileData_Ver(tag, TagGate{K512TR_NewestTag, K512TR_NewestTag}, message);
}

VersionGate K106TR_IsFileData_Ver(QByteArrayView tag, QString* message) {
    return IsFileData_Ver(tag, TagGate{K106TR_NewestTag, K106TR_NewestTag}, message);
}

QString K512TR_GetBandText(int bandCode) {
    return SiblingBandTextNarrowTx(bandCode);
}

QString K512TR_GetKeyOptionName(int index) {
    return sibling::tenKeyName(index);
}

} // namespace hrx
