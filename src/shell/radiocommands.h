#pragma once
// The main window's radio commands without widgets: Read from radio, Write to radio and the
// radio-information read. They ask, let the user choose what to transfer, check what a write
// needs, and hand over to the exchange (CommandHooks::startExchange); the exchange reports
// its own outcome. The shell keeps what the radio said about itself (any exchange that got
// that far), and a read that succeeded brings its band, becomes the untitled file image too
// and reloads the window.

#include "filecommands.h"

namespace hrx {

struct Codeplug;

class RadioCommands {
public:
    // `files` asks the save question before a read.
    RadioCommands(Codeplug& cur, Codeplug& pre, Questions& questions, FileCommands& files,
                  CommandHooks hooks);

    // Reads the codeplug from the radio into the working copy.
    void Read();
    // Writes the working copy to the radio.
    void Write();
    // Reads what the radio says about itself (the menu's command and the tree's node).
    void RadioInfo();

private:
    // The confirmation and the transfer choice; false when the command stops there.
    bool confirmAndChoose(int confirmKey);
    void prepareCodecs();
    // What the shell keeps of an exchange that ended (see radiocommands.cpp).
    void takeResult(ExchangeKind kind, const ExchangeResult& result);

    Codeplug& cur_;
    Codeplug& pre_;
    Questions& ask_;
    FileCommands& files_;
    CommandHooks hooks_;
};

} // namespace hrx
