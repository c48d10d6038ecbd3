#pragma once
// The radio memory image of one transfer and the state the codecs share: the three images,
// the failure flags of encoders and decoders, the transfer choice, the marking switch of
// the automatic test and the line maps the encoders mark.
//
// Every encoder and decoder takes the codeplug it works on and a CodecState; the program
// has one instance (shell/programinstance.h), and tests build their own.

#include "linemarks.h"
#include "pagedimage.h"
#include "transferobjects.h"

#include "core/records/channel.h"
#include "core/services/textcodec.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace hrx {

// Address windows of the three images.
inline constexpr uint32_t CommDataBegin = 0;
inline constexpr uint32_t CommDataEnd = 0x53C0000; // up to 0x53BFFFF
inline constexpr uint32_t CommDataHighBegin = 0x18000000;
inline constexpr uint32_t CommDataHighEnd = 0x1A540000; // up to 0x1A53FFFF
inline constexpr uint32_t CommDataContactBegin = 0x7000000;
inline constexpr uint32_t CommDataContactEnd = 0x12000001; // up to 0x12000000

// Blocks of the automatic test (their check boxes), each encoder's entry of AutoTestFlags.
enum AutoTestBlock : int {
    TestChannels = 0,
    TestRadioIds = 1,
    TestZones = 2, // zones and AM zones
    TestScanLists = 3,
    TestOptions = 4,
    TestContacts = 5, // digital contacts, NXDN contacts, received-contact database
    TestDtmf = 6,
    TestTwoTone = 7, // 2Tone and MDC1200
    TestFiveTone = 8,
    TestAlarm = 9,
    TestCommUnits = 10,
    TestShortMessages = 12,
    TestFmChannels = 13,
    TestOneKey = 15,
    TestGroupLists = 16,
    TestEncryption = 17,
    TestAutoRepeater = 18, // no check box; 0 unless a caller sets it
};
inline constexpr int AutoTestFlagCount = 19;

// A channel the channel encoder handed to the automatic-test log.
struct TestChannelEntry {
    ChannelData channel;
    int displayOffset = 0;
    int radioOffset = 0;
};

struct CodecState {
    // The image of radio addresses 0 to 0x53BFFFF.
    PagedImage CommData{CommDataBegin, CommDataEnd};
    // The NXDN contact areas, 0x18000000 to 0x1A53FFFF.
    PagedImage CommDataHigh{CommDataHighBegin, CommDataHighEnd};
    // The digital received-contact database, 0x7000000 to 0x12000000.
    PagedImage CommDataContact{CommDataContactBegin, CommDataContactEnd};

    // Set by SetAllCommData; an encoder that fails clears it.
    bool CommDataReady = false;
    // Set while DecodeCodeplug decodes (a test of one decoder sets it itself); a decoder that
    // fails clears it and the decoders after it do nothing.
    bool IsCommDecode = false;
    // The transfer choice.
    TransferObjects CommObj;
    // Extended-function switch 5: the APRS fixed-position setting goes to the radio as it is
    // set; off, the radio always uses the fixed position. The shell sets it for an exchange.
    bool AprsPositionChoice = false;
    // How the image's texts are converted (the system's code page and the coding of its
    // code-page fields). The shell sets it for an exchange; no codec looks it up elsewhere.
    TextCoding Texts;

    // Marks go to the transfer maps normally, to the test maps while the automatic-test
    // window is open (NormalMarking false).
    bool NormalMarking = true;
    bool AutoTestOpen = false;
    std::array<int16_t, AutoTestFlagCount> AutoTestFlags{1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                         1, 1, 1, 1, 1, 1, 1, 1, 0};

    // Transfer marks of addresses 0 to 0x1A53FFFF and of the received-contact database.
    LineMap LineMapA{0, 0x1A54000};
    LineMap LineMapB{0x700000, 0x1200000};
    // The automatic test's marks of addresses 0 to 0x53BFFFF and of the database.
    LineMap TestLineMap{0, 0x53C000};
    LineMap TestLineMapHigh{0x700000, 0x1200000};
    // The channels the channel encoder wrote while the automatic-test window was open.
    std::vector<TestChannelEntry> TestChannelLog;

    // The communication log while logging is on; empty otherwise. Some decoders write
    // progress lines to it.
    std::function<void(const QString& line)> CommLog;

    // Records a decode dropped because the radio's data was bad, by kind ("channels"); they
    // are reported once after the decode.
    std::vector<std::pair<QString, int>> DroppedRecords;
};

// Clears the memory image of a transfer (all three images read 0 again) and, while the
// automatic-test window is open, the test maps and the test channel log.
void ClearCommData(CodecState& st);
// The test maps and the test channel log.
void ClearTestLineMap(CodecState& st);
// Zeroes both transfer maps (the clearing part of ClearLineMarks).
void ClearTransferMaps(CodecState& st);

// Whether an encoder marks its lines: always in normal use; during the automatic test
// only when its block flag is 1 or more.
bool IsMarkChanged(const CodecState& st, int16_t flag);

// The encoders' marking (mark 1) of every line holding one of `count` bytes from
// `address`: into LineMapA, or TestLineMap during the automatic test (lines past the test
// map are not recorded there).
void MarkChanged(CodecState& st, uint32_t address, int count);
// The same for the received-contact database: LineMapB or TestLineMapHigh.
void MarkChangedHigh(CodecState& st, uint32_t address, int count);
// As MarkChangedHigh, each line first folded by FoldPagedLine.
void MarkChangedHighPaged(CodecState& st, uint32_t address, int count);

// Hands a channel to the automatic-test log; nothing unless the test window is open.
void LogTestChannel(CodecState& st, const ChannelData& channel, int displayOffset, int radioOffset);
// A line for the communication log, when logging is on.
void LogComm(const CodecState& st, const QString& line);

// An encoder's failure: CommDataReady false and its error text reported.
void FailEncode(CodecState& st, const QString& errorText);
// A decoder's failure: IsCommDecode false and the message (DecodeErrorText) reported.
void FailDecode(CodecState& st, const QString& message);
// Counts one record of a kind that the decode dropped.
void NoteDropped(CodecState& st, const QString& kind);

} // namespace hrx
