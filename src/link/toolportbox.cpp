#include "toolportbox.h"

#include "linkstate.h"
#include "portchoice.h"
#include "portlist.h"

namespace hrx {

ToolPortBox::ToolPortBox(LinkState& link) : link_(&link) {
    const QString& port = link.ComPort;
    for (const SerialPortEntry& entry : EnumComPorts()) {
        if (names_.size() == ComboPortLimit) break;
        // The port may be stored under another of its names (its device path, its by-id link).
        if (current_ < 0 && entry.matches(port)) current_ = int(names_.size());
        names_ << entry.name();
    }
    listedCount_ = int(names_.size());
    if (current_ < 0 && !port.isEmpty()) {
        current_ = int(names_.size());
        names_ << port;
    }
}

bool ToolPortBox::choose(int row) {
    if (row < 0 || row >= names_.size() || row == current_) return false;
    current_ = row;
    link_->ComPort = names_[row];
    WriteComPortSetting(link_->ComPort);
    return true;
}

} // namespace hrx
