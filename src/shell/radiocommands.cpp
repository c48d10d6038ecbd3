#include "radiocommands.h"

#include "shell/helptips.h"
#include "codec/codecstate.h"
#include "core/lists/memberclean.h"
#include "core/services/language.h"
#include "files/fileimage.h"
#include "link/commlog.h"
#include "link/linkstate.h"
#include "link/transferchoice.h"

using namespace Qt::StringLiterals;

namespace hrx {

RadioCommands::RadioCommands(Codeplug& cur, Codeplug& pre, Questions& questions,
                             FileCommands& files, CommandHooks hooks)
    : cur_(cur), pre_(pre), ask_(questions), files_(files), hooks_(std::move(hooks)) {}

bool RadioCommands::confirmAndChoose(int confirmKey) {
    if (!ask_.AskOkCancel(GetLanguageText("OTHER", confirmKey), QuestionIcon::Question))
        return false;
    if (!ask_.ChooseTransfer()) return false;
    return CheckTransferChosen(Comm().CommObj);
}

void RadioCommands::Read() {
    ShowMenuHelpTip(u"ReadFromRadio"_s);
    if (!CommandMayStart()) return;
    if (!files_.AskToSaveChanges()) return;
    if (!confirmAndChoose(99105)) return;
    if (!hooks_.startExchange) return;
    const bool started = hooks_.startExchange(KindRead, [this](bool ok) {
        if (!ok) return;
        // The exchange replaced the working codeplug; it becomes the unchanged file image.
        GetCurAllData(cur_, pre_);
        if (hooks_.showListByData) hooks_.showListByData();
    });
    if (started && Link().LogOn) {
        CommLog& log = Log();
        log.AddLogLine(u"初始化读取数据"_s);
        log.AddLogLine(u"初始化读取数据完毕"_s);
        log.AddLogLine(u"初始化读取优化"_s);
        log.AddLogLine(u"初始化读取优化完毕"_s);
    }
}

void RadioCommands::Write() {
    ShowMenuHelpTip(u"WriteToRadio"_s);
    if (!CommandMayStart()) return;
    if (!confirmAndChoose(99106)) return;
    // The radio needs a radio ID, a contact and a zone when the codeplug itself goes.
    if (Comm().CommObj[TransferOtherData] > 0 && !CheckWritePreconditions(cur_)) return;
    if (hooks_.startExchange) hooks_.startExchange(KindWrite, [](bool) {});
}

void RadioCommands::RadioInfo() {
    if (!CommandMayStart()) return;
    if (hooks_.startExchange) hooks_.startExchange(KindRadioInfo, [](bool) {});
}

} // namespace hrx
