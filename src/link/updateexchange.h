#pragma once
// The update exchange: writes the pages of an update project into the radio, or reads the
// radio's first pages back, as a step machine on the serial port's signals and timers (no
// event loop is nested). It has its own start command (UPDATE, or PROGRAM for a project of
// the older form), its own replies (a lone 06 accepts a frame, 15 asks for it again) and its
// own end byte 18.
//
// Use: Open(job, device, speed); the caller asks its question and either calls Close() or
// shows its progress window, whose timer calls StartUpdate(). The exchange ends with
// finished(ok), its port closed; "Read Complete!" or "Write Complete!" are reported after
// finished(true) (so that the caller has taken a read over by then), "Communication
// Error!" after finished(false) when the radio stopped answering.

#include "updateframes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace hrx {

struct LinkState;

inline constexpr int UpdateKindRead = 1;
inline constexpr int UpdateKindWrite = 2;

struct UpdateJob {
    int kind = 0;
    // The project's header came in the older 14-byte form: PROGRAM, no identify.
    bool olderForm = false;
    // The model the project is for (its cut TargetModel). A write refuses a radio that
    // reports another one; empty: the model is not compared.
    QString targetModel;
    // A write's packets, in order.
    std::vector<UpdatePacket> packets;
    // A read asks for the pages 0 to readPages - 1, page i kept in slot i.
    int readPages = 6;
};

class UpdateMachine;

class UpdateExchange : public QObject {
    Q_OBJECT
public:
    // `link`: the link state the exchange runs under and keeps its progress in.
    explicit UpdateExchange(LinkState& link, QObject* parent = nullptr);
    ~UpdateExchange() override;

    // Opens `device` at the speed given as text. False, with "Open Comport Failed." and the
    // reason reported, when it cannot be opened or the speed is no number, or when another
    // exchange runs.
    bool Open(const UpdateJob& job, const QString& device, const QString& speed);
    // Closes the port of an exchange that is not to start.
    void Close();
    // The pages a read brought, 32 bytes each in slot order.
    const QByteArray& slotBuffer() const;

    static bool Busy();

public slots:
    // Sends the start command: the exchange runs from here.
    void StartUpdate();
    // The answer to relinkRequired(): true starts the whole exchange again.
    void ProvideRelink(bool retry);

signals:
    void progressChanged(int percent);
    // The radio stopped answering during a write: ask OK/Cancel with this text, then call
    // ProvideRelink. Without a receiver it counts as Cancel.
    void relinkRequired(const QString& text);
    // The port is closed; emitted before finished.
    void ending();
    void finished(bool ok);

private:
    friend class UpdateMachine;
    bool hasRelinkReceiver() const;
    std::unique_ptr<UpdateMachine> machine_;
};

} // namespace hrx
