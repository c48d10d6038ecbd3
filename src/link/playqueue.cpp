/*
 * Moves two indices round a ring modulo its size; one slot stays free, so equal indices can only
 * mean empty.
 */
#include "playqueue.h"

namespace hrx {

bool PlayQueue::add(PlayCommand command) {
    if (waiting() == Slots - 1) return false;
    slots_[size_t(tail_)] = command;
    tail_ = (tail_ + 1) % Slots;
    return true;
}

PlayCommand PlayQueue::take() {
    if (empty()) return PlayCommand::None;
    last_ = slots_[size_t(head_)];
    head_ = (head_ + 1) % Slots;
    return last_;
}

} // namespace hrx
