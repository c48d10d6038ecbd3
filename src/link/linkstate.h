#pragma once
// The program-wide state of the radio link: which exchange runs and where it stands, the
// transfer cursor and progress, the password of the running exchange, the log switch and
// what the radio said about itself. The shell and the windows read it; the exchange owns it.

#include <QString>

#include <cstdint>

namespace hrx {

// The exchange that runs (CommKind), by the numbers the radio commands and the log know it by.
// Kinds 4 to 9 belong to the device tools and are driven through the same steps later.
enum class ExchangeKind : int {
    Idle = 0,
    Read = 1,       // codeplug read
    Write = 2,      // codeplug write
    RadioInfo = 3,  // radio-information read
    RecordList = 4, // voice-record list
    RecordData = 5, // voice-record download
    PictureRead = 7,
    PictureWrite = 8,
    SatelliteWrite = 9,
};

// CommStep: the frame the exchange waits an answer for.
enum CommStepValue : int16_t {
    StepIdle = 0,
    StepLink = 1,
    StepIdentify = 2,
    StepBlocks = 3, // the read passes (and the transfers of kinds 5, 7, 8, 9)
    StepWriteBlocks = 4,
    StepWriteRxContacts = 5, // the digital received-contact database
    StepWriteNxdnRxContacts = 6,
    StepRecordList = 21,
    StepReadRxContacts = 31,
    StepReadNxdnRxContacts = 32,
    StepEndFailed = 68, // END after a write that could not be prepared
    StepEndOk = 69,
};

// Time-outs of the link. The radio's rule: a read of an n-byte reply ends when n bytes are in
// or after a gap of more than readMs between two bytes, and the reply as a whole has readMs x
// (n + 1) from its frame's sending. Tests shorten them.
struct LinkTimeouts {
    int readMs = 300;
    int endDelayMs = 1; // pause before the END frame
};

struct LinkState {
    ExchangeKind CommKind = ExchangeKind::Idle;
    int16_t CommStep = StepIdle;
    // Address of the current 16-byte block; -16 before the first block.
    int64_t CommAddr = -16;

    // The pass being transferred (3, 2, 1) and the progress count of a counted pass.
    int CurPhase = 3;
    int64_t LinesTotal = 0;
    int64_t LinesDone = 0;
    int CommPercent = 0;

    // The password entered for the running exchange. It is dropped when the exchange ends.
    QString PassWordText;
    bool PassWordOK = false;

    bool LogOn = false; // communication log switch (about window)
    bool NoEcho = true; // false: the interface echoes every frame before the reply

    // The device the codeplug exchanges use ("mysetup.ini" key "comPort").
    QString ComPort;

    // The identify reply of the last exchange (all of it is in the exchange's result).
    QString RadioModel;
    QString RadioVersion;

    LinkTimeouts Timeouts;
};

} // namespace hrx
