#pragma once
// The codeplug read, the codeplug write and the radio-information read (exchange kinds 1 to
// 3). After the identify reply they move the passes over the line maps (passes.h): pass 3 the
// password line, a read's pass 2 its setting areas and pass 1 the records those mark as used. A
// write encodes the working codeplug as it leaves pass 2 and sends in pass 1 what the encode
// marked. The received-contact databases the transfer choice names follow in passes of their
// own. A read that ended well is decoded into a copy of the working codeplug, which replaces
// the working one only when every decoder succeeded.

#include "exchangemachine.h"

#include <cstdint>

namespace hrx {

class LineMap;
class PagedImage;

class CodeplugMachine final : public ExchangeMachine {
public:
    // `cp`: the codeplug a write sends and a successful read replaces.
    CodeplugMachine(CodeplugExchange* owner, Codeplug& cp, CodecState& st, LinkState& link);

private:
    void started() override { wroteBlocks_ = false; }
    void linked() override;
    bool bandFits(int bandCode) const override;
    void nextFrame() override;
    QString failureText() const override;
    // With the reason and, after block writes, the warning that the radio holds part of the
    // codeplug.
    QString failureMessage(const QString& head) const override;
    bool endMustBeConfirmed() const override;
    bool completed(QStringList& messages) override;

    // One of the three images a transfer moves: the line map that says which of its lines
    // go in the current pass, and where the images lie (the codeplug's region spans the low
    // image and the NXDN contacts' one).
    struct Region {
        const LineMap* map;
        const PagedImage* image;
        const PagedImage* high = nullptr;
        void (CodeplugMachine::*passDone)();
        const PagedImage& imageAt(int64_t address) const;
    };
    Region regionOfStep() const;
    // Sends the next marked line of the region, read or write by the step; at the end of a
    // pass, the region's passDone.
    void nextBlock(const Region& region, bool write);
    void sendBlock(int64_t address, bool write, const PagedImage& image);
    void countLine();
    void resetProgress() { showProgress(0); }

    void codeplugPassDone();
    // The write's encode as it leaves pass 2, then its pass 1.
    void encodeForWrite();
    void rxDatabaseReadDone();
    void nxdnReadDone();
    void startNxdnReadPhase();
    void codeplugWriteDone();
    void rxDatabaseWriteDone();
    void startNxdnWritePhase();
    void nxdnWriteDone() { endComm(true); }
    bool takeOverRead();

    Codeplug& cp_;
    bool wroteBlocks_ = false;
};

} // namespace hrx
