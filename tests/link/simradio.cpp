/*
 * Plays the radio's end of the serial line on a pseudo-terminal, driven by the Qt event loop.
 * Bytes read from the master side gather in in_, are cut into frames, first by the added frame
 * sets and then by the built-in protocol, and are answered from a sparse memory of 16-byte lines.
 * Each answer passes through the test's filter, an optional echo and either the trickle timer or
 * the baud-rate pacing before it is written. Hanging up closes both sides and sets master_ to -1,
 * which stops parsing and writing.
 */
#include "simradio.h"

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace hrx::test {

namespace {

// Both ends are included and the sum wraps at 256. For a 24-byte block, 1 to 21 covers address,
// length and data but not the leading letter.
uint8_t Sum(const QByteArray& b, int from, int to) {
    uint8_t s = 0;
    for (int i = from; i <= to; ++i)
        s = uint8_t(s + uint8_t(b.at(i)));
    return s;
}

// Each byte goes through uint8_t first; where char is signed, a byte such as 80 would otherwise
// extend its sign over the higher address bytes.
uint32_t Address(const QByteArray& b) {
    return uint32_t(uint8_t(b.at(1))) << 24 | uint32_t(uint8_t(b.at(2))) << 16 |
           uint32_t(uint8_t(b.at(3))) << 8 | uint32_t(uint8_t(b.at(4)));
}

std::chrono::nanoseconds ThreadCpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Adds the CPU time of one handler run to the radio's own account.
class CpuSpan {
public:
    explicit CpuSpan(std::chrono::nanoseconds& total) : total_(total), start_(ThreadCpuNow()) {}
    ~CpuSpan() { total_ += ThreadCpuNow() - start_; }
    // A copy would add the same span to the total a second time when destroyed.
    CpuSpan(const CpuSpan&) = delete;
    CpuSpan& operator=(const CpuSpan&) = delete;

private:
    std::chrono::nanoseconds& total_;
    std::chrono::nanoseconds start_;
};

constexpr char ImageMagic[] = "HRXSIMIMAGE1\n";
constexpr int ImageMagicLength = sizeof ImageMagic - 1;
constexpr int ImageRecordLength = 4 + 16;

} // namespace

SimRadio::SimRadio() {
    paceTimer_ = new QTimer(this);
    paceTimer_->setSingleShot(true);
    paceTimer_->setTimerType(Qt::PreciseTimer);
    connect(paceTimer_, &QTimer::timeout, this, [this] {
        CpuSpan span(ownCpuTime);
        sendDue();
    });

    trickleTimer_ = new QTimer(this);
    trickleTimer_->setTimerType(Qt::PreciseTimer);
    connect(trickleTimer_, &QTimer::timeout, this, [this] { trickleNext(); });

    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        ::close(master_);
        master_ = -1;
        return;
    }
    slavePath_ = QString::fromLocal8Bit(ptsname(master_));
    // Holding the slave side open keeps the terminal and its raw mode alive while the program
    // under test opens and closes it; on Linux a master with no open slave reports a hangup.
    slaveKeep_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slaveKeep_ >= 0) {
        termios t{};
        tcgetattr(slaveKeep_, &t);
        // Without raw mode the terminal would echo answers back as input, hold bytes until a
        // newline and translate or act on control bytes inside frames.
        cfmakeraw(&t);
        tcsetattr(slaveKeep_, TCSANOW, &t);
    }
    // onReadable reads until nothing is left, so on a blocking descriptor its last read would
    // stall the event loop.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { onReadable(); });
}

SimRadio::~SimRadio() {
    hangUp();
}

void SimRadio::hangUp() {
    pending_.clear();
    if (paceTimer_) paceTimer_->stop();
    if (trickleTimer_) trickleTimer_->stop();
    // The notifier goes before the descriptor it watches is closed. The -1 values let a second
    // call, such as the destructor's, find nothing to close.
    if (notifier_) {
        notifier_->setEnabled(false);
        delete notifier_;
        notifier_ = nullptr;
    }
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
    if (master_ >= 0) ::close(master_);
    slaveKeep_ = master_ = -1;
}

