#pragma once
// What the two CSV import targets share: a run over the working codeplug whose questions are
// answered from the input, and the check that a run either read its files or said why not.

#include "fuzzsupport.h"

#include "exchange/csv/importapply.h"
#include "exchange/csv/listimport.h"

#include <memory>

namespace hrx::fuzz {

// Answers Yes and No by the bits of a byte of the input, in turn.
class InputQuestions : public ImportQuestions {
public:
    explicit InputQuestions(uint8_t answers) : answers_(answers) {}
    bool askYesNo(const QString& text) override {
        if (text.isEmpty()) Broken("an empty question was asked");
        return (answers_ >> (asked_++ % 8)) & 1;
    }
    void tell(const QString& text) override {
        if (text.isEmpty()) Broken("an empty message was shown");
    }

private:
    uint8_t answers_;
    int asked_ = 0;
};

class SilentProgress : public ImportProgress {
public:
    void reset() override {}
    void addStage(int) override {}
    void start(const QString&) override {}
    void step() override {}
    void nextStage() override {}
    void end() override {}
};

// The shell's settings of a run, from a byte of the input.
inline CsvSettings CsvSettingsOf(uint8_t choice) {
    CsvSettings s;
    s.sameName = choice & 1;
    s.nxdnEnabled = true;
    s.extendedFlags.fill(choice & 2 ? 1 : 0);
    return s;
}

// A file result that goes on, or one that says why not.
inline void CheckFileResult(const ImportFileResult& r) {
    if (!r.goesOn() && r.message.isEmpty()) Broken("a refused file gave no message");
}

// The end of a run that read everything: the buffers into the working codeplug.
inline void ApplyRun(Codeplug& cur, ListImport& run) {
    ApplyImportedLists(cur, run.buffers(), run.texts());
}

} // namespace hrx::fuzz
