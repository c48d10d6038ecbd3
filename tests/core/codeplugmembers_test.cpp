// The tables of a codeplug's members hold every member: the walks over them (a save lending
// the working copy's lists, a copy made whole or not at all) leave none out. A copy made whole
// changes nothing when the memory for it runs out.

#include "core/records/codeplugmembers.h"

#include "support/addresslimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

TEST(CodeplugMembers, TheTablesCoverTheWholeCodeplug) {
    struct Span {
        std::size_t at, size, align;
    };
    const auto cp = std::make_unique<Codeplug>();
    const auto* base = reinterpret_cast<const char*>(cp.get());
    std::vector<Span> spans;
    const auto add = [&](auto member) {
        const auto& m = cp.get()->*member;
        spans.push_back({std::size_t(reinterpret_cast<const char*>(&m) - base), sizeof m,
                         alignof(std::remove_cvref_t<decltype(m)>)});
    };
    ForEachList(add);
    ForEachRecord(add);
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
    // Between two members lies at most the padding the second one's alignment needs.
    std::size_t end = 0;
    for (const Span& s : spans) {
        EXPECT_GE(s.at, end) << "a member is in the tables twice";
        EXPECT_LT(s.at - std::min(s.at, end), s.align) << "a member at " << end << " is left out";
        end = std::max(end, s.at + s.size);
    }
    EXPECT_LT(sizeof(Codeplug) - end, alignof(Codeplug)) << "a member at the end is left out";
}

TEST(CodeplugMembers, ACopyWithoutTheMemoryForItChangesNothing) {
    auto from = std::make_unique<Codeplug>();
    from->zones[0].ZoneName.set(u"Copied"_s);
    from->RxContacts[0].Valid = 1; // the largest list: a block of about 100 MB
    auto to = std::make_unique<Codeplug>();
    to->zones[0].ZoneName.set(u"Kept"_s);
    const std::string found = test::InChildWithAddressBudget(32 << 20, [&]() -> std::string {
        try {
            CopyCodeplug(*to, *from);
            return "the copy was made past the budget";
        } catch (const std::bad_alloc&) {
        }
        if (to->zones.read(0, [](const zones& z) { return z.ZoneName.text(); }) != u"Kept"_s)
            return "a list before the one that failed was copied";
        if (to->RxContacts.touchedRecords() != 0) return "the list that failed changed";
        return {};
    });
    EXPECT_EQ(found, "");
}

} // namespace
