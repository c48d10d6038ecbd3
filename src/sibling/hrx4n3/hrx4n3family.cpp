/*
 * Matches a file's model and layout version to the two variants, gates its tag before the loader
 * reads the body, and supplies band and key texts for the tree. The model is tested before the
 * version, so a foreign file gives OtherModel whatever its version is. Both variants share one
 * version test.
 */
#include "hrx4n3family.h"

#include "files/container.h"
#include "sibling/shared/bandtexts.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

ModelMatch versionAnswer(const QString& version) {
    const QString v = CutNull(version);
    return v == u"V102"_s || v == u"V100"_s || v == u"V101"_s ? ModelMatch::Accepted
                                                              : ModelMatch::OtherLayoutVersion;
}

} // namespace

ModelMatch HRX_4N3_IsModelFile(const QString& model, const QString& version) {
    if (CutNull(model) != QLatin1StringView(HRX_4N3_Model)) return ModelMatch::OtherModel;
    return versionAnswer(version);
}

ModelMatch HRX_4N3Pro_IsModelFile(const QString& model, const QString& version) {
    const QString m = CutNull(model);
    if (m != QLatin1StringView(HRX_4N3Pro_Model) && m != QLatin1StringView(HRX_4N3_Model))
        return ModelMatch::OtherModel;
    return versionAnswer(version);
}

VersionGate HRX_4N3_IsFileData_Ver(HRX_4N3_Variant variant, QByteArrayView tag, QString* message) {
    // Tag 1261 is for HRX_4N3Pro alone, whose body walk reads further bytes when v > 1260.
    const int newest = variant == HRX_4N3_Variant::HRX_4N3 ? 1260 : 1261;
    // The message names the tag this program writes, not the family's newest.
    return IsFileData_Ver(tag, TagGate{.newest = newest}, message);
}

QString HRX_4N3_GetBandText(int bandCode) {
    return SiblingBandText(bandCode);
}

QString HRX_4N3_GetKeyOptionName(int index) {
    static const char* const keys[] = {"PF1", "PF2", "PF3", "PF4", "PF5",
                                       "PF6", "PA",  "PB",  "PC",  "PD"};
    if (index < 0 || index > 19) return {};
    // Index 13 gives keys[3] with the long suffix, "PF4_L".
    return QString::fromLatin1(keys[index % 10]) + (index < 10 ? u"_S"_s : u"_L"_s);
}

} // namespace hrx
