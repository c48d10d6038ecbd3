/*
 * Gives three step machines one front: Start picks the machine for the kind, and the link command,
 * password and retry answers then go to the machine last started. machine_ carries that choice;
 * before the first successful Start it is null and those calls do nothing.
 */
#include "codeplugexchange.h"

#include "codeplugmachine.h"
#include "picturemachine.h"
#include "satellitemachine.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QMetaMethod>

namespace hrx {

CodeplugExchange::CodeplugExchange(Codeplug& working, CodecState& st, LinkState& link,
                                   QObject* parent)
    : QObject(parent), codeplug_(std::make_unique<CodeplugMachine>(this, working, st, link)),
      pictures_(std::make_unique<PictureMachine>(this, st, link)),
      satellite_(std::make_unique<SatelliteMachine>(this, st, link)) {}

CodeplugExchange::~CodeplugExchange() = default;

ExchangeMachine* CodeplugExchange::machineFor(ExchangeKind kind) const {
    switch (kind) {
    case ExchangeKind::Read:
    case ExchangeKind::Write:
    case ExchangeKind::RadioInfo:
        return codeplug_.get();
    case ExchangeKind::PictureRead:
    case ExchangeKind::PictureWrite:
        return pictures_.get();
    case ExchangeKind::SatelliteWrite:
        return satellite_.get();
    default:
        return nullptr;
    }
}

bool CodeplugExchange::Start(ExchangeKind kind, const QString& portName) {
    if (Busy()) {
        Report(GetLanguageText("OTHER", 99109));
        return false;
    }
    // machine_ changes only after the machine has started, so a refused start leaves the answers
    // and result() with the earlier machine.
    ExchangeMachine* machine = machineFor(kind);
    if (!machine || !machine->Start(kind, portName)) return false;
    machine_ = machine;
    return true;
}

bool CodeplugExchange::Busy() {
    return ExchangeMachine::Busy();
}

// Goes to the picture machine directly, since it is called before Start, when machine_ may be null
// or another machine.
void CodeplugExchange::SetPicture(int picKind, const QByteArray& data) {
    pictures_->SetPicture(picKind, data);
}

const ExchangeResult& CodeplugExchange::result() const {
    // A static empty result gives the returned reference something lasting to refer to before any
    // exchange.
    static const ExchangeResult none;
    return machine_ ? machine_->result() : none;
}

void CodeplugExchange::SendLinkCmd() {
    if (machine_) machine_->SendLinkCmd();
}

void CodeplugExchange::ProvidePassword(const QString& text, bool ok) {
    if (machine_) machine_->ProvidePassword(text, ok);
}

void CodeplugExchange::ProvideRetry(bool retry) {
    if (machine_) machine_->ProvideRetry(retry);
}

// isSignalConnected is protected in QObject, so ExchangeMachine, a friend, asks through this
// method.
bool CodeplugExchange::hasPasswordReceiver() const {
    return isSignalConnected(QMetaMethod::fromSignal(&CodeplugExchange::passwordRequired));
}

bool CodeplugExchange::hasRetryReceiver() const {
    return isSignalConnected(QMetaMethod::fromSignal(&CodeplugExchange::retryRequired));
}

} // namespace hrx
