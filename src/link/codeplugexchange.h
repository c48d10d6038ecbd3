#pragma once
// One radio exchange of the main window and the tool windows: the codeplug read, the codeplug
// write and the radio-information read (CodeplugMachine), the picture read and write
// (PictureMachine) and the satellite-table write (SatelliteMachine), each a step machine on
// the serial port's signals and timers over the step loop they share (exchangemachine.h).
// Every accepted reply moves the machine one step and sends the next frame; nothing blocks
// and no event loop is nested.
//
// Use: set the codec state's CommObj (the transfer choice), then Start(kind, device); the progress
// window's 100 ms timer (or, for the radio-information read, the command itself) calls
// SendLinkCmd(). The exchange ends with finished(ok); its messages have gone through
// Report() by then, the port is closed and result() tells what the radio said. The exchange
// writes no program state: the shell takes what it keeps from the result.

#include "linkstate.h"

#include "core/records/programstate.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace hrx {

struct Codeplug;
struct CodecState;
class ExchangeMachine;
class CodeplugMachine;
class PictureMachine;
class SatelliteMachine;

// What the radio's identify reply said about it.
struct RadioIdentity {
    QString model;
    QString version;
    int bandCode = 0;
    QString bandText; // the band mode text of bandCode (empty for a code the program lacks)
    bool nxdn = false;
};

// How an exchange ended. The radio's identity is there once its identify reply came, also
// when the exchange then failed or refused the radio; the band limits only after a read that
// succeeded (the band of the codeplug now in the working copy).
struct ExchangeResult {
    bool ok = false;
    std::optional<RadioIdentity> radio;
    std::optional<BandLimits> band;
};

class CodeplugExchange : public QObject {
    Q_OBJECT
public:
    // `working` is the codeplug a write sends (to a radio of the band in its settings header)
    // and a successful read replaces; `st` the memory image and codec state of the transfer;
    // `link` the link state the exchange runs under and keeps its steps and progress in.
    CodeplugExchange(Codeplug& working, CodecState& st, LinkState& link, QObject* parent = nullptr);
    ~CodeplugExchange() override;

    // Opens `portName` (any existing device path) for exchange `kind` (Read, Write, RadioInfo,
    // PictureRead, PictureWrite, or SatelliteWrite: the satellite area of the memory image,
    // which the caller fills after this), clears the memory image and sets the first marks.
    // Sends nothing. False, with the reason reported, when the port cannot be opened, the kind
    // is not one of these, or another exchange runs.
    bool Start(ExchangeKind kind, const QString& portName);
    // The picture of a picture read or write: 0 the boot picture, 1 and 2 the
    // standby pictures, and the bytes a write sends. Set before Start; after a successful
    // read the picture is in CodecState::CommData (GetPicFromCommData).
    void SetPicture(int picKind, const QByteArray& data = {});

    // True while any exchange runs (from a successful Start to finished).
    static bool Busy();

    // The result of the last exchange started, complete when finished() is emitted.
    const ExchangeResult& result() const;

public slots:
    // Sends the link command: the first frame of the exchange started.
    void SendLinkCmd();
    // The answer to passwordRequired(): the text entered and whether OK was pressed.
    void ProvidePassword(const QString& text, bool ok);
    // The answer to retryRequired(): true = Retry (start again at the link), false = Cancel.
    void ProvideRetry(bool retry);

signals:
    void progressChanged(int percent);
    // The activity label of the progress window (ReadDataToWrite / OrderDataToWrite texts).
    void activityChanged(const QString& text);
    // The radio holds a password that differs from the one entered: ask for it (text key
    // 3100/3101 of "OTHER"), then call ProvidePassword. Without a receiver the prompt counts
    // as cancelled.
    void passwordRequired();
    // The radio does not answer: ask Retry/Cancel with this text (key 2003 of "OTHER"), then
    // call ProvideRetry. Without a receiver it counts as Cancel.
    void retryRequired(const QString& text);
    // The exchange is over and its port closed; emitted before its closing messages are
    // reported, so that the progress window is gone when they show.
    void ending();
    // The exchange ended; the port is closed. For a successful read the working codeplug
    // holds the radio's data and result() its band (the shell then takes the band over, copies
    // the codeplug into the file image and reloads); for a successful radio-information read
    // the block at 0x4F80000 is in CodecState::CommData.
    void finished(bool ok);

private:
    friend class ExchangeMachine;
    bool hasPasswordReceiver() const;
    bool hasRetryReceiver() const;
    // The machine of `kind`; null for a kind the exchange does not run.
    ExchangeMachine* machineFor(ExchangeKind kind) const;

    // The machines live as long as the exchange: a receiver of finished() may start the next
    // exchange while the last one's step is still on the stack.
    std::unique_ptr<CodeplugMachine> codeplug_;
    std::unique_ptr<PictureMachine> pictures_;
    std::unique_ptr<SatelliteMachine> satellite_;
    // The machine of the exchange last started; null before the first.
    ExchangeMachine* machine_ = nullptr;
};

} // namespace hrx
