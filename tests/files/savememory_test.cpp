// The save of a full codeplug (every list at its largest) takes no second copy of it: under an
// address-space limit of a fifth more than the open of its file had mapped at most, the save
// writes the same file again. Each step runs in a child process of its own, so that what one
// maps does not count for the next. Without a sanitizer only, which maps terabytes up front:
// the tests of the save's failures find a budget of their own (container_test.cpp).

#include "bodycodeplugs.h"

#include "files/container.h"
#include "files/defaultimage.h"

#include "support/addresslimit.h"
#include "support/reportrecorder.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

const PackOptions Options{.englishEdition = true, .nxdnEnabled = true, .codePage = "CP1252"};

QByteArray Bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<Codeplug> DefaultCodeplug() {
    auto cp = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*cp);
    return cp;
}

TEST(FilesSaveMemory, AFullCodeplugIsSavedWithinAFifthMoreThanItsOpenMapped) {
    if (test::AddressSanitized) GTEST_SKIP() << "the sanitizer maps terabytes up front";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString full = dir.filePath(u"full.rdt"_s);
    const QString again = dir.filePath(u"again.rdt"_s);

    ASSERT_EQ(test::InChild([&]() -> std::string {
                  auto cur = DefaultCodeplug();
                  test::FillCodeplug(*cur, test::FillSize::Full);
                  auto pre = DefaultCodeplug();
                  if (!SaveFileData(full, *cur, *pre, Options)) return "the first save failed";
                  return {};
              }),
              "");

    // As the program opens it: both copies hold the defaults before.
    const auto openFull = [&full](Codeplug& cur, Codeplug& pre) -> std::string {
        test::ReportRecorder rec;
        ProgramState program;
        ParseModelBandText(program);
        if (OpenCodeplugFile(full, cur, pre, true, "CP1252", program)) return {};
        return "the open failed: " + rec.messages.join(u" | "_s).toStdString();
    };
    const std::string found = test::InChild([&]() -> std::string {
        auto cur = DefaultCodeplug();
        auto pre = DefaultCodeplug();
        if (std::string failed = openFull(*cur, *pre); !failed.empty()) return failed;
        if (!test::LimitAddressSpace(test::PeakMappedBytes() / 5 * 6)) return "no limit";
        test::ReportRecorder rec;
        const auto name = cur->ChannelData[0].Name;
        cur->ChannelData[0].Name.set(u"Saved again"_s);
        if (!SaveFileData(again, *cur, *pre, Options))
            return "the save failed: " + rec.messages.join(u" | "_s).toStdString();
        if (pre->ChannelData[0].Name.text() != u"Saved again"_s)
            return "the file image did not take the save";
        cur->ChannelData[0].Name = name; // as the file has it
        if (!SaveFileData(again, *cur, *pre, Options)) return "the second save failed";
        return {};
    });
    EXPECT_EQ(found, "");

    // The same save without a limit.
    const QString reference = dir.filePath(u"reference.rdt"_s);
    ASSERT_EQ(test::InChild([&]() -> std::string {
                  auto cur = DefaultCodeplug();
                  auto pre = DefaultCodeplug();
                  if (std::string failed = openFull(*cur, *pre); !failed.empty()) return failed;
                  if (!SaveFileData(reference, *cur, *pre, Options)) return "the save failed";
                  return {};
              }),
              "");
    const QByteArray saved = Bytes(reference);
    EXPECT_GT(saved.size(), 10 * 1024 * 1024);
    EXPECT_TRUE(Bytes(again) == saved) << "the same codeplug is saved as the same bytes";
}

} // namespace
} // namespace hrx
