#pragma once
// What the progress window of a read, write or update shows: a caption naming the exchange,
// an activity text, the bar's value and the percentage text, and the port the exchange talks
// on (so that a wait on the wrong port shows which one it is).

#include "linkstate.h"

#include <QString>

namespace hrx {

class ProgressState {
public:
    // The caption follows the exchange kind (Read, Write); any other kind (an update)
    // keeps the window's own caption.
    explicit ProgressState(ExchangeKind commKind);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    const QString& label() const { return label_; }
    void setLabel(const QString& label) { label_ = label; }
    int value() const { return value_; }
    QString percentText() const;
    // "Serial Port: " and the port's line of the port list; empty until a port is set.
    void setPort(const QString& port);
    const QString& portText() const { return portText_; }

    void SetProgressValue(int percent);
    // The received-contact database encoder's preparation texts; `done` shows the plain
    // activity text again. Both start the bar from 0.
    void ReadDataToWrite(bool done);
    void OrderDataToWrite(bool done);

private:
    QString caption_;
    QString label_;
    QString portText_;
    int value_ = 0;
};

} // namespace hrx
