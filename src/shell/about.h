#pragma once
// The about box ("frmAbout") without its widgets: title, version, description and disclaimer,
// the communication-log box (unticked at every opening; OK makes the log switch follow it)
// and the system information.
//
// The system information is gathered by the program itself and shown as text; no outside
// tool is looked up or started.

#include <QList>
#include <QString>

namespace hrx {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The version the about box shows.
inline constexpr ProgramVersion CurrentProgramVersion{1, 0, 0};

// Text OTHER 2200, a blank, then major "." minor revision with nothing between the last two
// (1, 0, 5 gives "... 1.05"; 2, 1, 12 gives "... 2.112").
QString AboutVersionText(const ProgramVersion& version);

// The system information: operating system, kernel, processor architecture and the toolkit's
// version, one item a line; empty when none of them is known.
QString SystemInformationText();
// The message shown when no system information is at hand (Chinese in the default edition,
// English in the others).
QString SystemInformationUnavailableText();
// What the system-information button does: the information, or the unavailable message,
// through the reporter.
void StartSysInfo();

class AboutBox {
public:
    explicit AboutBox(ProgramVersion version = CurrentProgramVersion);

    static QString formName() { return QStringLiteral("frmAbout"); }
    QString windowTitle() const;
    QString title() const;
    QString versionText() const;
    QString disclaimer() const;
    QString description() const;
    QString okCaption() const;
    // Not in the language files: Chinese in the default edition, English in the others.
    QString logCaption() const;
    QString showLogCaption() const;
    QString sysInfoCaption() const;

    bool logChecked() const { return logChecked_; }
    void setLogChecked(bool on) { logChecked_ = on; }
    // OK: the communication log is on exactly when the box is ticked. Closing the window any
    // other way leaves it as it was.
    void accept();

private:
    ProgramVersion version_;
    bool logChecked_ = false;
};

// Every language key the about box asks for (section "OTHER").
QList<int> AboutLanguageKeys();

} // namespace hrx