uint8_t SimRadio::byte(uint32_t address) const {
    const auto it = memory_.find(address / 16);
    return it == memory_.end() ? erased : it->second[address % 16];
}

QByteArray SimRadio::bytes(uint32_t address, int count) const {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(byte(address + uint32_t(i))));
    return out;
}

void SimRadio::setBytes(uint32_t address, const QByteArray& data) {
    for (int i = 0; i < data.size(); ++i) {
        const uint32_t a = address + uint32_t(i);
        auto [it, added] = memory_.try_emplace(a / 16);
        if (added) it->second.fill(erased);
        it->second[a % 16] = uint8_t(data.at(i));
    }
}

void SimRadio::setPassword(const QByteArray& password) {
    QByteArray field = password.left(4);
    field.append(QByteArray(4 - field.size(), '\0'));
    setBytes(0x4F80028, field);
}

void SimRadio::loadMarkedLines(const CodecState& st) {
    for (auto line = st.LineMapA.findNext(0, 1); line; line = st.LineMapA.findNext(*line + 1, 1)) {
        const uint32_t a = *line * 16;
        // LineMapA marks lines of two images, split at CommDataHighBegin, and marked lines their
        // image does not contain are skipped. LineMapB belongs to the contact image alone.
        const PagedImage& img = a >= CommDataHighBegin ? st.CommDataHigh : st.CommData;
        if (img.contains(a)) setBytes(a, img.bytesAt(a, 16));
    }
    for (auto line = st.LineMapB.findNext(0, 1); line; line = st.LineMapB.findNext(*line + 1, 1))
        setBytes(*line * 16, st.CommDataContact.bytesAt(*line * 16, 16));
}

// A byte takes ten bits on the wire, with its start and stop bit: 24 bytes at 115200 baud are 240
// bits, about 2.08 ms. Multiplying before dividing keeps the fraction.
std::chrono::nanoseconds SimRadio::wireTime(uint64_t count) const {
    return std::chrono::nanoseconds(count * 10 * 1'000'000'000ull / uint64_t(std::max(baud, 1)));
}

QByteArray SimRadio::saveImage() const {
    std::vector<uint32_t> used;
    for (const auto& [line, bytes] : memory_)
        if (std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; }))
            used.push_back(line);
    // The map has no fixed order; sorting makes equal memories give equal dumps.
    std::sort(used.begin(), used.end());
    QByteArray out(ImageMagic, ImageMagicLength);
    out.reserve(out.size() + qsizetype(used.size()) * ImageRecordLength);
    for (const uint32_t line : used) {
        // The line number is stored lowest byte first, unlike the addresses in frames: 0x4F8002
        // becomes 02 80 4F 00. loadImage reads it back the same way.
        for (int shift = 0; shift < 32; shift += 8)
            out.append(char(line >> shift));
        const auto& bytes = memory_.at(line);
        out.append(reinterpret_cast<const char*>(bytes.data()), 16);
    }
    return out;
}

bool SimRadio::loadImage(const QByteArray& dump) {
    if (!dump.startsWith(QByteArrayView(ImageMagic, ImageMagicLength)) ||
        (dump.size() - ImageMagicLength) % ImageRecordLength != 0)
        return false;
    // The dump is read into a map of its own and replaces the memory as a whole; a refused dump
    // has changed nothing by then.
    std::unordered_map<uint32_t, std::array<uint8_t, 16>> memory;
    for (qsizetype at = ImageMagicLength; at < dump.size(); at += ImageRecordLength) {
        uint32_t line = 0;
        for (int i = 0; i < 4; ++i)
            line |= uint32_t(uint8_t(dump.at(at + i))) << (8 * i);
        auto& bytes = memory[line];
        std::copy_n(dump.constData() + at + 4, 16, reinterpret_cast<char*>(bytes.data()));
    }
    memory_ = std::move(memory);
    return true;
}

