/*
 * Opens each tool as a modal window that lives on the stack of its command handler, so it is gone
 * once exec returns. The band mode, update and picture commands go through RunToolCommand under
 * their own menu name, while the automatic test opens directly. The handlers keep plain pointers
 * to the window and the file commands, so both must outlive the connections.
 */
#include "devicetoolwiring.h"

#include "mainwindow.h"

#include "shell/filecommands.h"
#include "shell/toolcommands.h"
#include "tools/autotest/ui/autotestwindow.h"
#include "tools/bandmode/ui/bandmodedialog.h"
#include "tools/pictures/ui/picturewindow.h"
#include "tools/update/ui/updatewindow.h"

using namespace Qt::StringLiterals;

namespace hrx {

void ConnectDeviceToolCommands(MainWindow& window, FileCommands& files) {
    MainWindow* w = &window;
    FileCommands* f = &files;
    w->connectCommand(u"MnuModelInfo"_s, [w, f] {
        RunToolCommand(u"MnuModelInfo"_s, [w, f] {
            BandModeDialog dialog([f] { return f->AskToSaveChanges(); },
                                  [w] { w->ShowListByData(); }, w);
            dialog.exec();
        });
    });
    w->connectCommand(u"MnuToolUpdate"_s, [w, f] {
        RunToolCommand(u"MnuToolUpdate"_s, [w, f] {
            UpdateWindow dialog([f] { return f->Save(); }, w);
            dialog.exec();
        });
    });
    w->connectCommand(u"MnuHelpAutoTest"_s, [w] {
        AutoTestWindow dialog(w);
        dialog.exec();
    });
    const std::pair<const char*, int> pictures[] = {
        {"MnuToolBootImage", 0}, {"MnuToolCHPic", 1}, {"MnuToolCHPic1", 2}};
    for (const auto& [name, kind] : pictures) {
        const QString command = QString::fromLatin1(name);
        // Name and kind are captured by value, since the loop's variables are gone by the time the
        // command runs.
        w->connectCommand(command, [w, command, kind] {
            RunToolCommand(command, [w, kind] {
                PictureWindow dialog(kind, w);
                dialog.exec();
            });
        });
    }
}

} // namespace hrx
