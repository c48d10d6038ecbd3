#pragma once
// The Model, Settings, Tools and Help menu commands without their windows: each shows its
// quick-help topic (when it has one), sets at most one parameter, lets its window run and then
// refreshes one thing of the main window. The windows themselves are the caller's.

#include <QString>

#include <functional>

namespace hrx {

// The quick-help topic of a menu command ("MnuToolMode" -> "ToolMode"); empty for a command
// that shows none.
QString ToolCommandHelpTopic(const QString& command);
// Shows the command's topic, then runs the window.
void RunToolCommand(const QString& command, const std::function<void()>& window);

// The default-channel template command: the channel editor runs with
// Program().IsDefaultChannelMode set, which is cleared again however the editor ends.
void RunDefaultChannelCommand(const std::function<void()>& channelEditor);

// The options command: runs the options dialog, which returns whether it was closed with OK;
// then the category tree is rebuilt when it was, even without a changed box.
void RunAnnexCommand(const std::function<bool()>& annexDialog,
                     const std::function<void()>& rebuildTree);

// The help page of the current language: "Help/<language file name>.html" under DataDir()
// (the language file's extension replaced), else the English one; empty when neither exists.
QString HelpPagePath();

} // namespace hrx
