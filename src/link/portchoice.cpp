/*
 * Keeps the selected row and the path text of the port dialog in step: choosing a row sets the
 * path, and typing a path looks for its row. Both start from the link state's port, and accept()
 * carries the result back, first to the link state and then to the settings file.
 */
#include "portchoice.h"

#include "core/services/language.h"
#include "core/services/mysetup.h"
#include "core/services/reporter.h"
#include "linkstate.h"

using namespace Qt::StringLiterals;

namespace hrx {

PortChoice::PortChoice(LinkState& link) : link_(link) {
    fill();
}

void PortChoice::fill() {
    ports_ = EnumComPorts();
    selected_ = -1;
    path_.clear();
    const QString& port = link_.ComPort;
    for (int row = 0; row < int(ports_.size()); ++row) {
        if (ports_[row].matches(port)) {
            selectRow(row);
            return;
        }
    }
    // A configured port that is not listed (a pty) still stands in the path field.
    path_ = port;
}

QString PortChoice::title() const {
    return GetLanguageText("OTHER", 1401);
}

QString PortChoice::prompt() const {
    return GetLanguageText("OTHER", 1402);
}

QStringList PortChoice::lines() const {
    QStringList lines;
    for (const SerialPortEntry& entry : ports_)
        lines << entry.displayText();
    return lines;
}

void PortChoice::selectRow(int row) {
    // A row out of range drops the selection but leaves the path text as it was.
    if (row < 0 || row >= int(ports_.size())) {
        selected_ = -1;
        return;
    }
    selected_ = row;
    path_ = ports_[row].name();
}

void PortChoice::setPath(const QString& path) {
    path_ = path.trimmed();
    selected_ = -1;
    for (int row = 0; row < int(ports_.size()); ++row) {
        if (ports_[row].matches(path_)) {
            selected_ = row;
            return;
        }
    }
}

// Compares only the number of ports. A refill discards a path typed but not yet accepted.
bool PortChoice::refresh() {
    if (EnumComPorts().size() == ports_.size()) return false;
    fill();
    return true;
}

PortChoice::Outcome PortChoice::accept() {
    QString port = path_;
    // A typed device path that matched a row is stored under that row's name, the by-id link when
    // it has one.
    if (selected_ >= 0) port = ports_[selected_].name();
    if (port.isEmpty()) return Outcome::Unchanged;
    if (!ComPortExists(port)) {
        Report(ProgramText(2012).arg(port));
        return Outcome::Missing;
    }
    link_.ComPort = port;
    WriteComPortSetting(port);
    return Outcome::Taken;
}

bool WriteComPortSetting(const QString& port) {
    return WriteMySetupKey(ComPortKey, port);
}

} // namespace hrx
