#pragma once
// The two codeplugs of the file tests (each is ~110 MB, so one pair serves the whole test
// program): before every test both hold the default codeplug and equal each other, and
// `program` is a program state at its start-up values with the default band limits parsed.

#include "files/defaultimage.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <gtest/gtest.h>

namespace hrx::test {

class CodeplugPair : public ::testing::Test {
protected:
    void SetUp() override {
        ParseModelBandText(program);
        BuildDefaultCodeplug(cur());
        pre() = cur();
    }

    static Codeplug& cur() {
        static Codeplug* cp = new Codeplug;
        return *cp;
    }
    static Codeplug& pre() {
        static Codeplug* cp = new Codeplug;
        return *cp;
    }

    ProgramState program;
};

} // namespace hrx::test
