#pragma once
// The read of the radio's received-APRS log: after the "kaprs" link, the count and the
// entries of list 1 (analog packets), the same for list 2 (digital reports), then eight
// 32-byte chunks per entry that fill its 256-byte payload, first for list 1, then for list
// 2, and END. Event-driven on the port's signals and timers; nothing blocks.
//
// Use: Start(device) opens the port (the log window's own port choice); the
// window's one-shot timer then calls SendLinkCmd(). The read ends with finished(ok), the
// port closed; its messages are reported right after ("Read Aprs Information Success!", or
// the failure texts of the tool windows' message table, in the current language).
// result() holds what was read; after a failure it holds what came before it.

#include "recordlists.h"
#include "toollink.h"

#include <QObject>
#include <QString>

#include <memory>

namespace hrx {

class AprsLogMachine;

class AprsLogExchange : public QObject {
    Q_OBJECT
public:
    // `link`: the link state the exchange runs under (its log switch and echo).
    explicit AprsLogExchange(LinkState& link, QObject* parent = nullptr);
    ~AprsLogExchange() override;

    // Opens `device` and empties the result. Sends nothing. False, with the reason reported,
    // when the port cannot be opened or another radio exchange runs.
    bool Start(const QString& device);
    // From Start until finished.
    bool running() const;
    const AprsLogDownload& result() const;
    // Tests shorten them.
    void setTimeouts(const ToolTimeouts& timeouts);

public slots:
    // The first frame of the read started.
    void SendLinkCmd();

signals:
    void finished(bool ok);

private:
    friend class AprsLogMachine;
    std::unique_ptr<AprsLogMachine> machine_;
};

} // namespace hrx
