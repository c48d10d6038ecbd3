#pragma once
// The port box of a tool window (update, voice records): the listed ports, starting at the
// port the radio exchanges use (the link state's ComPort), also when the listing does not
// show it (a pty, an adapter unplugged), which it then shows after the listed ports. Opening
// the window writes nothing; only choosing another port in the box makes that port the one of
// every exchange and writes it under "comPort".

#include <QString>
#include <QStringList>

namespace hrx {

struct LinkState;

class ToolPortBox {
public:
    // Lists the ports (the first ComboPortLimit) and selects the link's port.
    explicit ToolPortBox(LinkState& link);

    const QStringList& names() const { return names_; }
    // The row of the port in use; -1 when there is none.
    int current() const { return current_; }
    // The port in use is one of the listed ports.
    bool listed() const { return current_ >= 0 && current_ < listedCount_; }

    // The user chose row `row`: another port than the one in use becomes the link's port and is
    // written to "mysetup.ini". True when the port changed.
    bool choose(int row);

private:
    LinkState* link_;
    QStringList names_;
    int current_ = -1;
    int listedCount_ = 0;
};

} // namespace hrx
