/*
 * Builds the texts of the about box and carries out its two actions, showing the system
 * information and applying the log tick. Some captions come from the language file by number,
 * others through EditionText, which chooses between a fixed text and ProgramText. The tick stays
 * in the box until accept copies it to the shared link state.
 */
#include "about.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "link/linkstate.h"
#include "programinstance.h"

#include <QStringList>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace hrx {

QString AboutVersionText(const ProgramVersion& version) {
    return GetLanguageText("OTHER", 2200) + u' ' + QString::number(version.major) + u'.' +
           QString::number(version.minor) + QString::number(version.revision);
}

QString SystemInformationText() {
    QStringList lines;
    const auto add = [&lines](const QString& caption, const QString& value) {
        // A blank value is dropped together with its caption, so `lines` stays empty when nothing
        // is known.
        if (!value.trimmed().isEmpty()) lines << caption + u": "_s + value;
    };
    const QString product = QSysInfo::prettyProductName();
    // Qt reports "unknown" rather than an empty text here, which the blank test in `add` would let
    // through.
    if (product != u"unknown"_s) add(ProgramText(1060), product);
    if (!QSysInfo::kernelType().isEmpty())
        add(ProgramText(1061), QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion());
    add(ProgramText(1062), QSysInfo::currentCpuArchitecture());
    // This test has to come before the Qt line, whose value is always known and would keep the
    // list from ever being empty.
    if (lines.isEmpty()) return {};
    add(u"Qt"_s, QString::fromLatin1(qVersion()));
    return lines.join(u'\n');
}

namespace {

// The default edition shows its own fixed texts; the others the language file's.
QString EditionText(const QString& chinese, int key) {
    return Program().IsDefaultEdition ? chinese : ProgramText(key);
}

} // namespace

QString SystemInformationUnavailableText() {
    return EditionText(u"此时系统信息不可用"_s, 1063);
}

void StartSysInfo() {
    const QString text = SystemInformationText();
    Report(text.isEmpty() ? SystemInformationUnavailableText() : text);
}

AboutBox::AboutBox(ProgramVersion version) : version_(version) {}

QString AboutBox::windowTitle() const {
    return GetLanguageText("OTHER", 5052);
}

QString AboutBox::title() const {
    return ProgramName.toString();
}

QString AboutBox::versionText() const {
    return AboutVersionText(version_);
}

QString AboutBox::disclaimer() const {
    return GetLanguageText("OTHER", 2100);
}

QString AboutBox::description() const {
    return GetLanguageText("OTHER", 2101);
}

QString AboutBox::okCaption() const {
    return GetLanguageText("OTHER", 101);
}

QString AboutBox::logCaption() const {
    return EditionText(u"通信Log"_s, 1064);
}

QString AboutBox::showLogCaption() const {
    return EditionText(u"显示Log"_s, 1065);
}

QString AboutBox::sysInfoCaption() const {
    return EditionText(u"系统信息(&S)..."_s, 1066);
}

void AboutBox::accept() {
    // This works both ways: accepting an unticked box switches off a log that was on.
    Link().LogOn = logChecked_;
}

QList<int> AboutLanguageKeys() {
    return {101, 5052, 2200, 2100, 2101};
}

} // namespace hrx
