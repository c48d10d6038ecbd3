// Every text the user sees comes from the language files. The sources are scanned for calls
// that show a text (a message, a status note, a question, a window or group caption, a label,
// a button, a tool tip, a list entry, a progress line, and the program's own helpers that take
// a caption); an argument that holds a string literal with a letter in it fails with its file
// and line, unless the literal is a fixed English text of its file (the table below, each with
// its reason) or no text at all (numbers, separators, format strings without words, object
// names). A lookup's own arguments ("OTHER", u"900C"_s) are not texts.

#include "support/qstringprint.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// TEMPORARY: folders whose texts are being moved into the language files at the same time,
// elsewhere. Their findings are printed and do not fail; empty this list once that work is in.
const QStringList FoldersStillBeingConverted = {};

// The calls that show their arguments to the user.
const QRegularExpression& shownCall() {
    static const QRegularExpression call(
        uR"(\b(Report|ReportStatus|AskYesNoCancel|AskOkCancel|FileFailureText|)"
        uR"(setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|setTitle|setLabelText|)"
        uR"(setPlaceholderText|setTabText|addTab|insertTab|addItem|addItems|insertItem|)"
        uR"(insertItems|setItemText|setHeaderLabels|setHorizontalHeaderLabels|addRow|addButton|)"
        uR"(addAction|addMenu|showMessage|setFormat|setCaption|setLabel|Start_Show_Progress|)"
        uR"(showDisplay|QMessageBox|information|warning|critical|question|QLabel|QPushButton|)"
        uR"(QCheckBox|QGroupBox|QRadioButton|QToolButton|QAction|)"
        uR"(MakeEditorButton|RightAlignedLabel|AddHint|Caption|Label|Button|addLabel|checkBox|)"
        uR"(group|frame)\s*\()"_s);
    return call;
}

// Lookups in the language files: what they are given is no text.
const QRegularExpression& lookupCall() {
    static const QRegularExpression call(
        uR"(\b(GetLanguageText|GetLanguageTexts|ReadLanguageFileText|ProgramText|OptionText|)"
        uR"(OtherText|OtherTexts)\s*\()"_s);
    return call;
}

