#pragma once
// The one place where a command's running out of memory ends: the commands whose work takes
// memory in proportion to a file or a list (the open, the save, the imports and exports, a
// radio read) run it through WithinMemory. Their work is made whole or not at all, or on
// copies, so that when an allocation fails (std::bad_alloc) what the user had is as it was;
// the command then ends with a message that says so and the program goes on.

#include <QString>

#include <functional>
#include <new>

namespace hrx {

// What ran out of memory: each has its message.
enum class MemoryTask {
    OpenFile,     // an open or import of a codeplug file
    SaveFile,     // a save of the codeplug file
    Import,       // an import of other files into the codeplug (CSV, app data)
    Export,       // an export of the codeplug into other files
    ReadRadio,    // a read from the radio
    RadioExchange // any other exchange with the radio
};

// "Not enough memory to ..." for `task`, and what is as it was.
QString OutOfMemoryText(MemoryTask task);
// Gives `tell` the text; without `tell`, reports it as a warning.
void TellOutOfMemory(const QString& text, const std::function<void(const QString& text)>& tell);

// Runs `work`. When it runs out of memory, `tell` gets OutOfMemoryText(task) (by default it is
// reported as a warning) and the result is false.
template <class Work>
bool WithinMemory(MemoryTask task, Work&& work,
                  const std::function<void(const QString& text)>& tell = {}) {
    // The text is at hand before the work starts: looking it up (a language file read) may
    // find no memory once the work has used it up.
    const QString text = OutOfMemoryText(task);
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
    }
    // Outside the handler: what the work held is given back by now, which leaves room for
    // the message.
    TellOutOfMemory(text, tell);
    return false;
}

} // namespace hrx
