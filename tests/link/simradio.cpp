#include "simradio.h"

#include "codec/codecstate.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace hrx::test {

namespace {

uint8_t Sum(const QByteArray& b, int from, int to) {
    uint8_t s = 0;
    for (int i = from; i <= to; ++i)
        s = uint8_t(s + uint8_t(b.at(i)));
    return s;
}

uint32_t Address(const QByteArray& b) {
    return uint32_t(uint8_t(b.at(1))) << 24 | uint32_t(uint8_t(b.at(2))) << 16 |
           uint32_t(uint8_t(b.at(3))) << 8 | uint32_t(uint8_t(b.at(4)));
}

} // namespace

SimRadio::SimRadio() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        ::close(master_);
        master_ = -1;
        return;
    }
    slavePath_ = QString::fromLocal8Bit(ptsname(master_));
    slaveKeep_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slaveKeep_ >= 0) {
        termios t{};
        tcgetattr(slaveKeep_, &t);
        cfmakeraw(&t);
        tcsetattr(slaveKeep_, TCSANOW, &t);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { onReadable(); });
}

SimRadio::~SimRadio() {
    hangUp();
}

void SimRadio::hangUp() {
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
    return it == memory_.end() ? 0 : it->second[address % 16];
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
        auto& line = memory_[a / 16]; // value-initialised: zeros
        line[a % 16] = uint8_t(data.at(i));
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
        const PagedImage& img = a >= CommDataHighBegin ? st.CommDataHigh : st.CommData;
        if (img.contains(a)) setBytes(a, img.bytesAt(a, 16));
    }
    for (auto line = st.LineMapB.findNext(0, 1); line; line = st.LineMapB.findNext(*line + 1, 1))
        setBytes(*line * 16, st.CommDataContact.bytesAt(*line * 16, 16));
}

void SimRadio::onReadable() {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            in_.append(buf, int(n));
            continue;
        }
        break;
    }
    process();
}

void SimRadio::process() {
    while (!in_.isEmpty() && master_ >= 0) {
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
            in_.remove(0, 1);
            continue;
        }
        if (in_.size() < length) return;
        const QByteArray frame = in_.left(length);
        in_.remove(0, length);
        frames.push_back(frame);
        if (hangUpAfter >= 0 && int(frames.size()) > hangUpAfter) {
            hangUp();
            return;
        }

        QByteArray answer;
        if (frame == "PROGRAM") {
            answer = "ZR\x06";
        } else if (c == 0x02) {
            answer.append('I');
            answer.append(model.left(7).leftJustified(7, '\0'));
            answer.append(char(bandCode));
            answer.append(version.left(4).leftJustified(4, '\0'));
            answer.append(char(nxdn ? 1 : 0));
            answer.append('\0');
            answer.append('\x06');
        } else if (c == 'R') {
            const uint32_t a = Address(frame);
            readAddresses.push_back(a);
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
    }
}

void SimRadio::reply(const QByteArray& frame, QByteArray answer) {
    if (silent) return;
    const Action action = filter ? filter(frame) : Action::Answer;
    switch (action) {
    case Action::Drop:
        return;
    case Action::CorruptSum:
        if (answer.size() >= 24) answer[22] = char(answer.at(22) + 1);
        break;
    case Action::Nak:
        answer = "\x15";
        break;
    case Action::Garbage:
        answer.prepend("\xAA\x55");
        break;
    case Action::Answer:
    case Action::Split:
        break;
    }
    if (echo) answer.prepend(frame);
    if (action == Action::Split && answer.size() > 10) {
        send(answer.left(10));
        const QByteArray rest = answer.mid(10);
        QTimer::singleShot(5, this, [this, rest] { send(rest); });
        return;
    }
    send(answer);
}

void SimRadio::send(const QByteArray& bytes) {
    if (master_ < 0) return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EAGAIN) continue;
        if (n <= 0) return;
        done += n;
    }
}

} // namespace hrx::test
