#include "core/lists/writerefusal.h"
#include "core/services/reporter.h"

#include "programdirs.h"

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;

// A write needs radio IDs, digital contacts and zones; the first list without a record in
// use is named, and only the check that stops the write reports it.
TEST(WriteRefusal, FirstEmptyListIsNamedAndReported) {
    const auto owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;
    test::ProgramDirs dirs;
    test::ProgramDirs::write(dirs.dataFile(u"language/english.ini"_s),
                             "[OTHER]\n12001=Radio ID List\n12002=Zone\n"
                             "12005=Digital Contact List\n99125=has no entry!\n");
    QStringList shown;
    const ReportSink previous = SetReportSink([&](const QString& t) { shown << t; });

    EXPECT_EQ(WriteRefusalText(cp), u"Radio ID List has no entry!"_s);
    cp.Contacts[9999].Valid = 1;
    cp.zones[0].Valid = 1;
    EXPECT_EQ(WriteRefusalText(cp), u"Radio ID List has no entry!"_s); // checked first
    EXPECT_FALSE(CheckWritePreconditions(cp));

    cp.SelfCodeData[0].Valid = 1;
    cp.Contacts[9999].Valid = 0;
    cp.RxContacts[0].Valid = 1; // the received-contact database does not count
    EXPECT_TRUE(IsContactListEmpty(cp));
    EXPECT_EQ(WriteRefusalText(cp), u"Digital Contact List has no entry!"_s);

    cp.Contacts[0].Valid = 1;
    cp.zones[0].Valid = 0;
    EXPECT_EQ(WriteRefusalText(cp), u"Zone has no entry!"_s);

    cp.zones[249].Valid = 2;
    EXPECT_FALSE(IsRadioIdListEmpty(cp));
    EXPECT_FALSE(IsZoneListEmpty(cp));
    EXPECT_EQ(WriteRefusalText(cp), QString());
    EXPECT_TRUE(CheckWritePreconditions(cp));

    SetReportSink(previous);
    EXPECT_EQ(shown, QStringList{u"Radio ID List has no entry!"_s});
}