// The fixed English texts, by the file that shows them, with the reason each stays English.
struct FixedTexts {
    const char16_t* file; // below src/
    QStringList texts;
};
const std::vector<FixedTexts>& fixedEnglish() {
    static const std::vector<FixedTexts> table = {
        // The codeplug file's fixed messages; the message of a failure inside the field
        // conversions names the procedure.
        {u"files/container.cpp", {u"Load File OK"_s, u"File saved."_s}},
        {u"files/bodystream.cpp",
         {u"GetValid_Ddl Error!"_s, u"File_Set_Byte_Data_Str Error"_s,
          u"File_Get_Byte_Data_Str Error"_s}},
        {u"files/packedcontacts.cpp", {u"Open file RX_Contact Error!"_s}},
        // The decoders' and encoders' messages name the procedure that failed.
        {u"core/services/textcodec.cpp", {u"GetContactAddr Error!"_s}},
        {u"codec/mdccodec.cpp", {u"GetMDCFromCommData_Error:"_s}},
        {u"codec/rxcontactcodec.cpp", {u"GetContactFromCommData_Error:"_s}},
        {u"shell/showprogress.cpp", {u"Next_Show_Progress_Index_Error:"_s}},
        // The font dialog's and the progress display's captions are their design texts.
        {u"app/ui/fontdialog.cpp",
         {u"Font Select"_s, u"Please Select Font"_s, u"&OK"_s, u"&Cancel"_s}},
        {u"app/ui/progresswindow.cpp", {u"Show Progress"_s}},
        // The main window's move buttons and the status bar's first panel.
        {u"app/ui/mainwindow.cpp", {u"Up"_s, u"Down"_s, u"Status"_s}},
        // The record editors' design captions and fixed messages, the same in every language:
        // the navigation and order buttons, the zone switch's tabs, the MDC settings page's
        // buttons, the contact type chooser, a duplicate NXDN code.
        {u"editors/frame/ui/recordbuttons.cpp", {u"&Previous"_s, u"&Next"_s}},
        {u"editors/frame/ui/memberlistview.cpp", {u"Order By"_s}},
        {u"editors/channels/ui/channeleditordialog.cpp", {u"&Edit"_s}},
        {u"editors/channels/ui/zoneswitcheditordialog.cpp", {u"ddd.mm.mm"_s, u"ddd.ddddd"_s}},
        {u"editors/lists/ui/friendsdialog.cpp",
         {u"&Add"_s, u"&Del"_s, u"&ID"_s, u"&Name"_s, u"Order By"_s}},
        {u"editors/digital/ui/mdcsettingsdialog.cpp", {u"O K"_s, u"Cancel"_s}},
        {u"editors/digital/ui/nxdncontactpickerdialog.cpp",
         {u"Contact Type Select"_s, u"Ok"_s, u"Cancel"_s}},
        {u"editors/digital/nxdncontacteditor.cpp", {u"Code is duplicate"_s}},
        // The options' frames: "BT" is the design caption, "FM" and "AM" name their bands as
        // the radio does; and the hints the options dialog shows in every language.
        {u"editors/options/ui/optionsdialog.cpp", {u"BT"_s, u"FM"_s, u"AM"_s}},
        {u"editors/options/ui/optionsdialogboxes.cpp",
         {u"Set ON to allow MCU Reboot"_s, u" Recommend setting is 5 for normal use."_s,
          u"Recommend setting is 100mS."_s, u"Recommend setting is 250ms."_s}},
        {u"editors/signalling/fivetonecallcode.cpp", {u"side id length<>self id length"_s}},
        // The signalling dialogs' fixed captions ("KTC1200 Setting", "NX", "Decode", "Encode",
        // "DTMF Special Call", "DTMF", "ANI"), and the help tags ("KIND", "NXDN", "NX TX ID",
        // "NX ID TYPE", "Disp AnyID", "Side Tone") their helpers take beside them.
        {u"editors/signalling/ui/alarmdialog.cpp",
         {u"KTC1200 Setting"_s, u"KIND"_s, u"NX"_s, u"NXDN"_s, u"NX TX ID"_s, u"NX ID TYPE"_s}},
        {u"editors/signalling/ui/dtmfanidialog.cpp", {u"DTMF Special Call"_s, u"ANI"_s}},
        {u"editors/signalling/ui/dtmfdialog.cpp", {u"DTMF"_s}},
        {u"editors/signalling/ui/fivetonedialog.cpp",
         {u"Decode"_s, u"Encode"_s, u"Disp AnyID"_s, u"Side Tone"_s}},
        // The port box's hint is the start of a device path, no word.
        {u"linkwindows/ui/portdialog.cpp", {u"/dev/..."_s}},
        // The tool windows' captions are their design texts in every language: the satellite
        // window's, the update window's, the voice-record window's English ones and the
        // production window's Chinese ones; and so is the end of a voice export.
        {u"satellite/ui/satellitedialog.cpp",
         {u"GPS Satellite Data Update"_s, u"Select Satelilte Http Url"_s, u"Other"_s,
          u"Write ALL"_s}},
        {u"tools/update/ui/updatewindow.cpp",
         {u"Com Port"_s, u"Com Speed"_s, u"Duplex"_s, u"File Name"_s, u"Model"_s, u"Version"_s,
          u"Encrypt"_s, u"&Open Update File"_s, u"&Write"_s, u"E&xit"_s}},
        {u"tools/voice/ui/recordwindow.cpp", {u"No"_s, u"Yes!"_s, u"to"_s, u"DownLoad All"_s}},
        {u"tools/voice/recordcontroller.cpp", {u"Export voice files Success!"_s}},
        {u"tools/autotest/ui/autotestwindow.cpp", {u"电调生产频设置"_s, u"导出"_s, u"取消"_s}},
        // The APRS settings' hint and the saved log's message.
        {u"aprs/ui/aprssettingsdialog.cpp", {u"Do NOT use commas or spaces in WIDE path"_s}},
        {u"aprs/aprslogwindow.cpp", {u"File saved."_s}},
        // The key list's caption of the CSV row grid.
        {u"exchange/csv/ui/listrowgrid.cpp", {u"Excluding Key Function"_s}},
    };
    return table;
}