bool SimRadio::loadCodeplug(Codeplug& cp) {
    // Each phase puts its lines into memory before the next one runs, so a later failure needs
    // this copy to undo the earlier ones.
    const auto before = memory_;
    CodecState st;
    st.CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
    ClearCommData(st);
    // As a write runs them: the other data (which arranges the contact lists first), then
    // each database phase on its own marks.
    bool ok = SetAllCommData(cp, st);
    if (ok) {
        loadMarkedLines(st);
        SetCommDataByRxContact(cp, st);
        ok = st.CommDataReady;
    }
    if (ok) {
        loadMarkedLines(st);
        st.LineMapA.clear();
        ArrangeContactLists(cp, st);
        SetCommDataByNxdnRxContact(cp, st);
        ok = st.CommDataReady;
    }
    if (ok)
        loadMarkedLines(st);
    else
        memory_ = before;
    return ok;
}

void SimRadio::onReadable() {
    CpuSpan span(ownCpuTime);
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            in_.append(buf, int(n));
            bytesIn += uint64_t(n);
            // The bytes crossed the wire one after another; the frame is in when the last
            // one is.
            if (paced) inFreeAt_ = std::max(Clock::now(), inFreeAt_) + wireTime(uint64_t(n));
            continue;
        }
        break;
    }
    process();
}

// Keeps and counts a frame received; false when the radio hangs up at it.
bool SimRadio::countFrame(const QByteArray& frame) {
    if (keepFrames) frames.push_back(frame);
    ++frameCount;
    // A negative limit means never. With a limit of 2, two frames are answered and the third,
    // though kept and counted, hangs up.
    if (hangUpAfter >= 0 && frameCount > uint64_t(hangUpAfter)) {
        hangUp();
        return false;
    }
    return true;
}

// Returns 1 when a frame was taken, 0 when no set claims the input, and -1 when process must stop,
// either to wait for more bytes or because the radio hung up. The first set with a nonzero length
// decides, so the order of frameSets matters.
int SimRadio::processFrameSets() {
    for (FrameSet* set : frameSets) {
        const int length = set->frameLength(in_);
        if (length == 0) continue;
        if (length < 0 || in_.size() < length) return -1;
        const QByteArray frame = in_.left(length);
        in_.remove(0, length);
        if (!countFrame(frame)) return -1;
        if (const auto answer = set->answer(frame)) reply(frame, *answer);
        return 1;
    }
    return 0;
}

void SimRadio::process() {
    while (!in_.isEmpty() && master_ >= 0) {
        if (const int taken = processFrameSets(); taken != 0) {
            if (taken < 0) return;
            continue;
        }
        const char c = in_.at(0);
        int length = 0;
        if (c == 'P')
            length = 7;
        else if (c == 0x02)
            length = 1;
        else if (c == 'R')
            length = 6;
        else if (c == 'W')
            length = 24;
        else if (c == 'E')
            length = 3;
        else {
            // An unknown first byte is dropped alone, so parsing finds the next frame start behind
            // stray bytes.
            in_.remove(0, 1);
            continue;
        }
        // An incomplete frame stays in in_ until a later read completes it.
        if (in_.size() < length) return;
        const QByteArray frame = in_.left(length);
        in_.remove(0, length);
        if (keepFrames) frames.push_back(frame);
        ++frameCount;
        if (hangUpAfter >= 0 && frameCount > uint64_t(hangUpAfter)) {
            hangUp();
            return;
        }

        QByteArray answer;
        if (frame == "PROGRAM") {
            answer = "ZR\x06";
        } else if (c == 0x02) {
            answer = identReply();
        } else if (c == 'R') {
            const uint32_t a = Address(frame);
            readAddresses.push_back(a);
            // The answer has the layout of a write frame: W, address at 1 to 4, length 10 hex at
            // 5, data at 6 to 21, sum at 22 and 06 at 23.
            answer = frame.left(5);
            answer[0] = 'W';
            answer.append('\x10');
            answer.append(bytes(a, 16));
            answer.append(char(Sum(answer, 1, 21)));
            answer.append('\x06');
        } else if (c == 'W') {
            if (Sum(frame, 1, 21) != uint8_t(frame.at(22)) || frame.at(23) != '\x06') {
                answer = "\x15";
            } else {
                // The block is stored and recorded before reply asks the filter, so one whose
                // answer is dropped still counts as written, and its resend appears again.
                written.push_back(Address(frame));
                setBytes(Address(frame), frame.mid(6, 16));
                answer = "\x06";
            }
        } else if (frame == "END") {
            answer = "\x06";
        } else {
            continue; // not a frame after all
        }
        reply(frame, answer);
        if (frame == "END") emit transferEnded();
    }
}

