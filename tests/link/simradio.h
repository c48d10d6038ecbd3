#pragma once
// A simulated radio on a pseudo-terminal: the program opens slavePath() through QSerialPort
// like a real device. It answers the link, identify, block read, block write and END frames
// from a sparse memory, and can be told to misbehave. It runs on a QSocketNotifier in the
// caller's thread. Paced, it answers no sooner than a real radio on the wire could: every
// byte takes 10 bit times (8N1) each way, and a reply starts a turnaround after the frame.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace hrx {
struct Codeplug;
struct CodecState;
} // namespace hrx

namespace hrx::test {

class SimRadio : public QObject {
    Q_OBJECT
public:
    // What the radio does with one frame it received.
    // Split sends the reply in two pieces; Half sends its first half only.
    enum class Action { Answer, Drop, CorruptSum, Nak, Garbage, Split, Half };
    using Filter = std::function<Action(const QByteArray& frame)>;

    using Clock = std::chrono::steady_clock;

    SimRadio();
    ~SimRadio() override;

    bool isOpen() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }

    // Identity.
    QByteArray model = "HRX-5N3";
    QByteArray version = "V100";
    int bandCode = 0;
    bool nxdn = true;
    bool echo = false; // echo every frame before the reply
    bool silent = false;
    Filter filter; // per frame; Answer when unset
    // Drops the line to the program (closes the pseudo-terminal) when this many frames
    // have been received; -1 never.
    int hangUpAfter = -1;

    // Trickling: every reply goes out one byte every trickleMs (0: as a whole), the first at
    // once; a new reply takes the place of one still going out. With trickleForever the last
    // reply starts again once it is out, so that the line is never silent.
    int trickleMs = 0;
    bool trickleForever = false;

    // Wire pacing (off: replies go out at once).
    bool paced = false;
    int baud = 921600;
    std::chrono::microseconds turnaround{1000};
    // The time `count` bytes take on the wire at `baud`, 10 bits each.
    std::chrono::nanoseconds wireTime(uint64_t count) const;

    // Memory, by 16-byte line. Lines never written read as `erased` (0xFF: an erased radio).
    uint8_t erased = 0;
    uint8_t byte(uint32_t address) const;
    QByteArray bytes(uint32_t address, int count) const;
    void setBytes(uint32_t address, const QByteArray& data);
    // The password: 4 bytes at 0x4F80028 (shorter texts padded with 0).
    void setPassword(const QByteArray& password);
    // Copies the lines of `st`'s images that LineMapA / LineMapB mark with 1 (an encoded
    // codeplug, as a write would send it).
    void loadMarkedLines(const CodecState& st);
    // The memory a write of everything would leave: the other data, the received-contact
    // database and the NXDN received contacts of `cp`, encoded with the program's current
    // band. False, the memory untouched, when an encoder failed (it has reported why).
    bool loadCodeplug(Codeplug& cp);
    const std::unordered_map<uint32_t, std::array<uint8_t, 16>>& lines() const { return memory_; }

    // Frames received, in order (only while keepFrames; a benchmark's millions need not be
    // kept), and the traffic counted always.
    bool keepFrames = true;
    std::vector<QByteArray> frames;
    uint64_t frameCount = 0;
    uint64_t bytesIn = 0;  // from the program
    uint64_t bytesOut = 0; // to the program
    // CPU time spent in the radio's own handlers (pacing waits included), so that a
    // benchmark in the same thread can tell the program's share.
    std::chrono::nanoseconds ownCpuTime{0};
    // Addresses of the block writes and block reads received.
    std::vector<uint32_t> written;
    std::vector<uint32_t> readAddresses;

    void hangUp();

    // The frames of further exchanges, each taught in a file of its own. frameLength: the
    // length of the frame at the head of `in`, 0 when it is not one of the set's, -1 when
    // more bytes must come first; answer: the reply to it, none for no reply. The sets are
    // asked in order before the radio's own frames.
    class FrameSet {
    public:
        virtual ~FrameSet() = default;
        virtual int frameLength(const QByteArray& in) const = 0;
        virtual std::optional<QByteArray> answer(const QByteArray& frame) = 0;
    };
    std::vector<FrameSet*> frameSets;

    // The 16-byte identify reply of this radio.
    QByteArray identReply() const;

    // Dumps every line that holds a byte other than 0 as its 4-byte little-endian line
    // number and 16 bytes, behind a magic; loadImage replaces the memory with such a dump.
    QByteArray saveImage() const;
    bool loadImage(const QByteArray& dump);

signals:
    // An END frame was answered: a transfer is over.
    void transferEnded();

private:
    void onReadable();
    void process();
    // 1: a frame of a set was taken; 0: none is a set's; -1: wait for more bytes.
    int processFrameSets();
    bool countFrame(const QByteArray& frame);
    void reply(const QByteArray& frame, QByteArray answer);
    // Sends now, or, paced, queues the bytes to leave when the wire lets them, no sooner
    // than `earliest`.
    void send(const QByteArray& bytes, Clock::time_point earliest);
    void write(const QByteArray& bytes);
    void sendDue();
    void trickle(const QByteArray& bytes);
    void trickleNext();

    struct Pending {
        Clock::time_point due; // when the last byte has crossed the wire
        QByteArray bytes;
    };

    int master_ = -1;
    int slaveKeep_ = -1; // keeps the slave side open so the master never reads EIO
    QString slavePath_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray in_;
    QTimer* paceTimer_ = nullptr;
    QTimer* trickleTimer_ = nullptr;
    QByteArray trickle_; // the reply going out byte by byte
    qsizetype trickled_ = 0;
    std::deque<Pending> pending_;
    Clock::time_point inFreeAt_{};  // the program's last byte to the radio is across
    Clock::time_point outFreeAt_{}; // the radio's last queued byte is across
    std::unordered_map<uint32_t, std::array<uint8_t, 16>> memory_;
};

} // namespace hrx::test
