/*
 * Picks the message for a task and delivers it; WithinMemory calls the first step before the work
 * starts and the second only after an allocation failed.
 */
#include "outofmemory.h"

#include "language.h"
#include "reporter.h"

namespace hrx {

QString OutOfMemoryText(MemoryTask task) {
    switch (task) {
    case MemoryTask::OpenFile:
        return ProgramText(6001);
    case MemoryTask::SaveFile:
        return ProgramText(6002);
    case MemoryTask::Import:
        return ProgramText(6003);
    case MemoryTask::Export:
        return ProgramText(6004);
    case MemoryTask::ReadRadio:
        return ProgramText(6005);
    case MemoryTask::RadioExchange:
        break;
    }
    // RadioExchange gets here by its break, as would a value outside the enumerators, so no path
    // ends without a return.
    return ProgramText(6006);
}

void TellOutOfMemory(const QString& text, const std::function<void(const QString& text)>& tell) {
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (tell)
        tell(text);
    else
        Report(text, ReportIcon::Warning);
}

} // namespace hrx
