/*
 * Answers two separate questions about a file, whether its model and version texts are the
 * family's and whether its version tag can be read, and supplies display texts for bands and keys.
 * The container loader reads the body only if the tag gate answers Accepted. No function here
 * keeps state.
 */
#include "k506trfamily.h"

#include "sibling/shared/treesections.h"

#include "files/container.h"

using namespace Qt::StringLiterals;

namespace hrx {

ModelMatch K506TR_IsModelFile(const QString& model, const QString& version) {
    // The model is tested first, so a foreign file gives OtherModel whatever its version says.
    if (CutNull(model) != QLatin1StringView(K506TR_Model)) return ModelMatch::OtherModel;
    const QString v = CutNull(version);
    return v == u"V102"_s || v == u"V100"_s || v == u"V101"_s ? ModelMatch::Accepted
                                                              : ModelMatch::OtherLayoutVersion;
}

VersionGate K506TR_IsFileData_Ver(QByteArrayView tag, QString* message) {
    return IsFileData_Ver(tag, TagGate{K506TR_NewestTag, K506TR_NewestTag}, message);
}

// Display text only: codes 1 and 3 differ just in the spacing of "400 - 480MHz". Code 0 takes the
// default.
QString K506TR_GetBandText(int bandCode) {
    switch (bandCode) {
    case 1:
        return u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"_s;
    case 2:
        return u"UHF {Rx(400-480MHz) Tx(420-450MHz)} VHF {Rx(136-174MHz) Tx(144-148 MHz)}"_s;
    case 3:
        return u"UHF {Rx(400-480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"_s;
    case 4:
        return u"UHF {Rx(400-480MHz) Tx(420-450MHz)} MHF{Rx(222-225MHz) Tx(222-225MHz)} "
               u"VHF{Rx(136-174MHz) Tx(144-148 MHz)}"_s;
    case 5:
        return u"UHF{434 - 438 MHz} VHF{144 - 146 MHz}"_s;
    case 6:
        return u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"_s;
    case 7:
        return u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}"_s;
    case 8:
        return u"UHF{400-520MHz} MHF{222-225MHz} VHF{136-174MHz}"_s;
    default:
        return u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s;
    }
}

QString K506TR_GetKeyOptionName(int index) {
    return sibling::tenKeyName(index);
}

} // namespace hrx
