/*
 * Checks the texts of the model information view built from a model, a version and a band code:
 * one known model gets a program name, another passes unchanged.
 */
#include "link/modelinfo.h"

#include "core/records/tables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LinkUiModelInfo, ShowsTheProgramNameBandTextAndVersion) {
    struct Case {
        QString model;
        QString version;
        int band;
        QString wantModel;
        QString wantVersion;
    };
    const Case cases[] = {
        {u"HRX-5N3"_s, u"V101"_s, 0, u"CP_5N3"_s, u"V1.01"_s}, // start-up values
        {u"HRX-9Z"_s, u"V100"_s, 7, u"HRX-9Z"_s, u"V1.00"_s},  // another model unchanged
    };
    for (const Case& c : cases) {
        const hrx::ModelInfoView v = hrx::MakeModelInfoView(c.model, c.version, c.band);
        EXPECT_EQ(v.values[0], c.wantModel);
        // Compared with the band table's own text, so this proves that the band code is passed on,
        // not how the text reads.
        EXPECT_EQ(v.values[1], hrx::GetBandText(c.band));
        EXPECT_EQ(v.values[2], c.wantVersion);
        EXPECT_EQ(v.windowTitle, u"Model Information"_s);
        EXPECT_EQ(v.labels, (std::array<QString, 3>{u"Model"_s, u"Band"_s, u"Version"_s}));
        EXPECT_EQ(v.closeText, u"Close"_s);
    }
}
