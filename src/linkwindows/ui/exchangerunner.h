#pragma once
// Runs one radio exchange from a main-window command, without blocking: the progress window
// (read and write) opens window-modally and its one-shot timer sends the link command; the
// exchange's questions (password, Retry/Cancel) open as window-modal dialogs and answer it
// when they close. The caller returns at once; `done` is called when the exchange ended.

#include "link/linkstate.h"

#include <functional>

class QWidget;

namespace hrx {

struct Codeplug;
struct ExchangeResult;

// Starts exchange `kind` (Read, Write or RadioInfo) on the configured port
// (Link().ComPort) with `working` as the codeplug it reads into or writes from; the
// transfer choice must already be in Comm().CommObj. False when the exchange could not
// start (its reason has been reported) or another one runs; `done` is then not called.
// After a successful radio-information read the block is decoded into RadioInfo() (its texts
// in Comm().Texts, which the shell set) and its window opened before `done` runs with the
// exchange's result.
bool RunCodeplugExchange(QWidget* parent, Codeplug& working, ExchangeKind kind,
                         std::function<void(const ExchangeResult&)> done = {});

} // namespace hrx
