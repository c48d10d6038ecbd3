#pragma once
// A simulated radio on a pseudo-terminal: the program opens slavePath() through QSerialPort
// like a real device. It answers the link, identify, block read, block write and END frames
// from a sparse memory, and can be told to misbehave. It runs on a QSocketNotifier in the
// caller's thread.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class QSocketNotifier;

namespace hrx {
struct CodecState;
}

namespace hrx::test {

class SimRadio : public QObject {
    Q_OBJECT
public:
    // What the radio does with one frame it received.
    enum class Action { Answer, Drop, CorruptSum, Nak, Garbage, Split };
    using Filter = std::function<Action(const QByteArray& frame)>;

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

    // Memory, by 16-byte line.
    uint8_t byte(uint32_t address) const;
    QByteArray bytes(uint32_t address, int count) const;
    void setBytes(uint32_t address, const QByteArray& data);
    // The password: 4 bytes at 0x4F80028 (shorter texts padded with 0).
    void setPassword(const QByteArray& password);
    // Copies the lines of `st`'s images that LineMapA / LineMapB mark with 1 (an encoded
    // codeplug, as a write would send it).
    void loadMarkedLines(const CodecState& st);
    const std::unordered_map<uint32_t, std::array<uint8_t, 16>>& lines() const { return memory_; }

    // Frames received, in order.
    std::vector<QByteArray> frames;
    // Addresses of the block writes and block reads received.
    std::vector<uint32_t> written;
    std::vector<uint32_t> readAddresses;

    void hangUp();

private:
    void onReadable();
    void process();
    void reply(const QByteArray& frame, QByteArray answer);
    void send(const QByteArray& bytes);

    int master_ = -1;
    int slaveKeep_ = -1; // keeps the slave side open so the master never reads EIO
    QString slavePath_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray in_;
    std::unordered_map<uint32_t, std::array<uint8_t, 16>> memory_;
};

} // namespace hrx::test