QByteArray SimRadio::identReply() const {
    QByteArray answer;
    answer.append('I');
    answer.append(model.left(7).leftJustified(7, '\0'));
    answer.append(char(bandCode));
    answer.append(version.left(4).leftJustified(4, '\0'));
    answer.append(char(nxdn ? 1 : 0));
    answer.append('\0');
    answer.append('\x06');
    return answer;
}

void SimRadio::reply(const QByteArray& frame, QByteArray answer) {
    if (silent) return;
    const Action action = filter ? filter(frame) : Action::Answer;
    switch (action) {
    case Action::Drop:
        return;
    case Action::CorruptSum:
        // Index 22 is the sum of a 24-byte read answer; shorter answers pass unchanged.
        if (answer.size() >= 24) answer[22] = char(answer.at(22) + 1);
        break;
    case Action::Nak:
        answer = "\x15";
        break;
    case Action::Garbage:
        answer.prepend("\xAA\x55");
        break;
    case Action::Half:
        answer.truncate(answer.size() / 2);
        break;
    case Action::Answer:
    case Action::Split:
        break;
    }
    // The echo is added after the answer was damaged or cut, so the returned request itself stays
    // whole.
    if (echo) answer.prepend(frame);
    if (trickleMs > 0) {
        trickle(answer);
        return;
    }
    const Clock::time_point start = paced ? inFreeAt_ + turnaround : Clock::now();
    if (action == Action::Split && answer.size() > 10) {
        send(answer.left(10), start);
        const QByteArray rest = answer.mid(10);
        QTimer::singleShot(5, this, [this, rest] { send(rest, Clock::now()); });
        return;
    }
    send(answer, start);
}

void SimRadio::send(const QByteArray& bytes, Clock::time_point earliest) {
    if (!paced) {
        write(bytes);
        return;
    }
    // An answer starts no earlier than the end of the one before it, and is written in one piece
    // when its last byte would have arrived.
    outFreeAt_ = std::max(earliest, outFreeAt_) + wireTime(uint64_t(bytes.size()));
    pending_.push_back({outFreeAt_, bytes});
    sendDue();
}

// Writes what is due. A timer has millisecond grain and may wake late, so the last stretch
// of a wait (a whole turnaround of a millisecond, usually) is spun instead; the timer only
// brings a longer wait down to that stretch.
void SimRadio::sendDue() {
    using namespace std::chrono;
    constexpr auto spinLimit = microseconds(2000);
    while (!pending_.empty()) {
        const auto wait = pending_.front().due - Clock::now();
        if (wait > spinLimit) {
            // The cast cuts off fractions, hence the added 1: a wait of 5.4 ms sets the timer to 4
            // ms and leaves about 1.4 ms to spin.
            if (!paceTimer_->isActive())
                paceTimer_->start(int(duration_cast<milliseconds>(wait - spinLimit).count()) + 1);
            return;
        }
        while (Clock::now() < pending_.front().due) {
        }
        const QByteArray bytes = pending_.front().bytes;
        pending_.pop_front();
        write(bytes);
    }
}

// A new answer replaces whatever was left of the previous one. Its first byte goes out at once,
// the others one per timer tick.
void SimRadio::trickle(const QByteArray& bytes) {
    trickle_ = bytes;
    trickled_ = 0;
    trickleNext();
    trickleTimer_->start(trickleMs);
}

void SimRadio::trickleNext() {
    if (trickled_ >= trickle_.size()) {
        if (!trickleForever || trickle_.isEmpty()) {
            trickleTimer_->stop();
            return;
        }
        trickled_ = 0;
    }
    write(trickle_.sliced(trickled_++, 1));
}

void SimRadio::write(const QByteArray& bytes) {
    if (master_ < 0) return;
    bytesOut += uint64_t(bytes.size());
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes; done marks where the next one continues.
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EAGAIN) continue;
        if (n <= 0) return;
        done += n;
    }
}

} // namespace hrx::test
