#include "codeplugmachine.h"

#include "commlog.h"
#include "frames.h"
#include "passes.h"

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/memorymap.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"
#include "core/records/codeplug.h"
#include "core/records/tables.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr uint32_t RxDatabaseHeader = area::RxHeader.base;
constexpr uint32_t NxdnRxBitmapStart = area::NxdnRxBitmap.base;

} // namespace

CodeplugMachine::CodeplugMachine(CodeplugExchange* owner, Codeplug& cp, CodecState& st,
                                 LinkState& link)
    : ExchangeMachine(owner, st, link), cp_(cp) {}

void CodeplugMachine::linked() {
    const ExchangeKind kind = ls_.CommKind;
    if (kind == ExchangeKind::Read || kind == ExchangeKind::Write) resetProgress();
}

bool CodeplugMachine::bandFits(int bandCode) const {
    return ls_.CommKind != ExchangeKind::Write || bandCode == cp_.CodeplugSettings.Band;
}

QString CodeplugMachine::failureText() const {
    switch (ls_.CommKind) {
    case ExchangeKind::Read:
        return GetLanguageText("OTHER", 2006);
    case ExchangeKind::Write:
        return GetLanguageText("OTHER", 2007);
    default:
        return GetLanguageText("OTHER", 2008);
    }
}

QString CodeplugMachine::failureMessage(const QString& head) const {
    QString text = head;
    if (!endReason_.isEmpty()) text += u'\n' + endReason_;
    if (wroteBlocks_) text += u'\n' + ProgramText(2008);
    return text;
}

// A write the radio did not confirm may not have been stored; a read has its data.
bool CodeplugMachine::endMustBeConfirmed() const {
    return ls_.CommKind == ExchangeKind::Write;
}

// --- the passes ----------------------------------------------------------------------------

void CodeplugMachine::nextFrame() {
    switch (ls_.CommStep) {
    case StepBlocks:
    case StepReadRxContacts:
    case StepReadNxdnRxContacts:
        nextBlock(regionOfStep(), false);
        return;
    case StepWriteBlocks:
    case StepWriteRxContacts:
    case StepWriteNxdnRxContacts:
        if (ls_.CommKind == ExchangeKind::Write) nextBlock(regionOfStep(), true);
        return;
    default:
        return;
    }
}

const PagedImage& CodeplugMachine::Region::imageAt(int64_t address) const {
    return high && address >= high->begin() ? *high : *image;
}

CodeplugMachine::Region CodeplugMachine::regionOfStep() const {
    switch (ls_.CommStep) {
    case StepReadRxContacts:
        return {&st_.LineMapB, &st_.CommDataContact, nullptr, &CodeplugMachine::rxDatabaseReadDone};
    case StepWriteRxContacts:
        return {&st_.LineMapB, &st_.CommDataContact, nullptr,
                &CodeplugMachine::rxDatabaseWriteDone};
    case StepReadNxdnRxContacts:
        return {&st_.LineMapA, &st_.CommDataHigh, nullptr, &CodeplugMachine::nxdnReadDone};
    case StepWriteNxdnRxContacts:
        return {&st_.LineMapA, &st_.CommDataHigh, nullptr, &CodeplugMachine::nxdnWriteDone};
    case StepWriteBlocks:
        return {&st_.LineMapA, &st_.CommData, &st_.CommDataHigh,
                &CodeplugMachine::codeplugWriteDone};
    default:
        return {&st_.LineMapA, &st_.CommData, &st_.CommDataHigh,
                &CodeplugMachine::codeplugPassDone};
    }
}

void CodeplugMachine::nextBlock(const Region& region, bool write) {
    const int64_t next = FindNextMarkedLine(*region.map, ls_.CurPhase, ls_.CommAddr + 16);
    ls_.CommAddr = next;
    if (next >= 0)
        sendBlock(next, write, region.imageAt(next));
    else
        (this->*region.passDone)();
}

void CodeplugMachine::sendBlock(int64_t address, bool write, const PagedImage& image) {
    ls_.CommAddr = address;
    countLine();
    const uint32_t a = uint32_t(address);
    wroteBlocks_ = wroteBlocks_ || (write && ls_.CommKind == ExchangeKind::Write);
    if (write)
        sendFrame(MakeWriteFrame(a, image.bytesAt(a, BlockDataLength)), 1);
    else
        sendFrame(MakeReadFrame(a), BlockFrameLength);
}

void CodeplugMachine::countLine() {
    if (!IsCountedPhase(ls_, ls_.CommKind)) return;
    if (const auto percent = ShowLineProgress(ls_)) showProgress(*percent);
}

// The end of a pass over the codeplug's lines: the next lower pass, a write's encode as it
// leaves pass 2, or after pass 1 the databases the choice names.
void CodeplugMachine::codeplugPassDone() {
    const ExchangeKind kind = ls_.CommKind;
    if (kind == ExchangeKind::Write && ls_.CurPhase == 2) {
        encodeForWrite();
        return;
    }
    if (StartMarkPhase(st_, ls_, kind)) {
        if (IsCountedPhase(ls_, kind)) resetProgress();
        commNextStep();
        return;
    }
    if (kind == ExchangeKind::Read && st_.CommObj.rxContactsChosen()) {
        st_.CommDataContact.clear();
        ls_.CommAddr = RxDatabaseHeader - 16;
        ls_.CurPhase = 2;
        MarkAreas(st_, Transfer::RxDatabase, 2);
        CountPhaseLinesB(st_, ls_);
        resetProgress();
        ls_.CommStep = StepReadRxContacts;
        commNextStep();
        return;
    }
    if (kind == ExchangeKind::Read && st_.CommObj.nxdnRxChosen()) {
        startNxdnReadPhase();
        return;
    }
    endComm(true);
}

