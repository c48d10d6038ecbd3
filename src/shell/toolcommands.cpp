/*
 * Runs tool commands: the help tip that belongs to a command is shown first, then the window the
 * caller passed in is called. The default-channel and annex commands take the same path and add a
 * mode flag around the editor or a tree rebuild after a saved dialog. The help page of the current
 * language is found here too.
 */
#include "toolcommands.h"

#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/paths.h"
#include "programinstance.h"
#include "shell/helptips.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const std::map<QString, QString>& helpTopics() {
    static const std::map<QString, QString> topics{
        {u"MnuModelInfo"_s, u"ModelInformation"_s},
        {u"MnuSetCom"_s, u"SetCOM"_s},
        {u"MnuToolIn"_s, u"ToolImport"_s},
        {u"MnuToolOut"_s, u"ToolExport"_s},
        {u"MnuToolMode"_s, u"ToolMode"_s},
        {u"MnuToolExtended"_s, u"ToolExtended"_s},
        {u"MnuToolBootImage"_s, u"ToolBootImage"_s},
        {u"MnuToolDefaultCH"_s, u"ToolDefaultChannelInformation"_s},
        {u"MnuToolAnnex"_s, u"ToolOptions"_s},
        {u"MnuToolCHPic"_s, u"ToolStandbyBKPicture"_s},
        {u"MnuToolCHPic1"_s, u"ToolStandbyBKPicture"_s},
        {u"MnuHelpAbout"_s, u"HelpAbout"_s},
    };
    return topics;
}

QString helpPage(const QString& languageFile) {
    QString name = languageFile;
    // Only the last extension goes: "a.b.txt" gives "Help/a.b.html", and a name without a dot is
    // kept whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return QDir(DataDir()).filePath(u"Help/"_s + name + u".html"_s);
}

// Clears the template mode on every way out of the editor.
struct DefaultChannelMode {
    DefaultChannelMode() { Program().IsDefaultChannelMode = true; }
    // Sets false instead of restoring the earlier value, so two of these must not nest.
    ~DefaultChannelMode() { Program().IsDefaultChannelMode = false; }
    DefaultChannelMode(const DefaultChannelMode&) = delete;
    DefaultChannelMode& operator=(const DefaultChannelMode&) = delete;
};

} // namespace

QString ToolCommandHelpTopic(const QString& command) {
    const auto it = helpTopics().find(command);
    return it == helpTopics().end() ? QString() : it->second;
}

void RunToolCommand(const QString& command, const std::function<void()>& window) {
    const QString topic = ToolCommandHelpTopic(command);
    if (!topic.isEmpty()) ShowMenuHelpTip(topic);
    // Runs also for a command without a topic, which just gets no tip.
    if (window) window();
}

void RunDefaultChannelCommand(const std::function<void()>& channelEditor) {
    RunToolCommand(u"MnuToolDefaultCH"_s, [&channelEditor] {
        // Lives to the end of this lambda, so the flag covers the editor but not the help tip
        // shown before it.
        const DefaultChannelMode mode;
        if (channelEditor) channelEditor();
    });
}

void RunAnnexCommand(const std::function<bool()>& annexDialog,
                     const std::function<void()>& rebuildTree) {
    RunToolCommand(u"MnuToolAnnex"_s, [&] {
        const bool saved = annexDialog && annexDialog();
        if (saved && rebuildTree) rebuildTree();
    });
}

QString HelpPagePath() {
    // The current language's page comes first, then that of language 1; with neither there the
    // result is empty.
    for (const QString& file : {CurrentLanguage().fileName, LanguageFileName(1)}) {
        const QString path = helpPage(file);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

} // namespace hrx
