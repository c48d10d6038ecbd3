/*
 * Ties the window's menu items to FileCommands and RadioCommands, which ask the user through
 * WidgetQuestions and reach the window through a set of hooks. One CommandSet holds all three and
 * is a child of the window, so the references the menu handlers capture stay valid as long as the
 * window keeps its children. A radio exchange begun through the hooks marks the window as busy
 * until its result comes, and then hands that result to the command that began it.
 */
#include "commandwiring.h"

#include "devicetoolwiring.h"
#include "mainwindow.h"

#include "codec/codecstate.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "link/modelinfo.h"
#include "linkwindows/ui/exchangerunner.h"
#include "linkwindows/ui/modelinfowindow.h"
#include "linkwindows/ui/transferchoicedialog.h"
#include "shell/filecommands.h"
#include "shell/programinstance.h"
#include "shell/radiocommands.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/savefiledialog.h"

#include <QFileDialog>
#include <QObject>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The commands and their questions, owned by the window.
class CommandSet : public QObject {
public:
    explicit CommandSet(MainWindow& window)
        : QObject(&window), questions(&window), files(Cur, Pre, questions, hooks(window)),
          radio(Cur, Pre, questions, files, hooks(window)) {}

    // Members are built in the order declared here: questions is handed to files, and both are
    // handed to radio, so this order must stay.
    WidgetQuestions questions;
    FileCommands files;
    RadioCommands radio;

private:
    // Static because it runs in the constructor's initialiser list, before the members it serves
    // are built.
    static CommandHooks hooks(MainWindow& window) {
        CommandHooks h;
        h.showListByData = [&window] { window.ShowListByData(); };
        h.setCaption = [&window](const QString& caption) { window.setCaption(caption); };
        // The window takes no other command until the exchange ended, also where no
        // progress window covers it (the radio-information read).
        h.startExchange = [&window](ExchangeKind kind,
                                    std::function<void(const ExchangeResult&)> done) {
            // Set before the start: if the exchange ended inside the call, setting it afterwards
            // would leave the window busy for good.
            window.setTransferRunning(true);
            const bool started = RunCodeplugExchange(
                &window, Cur, kind,
                [&window, done = std::move(done)](const ExchangeResult& result) {
                    // Cleared before done runs, so that whatever the command does with the result
                    // finds the window free again.
                    window.setTransferRunning(false);
                    if (done) done(result);
                });
            // A refused start takes the busy state back here instead of leaving it to the result
            // callback.
            if (!started) window.setTransferRunning(false);
            return started;
        };
        return h;
    }
};

} // namespace

Answer WidgetQuestions::AskYesNoCancel(const QString& text) {
    return BoxQuestions(parent_).AskYesNoCancel(text);
}

bool WidgetQuestions::AskOkCancel(const QString& text, QuestionIcon icon) {
    return BoxQuestions(parent_).AskOkCancel(text, icon);
}

Answer WidgetQuestions::AskChoice(const QString& text, const QString& first,
                                  const QString& second) {
    return BoxQuestions(parent_).AskChoice(text, first, second);
}

// Qt's file dialogs take their filters as one string parted by ";;", so "A (*.a)" and "B (*.b)"
// become "A (*.a);;B (*.b)".
QString WidgetQuestions::ChooseOpenFile(const QString& startName, const QStringList& filters) {
    return GetOpenFileName(parent_, FileKind::Codeplug, filters.join(u";;"_s), startName);
}

QString WidgetQuestions::ChooseSaveFile(const QString& startName, const QStringList& filters) {
    return GetSaveFileName(parent_, FileKind::Codeplug, startName, filters.join(u";;"_s));
}

// The result tells just whether the dialog was accepted; the dialog itself is handed Comm() to
// work on.
bool WidgetQuestions::ChooseTransfer() {
    const ProgramState& p = Program();
    TransferChoiceDialog dialog(Comm(), p.NxdnEnabled, p.IsDefaultEdition, parent_);
    return dialog.exec() == QDialog::Accepted;
}

void ConnectFileAndRadioCommands(MainWindow& window) {
    // Not deleted here: the window, as its QObject parent, owns it.
    auto* set = new CommandSet(window);
    FileCommands& files = set->files;
    RadioCommands& radio = set->radio;
    window.connectCommand(u"mnuFileNew"_s, [&files] { files.New(); });
    window.connectCommand(u"MnuSetInit"_s, [&files] { files.Initialize(); });
    window.connectCommand(u"mnuFileOpen"_s, [&files] { files.Open(); });
    window.connectCommand(u"mnuFileSave"_s, [&files] { files.Save(); });
    window.connectCommand(u"mnuFileSaveAs"_s, [&files] { files.SaveAs(); });
    window.connectCommand(u"MnuToolExport"_s, [&files] { files.Export(); });
    window.connectCommand(u"mnuProRead"_s, [&radio] { radio.Read(); });
    window.connectCommand(u"MnuProWrite"_s, [&radio] { radio.Write(); });
    window.connectCommand(u"MnuEMg"_s, [&radio] { radio.RadioInfo(); });
    window.setRadioInfoRead([&radio] { radio.RadioInfo(); });
    MainWindow::RegisterTreeDialog(u"Frm_Normal"_s, [](QWidget* parent) {
        // Read when the tree node is opened, not when it is registered, so the window shows the
        // model and band of that moment.
        const ProgramState& p = Program();
        OpenModelInfoWindow(MakeModelInfoView(p.RadioModel, p.RadioVersion, p.CodeplugBandCode),
                            parent);
    });
    window.setCloseQuestion([&files] { return files.QueryClose(); });
    ConnectDeviceToolCommands(window, files);
}

} // namespace hrx
