// What every sibling importer owes the open path, as one typed suite: it accepts its own
// files, refuses others, reads to the last byte (one byte more or less fails), refuses bad
// lengths, and a refused file changes nothing. A family joins with a traits struct.
#include "hrx4n3contract.h"
#include "k506trwriter.h"
#include "k512trcontract.h"
#include "k530trcontract.h"
#include "siblingfixture.h"

#include "files/container.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Overwrites the container's body length, stored as four bytes, lowest first, right behind the
// five characters of the version tag. The shift works on the unsigned value, so negative lengths
// come out in two's complement: 300 becomes 2C 01 00 00 and -5 becomes FB FF FF FF. The file is
// taken by value, so the caller's bytes stay as they were.
QByteArray withLength(QByteArray file, int32_t length) {
    for (int i = 0; i < 4; ++i)
        file[5 + i] = char((uint32_t(length) >> (8 * i)) & 0xFF);
    return file;
}

// The same four-byte patch at a chosen offset; the caller makes sure that at + 4 does not pass the
// end of the file.
QByteArray patchLe32(QByteArray file, qsizetype at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        file[at + i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
    return file;
}

// K506TR files of the codeplug container.
struct K506TRContainer {
    static constexpr int tag = 1244;
    static QByteArray body() { return test::WriteK506TRBody(*test::SampleK506TRData(), tag); }
    static QByteArray own() { return BuildContainer("V1244", body()); }
    // The container is built around the longer body, so its length field agrees with its contents
    // and the refusal has to come from the body reader. The bad lengths below do the reverse: a
    // correct body under a wrong length.
    static QByteArray oneByteMore() { return BuildContainer("V1244", body() + '\0'); }
    static QByteArray oneByteLess() { return BuildContainer("V1244", body().chopped(1)); }
    // A later layout version, a model differing only in letter case, and the tags directly above
    // and below the accepted range. The last two reuse a valid body, so only the tag can cause the
    // refusal.
    static std::vector<QByteArray> others() {
        auto d = test::SampleK506TRData();
        d->Settings.Version.set(u"V103"_s);
        auto lower = test::SampleK506TRData();
        lower->Settings.Model.set(u"k506tre"_s);
        return {test::WriteK506TRFile(*d, tag), test::WriteK506TRFile(*lower, tag),
                BuildContainer("V1245", body()), BuildContainer("V1230", body())};
    }
    static std::vector<QByteArray> badLengths() {
        const QByteArray file = own();
        const int32_t n = int32_t(body().size());
        // One more than the body holds, one less (which leaves a byte over), none at all, and a
        // negative length.
        return {withLength(file, n + 1), withLength(file, n - 1), withLength(file, 0),
                withLength(file, -5)};
    }
    static bool carries(const Codeplug& cp) { return cp.ChannelData[17].Name.text() == u"CH 17"_s; }
};

// K506TR whole-record files, count-prefixed with packed contacts.
struct K506TRWholeRecord {
    static std::unique_ptr<K506TR_Data> data() {
        auto d = test::SampleK506TRData();
        K506TR_OptionExtra& f = d->Settings.OptionExtra;
        // All four flags go on together, since the packed form under test needs its count prefix
        // and packed lists described in the settings themselves.
        f.CountPrefixed = f.PackedContacts = f.PackedRxContacts = f.CurrentGroupForm = 1;
        return d;
    }
    static QByteArray own() { return test::WriteK506TRWholeRecordFile(*data()); }
    // The byte goes straight onto the end of the file, as this form is not wrapped in a container
    // that would count it.
    static QByteArray oneByteMore() { return own() + '\0'; }
    static QByteArray oneByteLess() { return own().chopped(1); }
    static std::vector<QByteArray> others() {
        auto model = data();
        model->Settings.Model.set(u"K506TRX"_s);
        auto version = data();
        version->Settings.Version.set(u"V103"_s);
        return {test::WriteK506TRWholeRecordFile(*model),
                test::WriteK506TRWholeRecordFile(*version)};
    }
    static std::vector<QByteArray> badLengths() {
        const QByteArray file = own();
        // The offset is worked out from a second, identical sample, so it fits the file made the
        // line before. Changing data() moves both together.
        const qsizetype block = test::K506TRPackedBlockOffset(*data());
        // A value as large as the whole file cannot be met, because the block starts inside that
        // file and fewer bytes remain behind it.
        return {patchLe32(file, block, 0), patchLe32(file, block, -1),
                patchLe32(file, block, int32_t(file.size()))};
    }
    static bool carries(const Codeplug& cp) { return cp.ChannelData[17].Name.text() == u"CH 17"_s; }
};

template <class Importer> class SiblingImporterContract : public test::SiblingFixture {
protected:
    OpenedFile read(const QByteArray& file) {
        return ReadCodeplugFile(file, "CP1252", this->program, UnpackFileData, &cur());
    }
    // Uses EXPECT throughout, so one refused file reports all its broken promises at once; the
    // trace names which kind of file it was.
    void expectRefused(const QByteArray& file, const char* what) {
        SCOPED_TRACE(what);
        const OpenedFile r = read(file);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.image) << "a refused file keeps no codeplug";
        EXPECT_FALSE(r.message.isEmpty()) << "a refusal says why";
    }
};

using Importers =
    ::testing::Types<K506TRContainer, K506TRWholeRecord, test::HRX4N3ContainerFile,
                     test::HRX4N3ProContainerFile, test::K530TRContainer, test::K512TRIIContainer,
                     test::K512TRContainer, test::K106TRContainer>;
// Every type in the list must offer the static members the tests call (own, others, oneByteMore,
// oneByteLess, badLengths and carries); one that lacks any of them fails to compile.
TYPED_TEST_SUITE(SiblingImporterContract, Importers);

TYPED_TEST(SiblingImporterContract, AcceptsItsOwnFiles) {
    const OpenedFile r = this->read(TypeParam::own());
    // Has to be an ASSERT: a failed read leaves no image, and the next line dereferences it.
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(TypeParam::carries(*r.image));
}

TYPED_TEST(SiblingImporterContract, RefusesOtherFiles) {
    for (const QByteArray& file : TypeParam::others())
        this->expectRefused(file, "another model or version");
}

TYPED_TEST(SiblingImporterContract, ReadsToTheLastByte) {
    this->expectRefused(TypeParam::oneByteMore(), "one byte more");
    this->expectRefused(TypeParam::oneByteLess(), "one byte less");
}

TYPED_TEST(SiblingImporterContract, RefusesBadLengths) {
    for (const QByteArray& file : TypeParam::badLengths())
        this->expectRefused(file, "a bad length");
}

// Goes through the opening function with a real path rather than read(), because that function is
// handed the live codeplug and its saved copy and could alter them. The file is cut by a single
// byte, so the reader gets far before it fails.
TYPED_TEST(SiblingImporterContract, ARefusedFileChangesNothing) {
    // A name of its own makes an overwritten channel visible. Comparing the two codeplugs alone
    // would miss a change made to both alike, so the name is checked as well.
    this->cur().ChannelData[17].Name.set(u"Mine"_s);
    this->pre() = this->cur();
    const QString path = this->writeFile(TypeParam::oneByteLess(), u"bad.rdt"_s);
    EXPECT_FALSE(OpenCodeplugFile(path, this->cur(), this->pre(), true, "CP1252", this->program));
    EXPECT_EQ(this->cur().ChannelData[17].Name.text(), u"Mine"_s);
    EXPECT_EQ(this->cur(), this->pre());
}

} // namespace
} // namespace hrx
