#pragma once
// The app-data dialog "frm_datajsonImportExport" without its widgets: its texts, the four
// key boxes and the steps of the export and import commands. The dialog asks for the list
// file and the confirmation, then runs the command and shows the messages this returns, in
// order.

#include "export/appdataexport.h"
#include "import/appdataimport.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace hrx {
class Questions;
}

namespace hrx::appdata {

// One message box of a command: its text, its title (empty for the program's) and its icon.
struct Notice {
    enum class Icon { None, Information, Warning };
    QString text;
    QString title;
    Icon icon = Icon::None;
    bool operator==(const Notice&) const = default;
};

class AppDataForm {
public:
    QString windowTitle() const;   // T 29021
    QString exportCaption() const; // T 3201
    // The captions of the import button, the key frame and its boxes are these fixed English
    // texts in every language.
    QString importCaption() const { return QStringLiteral("import"); }
    QString keyFrameCaption() const { return QStringLiteral("Option Encryption Export "); }
    QString arc4Caption() const { return QStringLiteral("ARC4 Encryption"); }
    QString aesCaption() const { return QStringLiteral("Aes Encryption"); }
    QString commonCaption() const { return QStringLiteral("Common Encryption"); }
    QString nxdnCaption() const { return QStringLiteral("NXDNEncryption"); }
    // The key files and the option file (the radio password) hold their secrets in clear.
    QString clearTextNote() const;
    // The save dialog's filter: T 29104 and " (*.LSTJ)".
    QString fileFilter() const;
    // Asked (Yes / No) before the export runs: T 29133.
    QString question() const;
    // Asked (Yes / No / Cancel) before the import chooses its file: the current language
    // file's MSG 9001; Yes saves the codeplug first.
    QString saveQuestion() const;
    // Asked (Yes / No) before the import runs: T 29134.
    QString importQuestion() const;

    // The key boxes start unticked: the keys leave the program only when asked for.
    KeyBoxes& boxes() { return boxes_; }
    const KeyBoxes& boxes() const { return boxes_; }

    bool running() const { return running_; }

    struct Result {
        bool ok = false;
        std::vector<Notice> notices;        // shown in this order
        std::unique_ptr<Codeplug> imported; // the codeplug an import read, to take over
        QStringList texts() const;          // the notices' texts
    };
    // Whether to go on when the export would not keep texts whole in the system's code page:
    // true when nothing is lost or the user says OK.
    bool mayExport(const Codeplug& cp, Questions& ask) const;
    // The export to the chosen list file: one message at its end, "Export Complete!" or what
    // failed. An empty path (the save dialog cancelled) does nothing. A run under way refuses
    // a second one.
    Result runExport(const Codeplug& cp, int bandCode, const QString& listPath,
                     ExportProgress& progress);

    // The import of the chosen list file into a copy of the working codeplug: a box for every
    // record the JSON reader did not take, then "Import Complete!" (without icon) when the whole
    // set was read; else only what failed. An empty path does nothing; a run under way
    // refuses a second one.
    Result runImport(const Codeplug& working, const QString& listPath, ImportProgress& progress);

private:
    KeyBoxes boxes_;
    bool running_ = false;
};

} // namespace hrx::appdata
