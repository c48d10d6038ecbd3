#pragma once
// What the file and radio commands and the tool windows ask the user, as an interface: the
// main window answers with message boxes and file dialogs, tests answer from a script.

#include <QString>
#include <QStringList>

namespace hrx {

enum class Answer { Yes, No, Cancel };
enum class QuestionIcon { Exclamation, Question };

class Questions {
public:
    virtual ~Questions() = default;

    // Yes, No and Cancel with the exclamation icon; closing the box counts as Cancel.
    virtual Answer AskYesNoCancel(const QString& text) = 0;
    // OK and Cancel; true for OK.
    virtual bool AskOkCancel(const QString& text, QuestionIcon icon) = 0;
    // Two answers named by the caller and Cancel, with the exclamation icon: Yes for `first`,
    // No for `second`; closing the box counts as Cancel.
    virtual Answer AskChoice(const QString& text, const QString& first, const QString& second) = 0;
    // The file dialogs, starting at `startName` (a path, or a name proposed in the folder
    // last used for codeplugs), with one entry per filter ("Codeplug Files (*.rdt)"). The
    // chosen path, or empty when the dialog was cancelled.
    virtual QString ChooseOpenFile(const QString& startName, const QStringList& filters) = 0;
    virtual QString ChooseSaveFile(const QString& startName, const QStringList& filters) = 0;
    // The transfer choice of a read or write; its OK writes the choice into Comm().CommObj.
    // False when the dialog was cancelled (Escape, the close button): nothing starts.
    virtual bool ChooseTransfer() = 0;
};

} // namespace hrx
