#pragma once
// A fixture for codec tests that need a codeplug: one per test suite (each is ~110 MB), which
// the suite puts into the state its tests start from, a fresh codec state per test with
// encoding and decoding enabled, and a recorder of the reported messages.

#include "codectesthelpers.h"

#include "codec/codecstate.h"

#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <memory>

namespace hrx::test {

class CodeplugSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    static Codeplug& cp() { return *cp_; }

    void SetUp() override {
        st.IsCommDecode = true;
        st.CommDataReady = true;
    }

    // Marks go to the automatic test's maps, the given block taking part or not.
    void OpenAutoTest(int block, int16_t flag) {
        st.NormalMarking = false;
        st.AutoTestOpen = true;
        st.AutoTestFlags[size_t(block)] = flag;
    }

    CodecState st;
    ReportRecorder reports;

private:
    static inline std::unique_ptr<Codeplug> cp_;
};

} // namespace hrx::test