// The write's encode, once the radio is linked and its password checked: every encoder runs
// over the working codeplug into the image and marks the lines that pass 1 then sends. When an
// encoder failed (its message reported) nothing is sent and END goes as failed.
void CodeplugMachine::encodeForWrite() {
    const bool encoded = SetAllCommData(cp_, st_);
    StartMarkPhase(st_, ls_, ExchangeKind::Write);
    resetProgress();
    if (!encoded) {
        endComm(false);
        return;
    }
    ls_.CommStep = StepWriteBlocks;
    commNextStep();
}

// The NXDN received contacts: their bitmap in pass 2, the records in use in pass 1.
void CodeplugMachine::startNxdnReadPhase() {
    ResetLineMarks(st_, ls_);
    ls_.CommAddr = NxdnRxBitmapStart - 16;
    ls_.CurPhase = 2;
    MarkAreas(st_, Transfer::NxdnRx, 2);
    ls_.CommStep = StepReadNxdnRxContacts;
    CountPhaseLines(st_, ls_);
    resetProgress();
    commNextStep();
}

void CodeplugMachine::rxDatabaseReadDone() {
    if (StartMarkPhaseB(st_, ls_, ls_.CommKind)) {
        resetProgress();
        ls_.CommAddr = RxDatabaseHeader;
        commNextStep();
        return;
    }
    if (!st_.CommObj.nxdnRxChosen()) {
        endComm(true);
        return;
    }
    startNxdnReadPhase();
}

void CodeplugMachine::nxdnReadDone() {
    if (StartMarkPhaseNxdn(st_, ls_, ls_.CommKind)) {
        resetProgress();
        ls_.CommAddr = NxdnRxBitmapStart - 16;
        commNextStep();
        return;
    }
    endComm(true);
}

void CodeplugMachine::codeplugWriteDone() {
    if (st_.CommObj.rxContactsChosen()) {
        st_.CommDataContact.clear();
        ls_.CommAddr = RxDatabaseHeader - 16;
        showActivity(GetLanguageText("OTHER", 99020));
        SetCommDataByRxContact(cp_, st_);
        showActivity(GetLanguageText("OTHER", 99104));
        // Records without their header must never reach the radio.
        if (!st_.CommDataReady) {
            endComm(false);
            return;
        }
        ls_.CurPhase = 1;
        CountPhaseLinesB(st_, ls_);
        resetProgress();
        ls_.CommStep = StepWriteRxContacts;
        commNextStep();
        return;
    }
    if (st_.CommObj.nxdnRxChosen()) {
        startNxdnWritePhase();
        return;
    }
    endComm(true);
}

void CodeplugMachine::startNxdnWritePhase() {
    ResetLineMarks(st_, ls_);
    ls_.CurPhase = 1;
    ls_.CommAddr = NxdnRxBitmapStart - 16;
    ArrangeContactLists(cp_, st_);
    SetCommDataByNxdnRxContact(cp_, st_);
    if (!st_.CommDataReady) {
        endComm(false);
        return;
    }
    CountPhaseLines(st_, ls_);
    resetProgress();
    ls_.CommStep = StepWriteNxdnRxContacts;
    commNextStep();
}

void CodeplugMachine::rxDatabaseWriteDone() {
    if (!st_.CommObj.nxdnRxChosen()) {
        endComm(true);
        return;
    }
    startNxdnWritePhase();
}

// --- the end -------------------------------------------------------------------------------

bool CodeplugMachine::completed(QStringList& messages) {
    switch (ls_.CommKind) {
    case ExchangeKind::Read: {
        const bool ok = takeOverRead();
        if (ls_.LogOn) Log().SaveLogFile();
        if (ok) messages << GetLanguageText("OTHER", 2004);
        return ok;
    }
    case ExchangeKind::Write:
        if (ls_.LogOn) Log().SaveLogFile();
        messages << GetLanguageText("OTHER", 2005);
        return true;
    default:
        return true;
    }
}

// The read's decode: the radio's band, then everything read decoded into a copy of the working
// codeplug (DecodeCodeplug), which becomes the working one only when every decoder succeeded.
// The band goes into the result with it, so a failed read leaves both as they were. The band's
// limits are laid over the start-up band's, as a file of that band opens, whatever band was
// held before.
bool CodeplugMachine::takeOverRead() {
    if (!result_.radio) return false; // no identify reply: nothing can have been read
    BandLimits limits;
    ParseModelBandText(limits);
    if (!GetModel(st_, result_.radio->bandCode, result_.radio->bandText, limits)) return false;
    if (!DecodeCodeplug(cp_, st_)) return false;
    // The codeplug read is one of the radio's band.
    cp_.CodeplugSettings.Band = int16_t(limits.CodeplugBandCode);
    result_.band = limits;
    return true;
}

} // namespace hrx