// A literal that is no text: no letter outside its escapes, or an identifier as object names
// and procedure names are written ("CommandOK", "Label1_%1", "cmdOk").
bool isNoText(const QString& literal) {
    static const QRegularExpression escapes(uR"(\\(x[0-9A-Fa-f]+|.))"_s);
    static const QRegularExpression letter(uR"(\p{L})"_s);
    static const QRegularExpression placeholder(uR"(%\d)"_s);
    static const QRegularExpression identifier(uR"(^[A-Za-z_][A-Za-z0-9_]*$)"_s);
    static const QRegularExpression nameMark(uR"([0-9_]|[a-z][A-Z])"_s);
    QString text = literal;
    text.remove(escapes);
    if (!text.contains(letter)) return true;
    text.replace(placeholder, u"0"_s);
    return text.contains(identifier) && text.contains(nameMark);
}

// Whether the quote at `i` opens a literal: a quote after a number is a digit separator
// (1'000, 0xFF'FF), not a character literal.
bool opensLiteral(const QString& text, qsizetype i) {
    if (text[i] == u'"') return true;
    if (text[i] != u'\'') return false;
    qsizetype w = i;
    while (w > 0 && (text[w - 1].isLetterOrNumber() || text[w - 1] == u'_'))
        --w;
    return w == i || !text[w].isDigit();
}

// The end of the literal that opens at `i`: its closing quote.
qsizetype literalEnd(const QString& text, qsizetype i) {
    const QChar quote = text[i];
    for (++i; i < text.size() && text[i] != quote && text[i] != u'\n'; ++i)
        if (text[i] == u'\\') ++i;
    return i;
}

