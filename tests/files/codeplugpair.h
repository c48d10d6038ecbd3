#pragma once
// The two codeplugs of the file tests (each is ~110 MB, so one pair serves the whole test
// program): before every test both hold the default codeplug and equal each other.

#include "files/defaultimage.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <gtest/gtest.h>

namespace hrx::test {

class CodeplugPair : public ::testing::Test {
protected:
    void SetUp() override {
        Program() = ProgramState{};
        ParseModelBandText(Program());
        BuildDefaultCodeplug(cur());
        pre() = cur();
    }
    void TearDown() override { Program() = ProgramState{}; }

    static Codeplug& cur() {
        static Codeplug* cp = new Codeplug;
        return *cp;
    }
    static Codeplug& pre() {
        static Codeplug* cp = new Codeplug;
        return *cp;
    }
};

} // namespace hrx::test
