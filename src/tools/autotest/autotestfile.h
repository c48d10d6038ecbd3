#pragma once
// The automatic test of production: instead of going to a radio, the codeplug is encoded as
// a write would send it, and the image is saved with the lines that the chosen blocks
// marked and a log of the channels the channel encoder wrote, as an ".EPM" text file.
//
// While the test window is open the encoders mark the test maps, not the transfer maps
// (AutoTestSession); a real exchange must not run meanwhile.

#include "codec/codecstate.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <array>

namespace hrx {

struct Codeplug;

inline constexpr int AutoTestBoxCount = 18;
inline constexpr int TestLogFieldCount = 10;

// The captions of the 18 block boxes, the window's caption and its buttons.
const QStringList& AutoTestBoxCaptions();

// Switches the encoders' marking to the test maps for its lifetime (the window's open).
class AutoTestSession {
public:
    explicit AutoTestSession(CodecState& st);
    ~AutoTestSession();
    AutoTestSession(const AutoTestSession&) = delete;
    AutoTestSession& operator=(const AutoTestSession&) = delete;

private:
    CodecState& st_;
};

// The ten "label|text" fields of one logged channel.
QStringList TestLogFields(const TestChannelEntry& entry);

// The ".EPM" text: the count line ("n,10"), each channel's ten quoted fields, the marks of
// the test map and the bytes of the image, one value a line (CR LF), texts in the system's
// code page. False when the device could not be written.
bool WriteAutoTestFile(QIODevice& out, const CodecState& st);

// The export: the box flags, then the image of every encoder, then the file. An empty path
// (a cancelled dialog) does nothing. False after the file-error message "错误！文件无法操作！"
// or when an encoder failed (it has reported why).
bool ExportAutoTest(Codeplug& cp, CodecState& st,
                    const std::array<int16_t, AutoTestBoxCount>& boxes, const QString& path);

} // namespace hrx