// The source with its comments blanked (lines kept), string and character literals as they
// are.
QString withoutComments(const QString& source) {
    QString out = source;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = out[i];
        if (c == u'/' && i + 1 < n && out[i + 1] == u'/') {
            for (; i < n && out[i] != u'\n'; ++i)
                out[i] = u' ';
        } else if (c == u'/' && i + 1 < n && out[i + 1] == u'*') {
            for (; i < n && !(out[i] == u'*' && i + 1 < n && out[i + 1] == u'/'); ++i)
                if (out[i] != u'\n') out[i] = u' ';
            if (i < n) out[i] = out[i + 1] = u' ';
            i += 2;
        } else if (opensLiteral(out, i)) {
            i = literalEnd(out, i) + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The end of the parenthesis opened at `open` (the text's size when it is not closed).
qsizetype closingParen(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (opensLiteral(text, i)) {
            i = literalEnd(text, i);
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return i;
        }
    }
    return text.size();
}

// The arguments with every lookup call in them taken out.
QString withoutLookups(QString args) {
    for (auto m = lookupCall().match(args); m.hasMatch(); m = lookupCall().match(args)) {
        const qsizetype open = m.capturedEnd() - 1;
        args.replace(m.capturedStart(), closingParen(args, open) + 1 - m.capturedStart(), u"X"_s);
    }
    return args;
}

struct Finding {
    QString where; // file:line
    QString call;
    QString literal;
};

bool isFixedEnglish(const QString& file, const QString& literal) {
    for (const FixedTexts& f : fixedEnglish())
        if (file == QString::fromUtf16(f.file) && f.texts.contains(literal)) return true;
    return false;
}

// The program's caption helpers are free functions; a member of the same name (a tree's
// group("Kill")) is none of them.
bool isMemberCall(const QString& text, qsizetype at, const QString& name) {
    static const QStringList helpers = {u"Caption"_s, u"Label"_s, u"Button"_s, u"group"_s,
                                        u"frame"_s};
    if (!helpers.contains(name)) return false;
    while (at > 0 && text[at - 1].isSpace())
        --at;
    return at > 0 &&
           (text[at - 1] == u'.' || (text[at - 1] == u'>' && at > 1 && text[at - 2] == u'-'));
}

// The contents of the string literals of `code`, character literals passed over.
QStringList stringLiterals(const QString& code) {
    QStringList literals;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (!opensLiteral(code, i)) continue;
        const qsizetype end = literalEnd(code, i);
        if (code[i] == u'"') literals << code.mid(i + 1, end - i - 1);
        i = end;
    }
    return literals;
}

// The literals with a text in them that the calls of `source` (the file `file` below src/)
// show.
std::vector<Finding> findShownLiterals(const QString& source, const QString& file) {
    const QString text = withoutComments(source);
    std::vector<Finding> found;
    for (auto m = shownCall().globalMatch(text); m.hasNext();) {
        const auto call = m.next();
        if (isMemberCall(text, call.capturedStart(), call.captured(1))) continue;
        const qsizetype open = call.capturedEnd() - 1;
        const QString args = withoutLookups(text.mid(open, closingParen(text, open) - open + 1));
        for (const QString& s : stringLiterals(args)) {
            if (isNoText(s) || isFixedEnglish(file, s)) continue;
            const auto line = text.first(call.capturedStart()).count(u'\n') + 1;
            found.push_back({file + u':' + QString::number(line), call.captured(1), s});
        }
    }
    return found;
}

TEST(ShownLiterals, TheScanCatchesLiteralTextsAndPassesLookups) {
    struct Case {
        const char16_t* source;
        QStringList found; // "line call literal"
    };
    const Case cases[] = {
        {u"Report(u\"Something went wrong\"_s);", {u"1 Report Something went wrong"_s}},
        {u"a;\nlabel->setText(\n    u\"Status\"_s);", {u"2 setText Status"_s}},
        {u"ReportStatus(u\"In %1: %2\"_s.arg(path, why));", {u"1 ReportStatus In %1: %2"_s}},
        {u"auto* b = new QPushButton(u\"Play\"_s, this);", {u"1 QPushButton Play"_s}},
        {u"MakeEditorButton(u\"&Add\"_s, u\"CommandIn\"_s, this);", {u"1 MakeEditorButton &Add"_s}},
        {u"Report(ProgramText(1030));", {}},
        {u"Report(FileFailureText(ProgramText(1030), path, reason));", {}},
        {u"ReportStatus(GetLanguageText(\"OTHER\", 2001));", {}},
        {u"Report(ReadLanguageFileText(\"MSG\", u\"900C\"_s));", {}},
        {u"box->setText(u\"%1 (%2)\"_s.arg(a, b) + u\"\\r\\n\"_s);", {}},
        {u"MakeEditorButton(caption, u\"CommandOK\"_s, this); addRow(u\"Label1_%1\"_s);", {}},
        {u"// Report(u\"In a comment\"_s);\n/* setText(u\"Nor here\"_s); */", {}},
        {u"setText(u'\"' + name + u'\"' + ProgramText(1001));", {}},
        {u"QString SaveText() { return u\"Not shown by a call\"_s; }", {}},
        {u"code(s.group(\"Kill\"), f.DTMFKill); frame(u\"Frame2\"_s, u\"Alarm Setting\"_s);",
         {u"1 frame Alarm Setting"_s}},
    };
    for (const Case& c : cases) {
        const QString source = QString::fromUtf16(c.source);
        QStringList found;
        for (const Finding& f : findShownLiterals(source, u"shell/x.cpp"_s))
            found << f.where.section(u':', 1) + u' ' + f.call + u' ' + f.literal;
        EXPECT_EQ(found, c.found) << source.toStdString();
    }
    // A fixed English text passes in the file that shows it, and only there.
    const QString saved = u"Report(u\"File saved.\"_s);"_s;
    EXPECT_TRUE(findShownLiterals(saved, u"files/container.cpp"_s).empty());
    EXPECT_EQ(findShownLiterals(saved, u"shell/x.cpp"_s).size(), 1u);
}

TEST(ShownLiterals, NoTextTheUserSeesIsALiteralOfTheSources) {
    const QString root = QStringLiteral(HRX_SOURCE_DIR) + u'/';
    QStringList failing, pending;
    int files = 0;
    QDirIterator it(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const QString relative = path.mid(root.size());
        bool converting = false;
        for (const QString& folder : FoldersStillBeingConverted)
            converting = converting || relative.startsWith(folder);
        for (const Finding& f : findShownLiterals(QString::fromUtf8(file.readAll()), relative))
            (converting ? pending : failing) << u"%1: %2(\"%3\")"_s.arg(f.where, f.call, f.literal);
    }
    ASSERT_GT(files, 100) << root.toStdString(); // the scan sees the sources at all
    if (!pending.isEmpty())
        std::cout << "Literal texts in folders still being converted (not failing yet):\n  "
                  << pending.join(u"\n  "_s).toStdString() << '\n';
    EXPECT_TRUE(failing.isEmpty()) << "texts shown to the user that are literals of the sources; "
                                      "give each a key of the language files:\n  "
                                   << failing.join(u"\n  "_s).toStdString();
}

} // namespace
