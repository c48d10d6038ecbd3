#include "radiocommands.h"

#include "codec/codecstate.h"
#include "core/lists/writerefusal.h"
#include "core/records/codeplugmembers.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/outofmemory.h"
#include "files/fileimage.h"
#include "link/codeplugexchange.h"
#include "link/commlog.h"
#include "link/linkstate.h"
#include "link/transferchoice.h"
#include "programinstance.h"
#include "shell/helptips.h"
#include "shell/textcoding.h"

using namespace Qt::StringLiterals;

namespace hrx {

RadioCommands::RadioCommands(Codeplug& cur, Codeplug& pre, Questions& questions,
                             FileCommands& files, CommandHooks hooks)
    : cur_(cur), pre_(pre), ask_(questions), files_(files), hooks_(std::move(hooks)) {}

bool RadioCommands::confirmAndChoose(int confirmKey) {
    if (!ask_.AskOkCancel(GetLanguageText("OTHER", confirmKey), QuestionIcon::Question))
        return false;
    if (!ask_.ChooseTransfer()) return false;
    if (!CheckTransferChosen(Comm().CommObj)) return false;
    // The codecs take the extended-function switch they follow from the exchange's state.
    Comm().AprsPositionChoice = Program().ExtendedFlags[5] != 0;
    return true;
}

// The codecs convert texts as the shell's settings say.
void RadioCommands::prepareCodecs() {
    Comm().Texts = ShellTextCoding();
}

void RadioCommands::Read() {
    ShowMenuHelpTip(u"ReadFromRadio"_s);
    if (!CommandMayStart()) return;
    if (!files_.AskToSaveChanges()) return;
    if (!confirmAndChoose(99105)) return;
    if (!hooks_.startExchange) return;
    // A read that succeeds replaces the working codeplug, then copies it into the file image
    // (takeResult): the image's blocks are taken now, so that the copy cannot run out of
    // memory once the working codeplug is the radio's.
    if (!WithinMemory(MemoryTask::ReadRadio, [this] { ReserveLists(pre_); })) return;
    prepareCodecs();
    const bool started =
        hooks_.startExchange(ExchangeKind::Read, [this](const ExchangeResult& result) {
            takeResult(ExchangeKind::Read, result);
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
    if (Comm().CommObj.otherDataChosen() && !CheckWritePreconditions(cur_)) return;
    prepareCodecs();
    if (hooks_.startExchange)
        hooks_.startExchange(ExchangeKind::Write, [this](const ExchangeResult& result) {
            takeResult(ExchangeKind::Write, result);
        });
}

void RadioCommands::RadioInfo() {
    if (!CommandMayStart()) return;
    prepareCodecs();
    if (hooks_.startExchange)
        hooks_.startExchange(ExchangeKind::RadioInfo, [this](const ExchangeResult& result) {
            takeResult(ExchangeKind::RadioInfo, result);
        });
}

// The radio's identity is kept for the model window and the NXDN switch whether or not the
// exchange went on (a refused radio included). A read that succeeded replaced the working
// codeplug: its band becomes the program's and it becomes the unchanged, untitled file image.
void RadioCommands::takeResult(ExchangeKind kind, const ExchangeResult& result) {
    ProgramState& program = Program();
    if (const auto& radio = result.radio) {
        program.RadioModel = radio->model;
        program.RadioVersion = radio->version;
        program.NxdnEnabled = radio->nxdn;
    }
    if (kind != ExchangeKind::Read || !result.ok || !result.band) return;
    static_cast<BandLimits&>(program) = *result.band;
    NameNewFile();
    GetCurAllData(cur_, pre_);
    if (hooks_.showListByData) hooks_.showListByData();
}

} // namespace hrx
