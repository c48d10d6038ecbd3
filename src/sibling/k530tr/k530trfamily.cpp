/*
 * Decides whether a file belongs to a family by its model text, layout version and tag, with the
 * model and newest tag taken from the layout table so that one set of checks serves more than one
 * family.
 */
#include "k530trfamily.h"

#include "files/container.h"
#include "sibling/k506tr/k506trfamily.h"
#include "sibling/shared/bandtexts.h"

using namespace Qt::StringLiterals;

namespace hrx {

ModelMatch K530TR_IsModelFileOf(const K530TR_Layout& layout, const QString& model,
                                const QString& version) {
    // The model is tested first, so the version matters only for a matching model: "V103" then
    // gives OtherLayoutVersion, not OtherModel.
    if (CutNull(model) != QLatin1StringView(layout.model)) return ModelMatch::OtherModel;
    const QString v = CutNull(version);
    return v == u"V102"_s || v == u"V100"_s || v == u"V101"_s ? ModelMatch::Accepted
                                                              : ModelMatch::OtherLayoutVersion;
}

ModelMatch K530TR_IsModelFile(const QString& model, const QString& version) {
    return K530TR_IsModelFileOf(K530TR_BodyLayout, model, version);
}

VersionGate K530TR_IsFileData_VerOf(const K530TR_Layout& layout, QByteArrayView tag,
                                    QString* message) {
    return IsFileData_Ver(tag, TagGate{layout.newestTag, layout.newestTag}, message);
}

QString K530TR_GetBandText(int bandCode) {
    return SiblingBandText(bandCode);
}

QString K530TR_GetKeyOptionName(int index) {
    return K506TR_GetKeyOptionName(index); // the same ten names
}

} // namespace hrx
