#pragma once
// The port dialog's state: the listed ports, the selected line, and the device path field
// in which a port that is not listed (a pty, a by-id link) can be typed.

#include "dialogtexts.h"
#include "portlist.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace hrx {

struct LinkState;

class PortChoice : public OkCancelTexts {
public:
    // Lists the ports and selects the configured one (`link`'s ComPort, which OK sets).
    explicit PortChoice(LinkState& link);

    QString title() const;
    QString prompt() const;

    QStringList lines() const;
    const std::vector<SerialPortEntry>& ports() const { return ports_; }

    int selectedRow() const { return selected_; }
    // Selecting a line puts its port's name in the path field; -1 selects none.
    void selectRow(int row);
    const QString& path() const { return path_; }
    // Typing selects the line of the typed port, or none.
    void setPath(const QString& path);

    // The dialog's timer: lists the ports again; when their number changed the list is
    // filled anew with the configured port selected again. True when the list changed.
    bool refresh();

    // OK: an existing port in the path field becomes the configured port and is written to
    // "mysetup.ini"; an empty field changes nothing. A port that does not exist changes
    // nothing either and is reported ("<path> does not exist", the path as the field holds
    // it), so that the dialog can stay open for another.
    enum class Outcome { Taken, Unchanged, Missing };
    Outcome accept();

private:
    void fill();

    LinkState& link_;
    std::vector<SerialPortEntry> ports_;
    int selected_ = -1;
    QString path_;
};

// Makes `port` the configured port of "mysetup.ini" (the per-user copy, which keeps the
// shipped file's other keys): what the port dialog's and the tool windows' choices store.
// False, with the note on the status line, when the file could not be written.
bool WriteComPortSetting(const QString& port);

} // namespace hrx
