#pragma once
// The commands of the radio's record playback mode waiting to be sent: a ring of ten slots
// holding at most nine commands, taken oldest first.

#include <QString>

#include <array>

namespace hrx {

enum class PlayCommand { None, Play, Stop, End };

class PlayQueue {
public:
    static constexpr int Slots = 10;

    void clear() { head_ = tail_ = 0; }
    bool empty() const { return head_ == tail_; }
    int waiting() const { return (tail_ - head_ + Slots) % Slots; }
    // False, nothing changed, when nine wait already.
    bool add(PlayCommand command);
    // The oldest command (None when empty), kept as last().
    PlayCommand take();
    PlayCommand last() const { return last_; }

private:
    std::array<PlayCommand, Slots> slots_{};
    int head_ = 0;
    int tail_ = 0;
    PlayCommand last_ = PlayCommand::None;
};

} // namespace hrx
