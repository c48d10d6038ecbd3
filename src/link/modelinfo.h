#pragma once
// What the model information window shows: which radio model, band and data version the
// current codeplug is for. Read-only.

#include <QString>

#include <array>

namespace hrx {

struct ModelInfoView {
    QString windowTitle;
    std::array<QString, 3> labels; // model, band, version
    std::array<QString, 3> values;
    QString closeText;
};

// The radio's model and version texts as its identify reply gave them, and the band code of
// the codeplug held.
ModelInfoView MakeModelInfoView(const QString& radioModel, const QString& radioVersion,
                                int bandCode);

} // namespace hrx
