/*
 * Edits one short message in a copy of its record and decides on save which fields may change.
 * load turns the record into box texts and list rows and remembers what it showed; the edit calls
 * change only those texts and rows. save compares them with the remembered values, so a stored
 * value that the lists cannot show survives until the user picks another. The text decides the
 * outcome: with real characters the message is in use, otherwise only its Valid flag is cleared.
 */
#include "editors/lists/messageeditor.h"

#include "core/lists/lookups.h"
#include "core/services/language.h"

namespace hrx {

namespace {

constexpr int Attributes = 3;

QString WithCrLf(QString text) {
    // Pairs are reduced to LF first; otherwise the CR of a pair would become a second LF and one
    // line break would end up as two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

// True when the message holds more than blanks and line breaks.
bool HoldsText(const QString& text) {
    for (QChar c : text)
        if (c != u' ' && c != u'\r' && c != u'\n') return true;
    return false;
}

} // namespace

MessageEditor::MessageEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(MessageView, int(cp.SMSData.size()), context.row)),
      copy_(cp.SMSData) {}

QStringList MessageEditor::ReadItems() {
    return {QStringLiteral("0"), QStringLiteral("1")};
}

QStringList MessageEditor::AttributeItems() {
    return {GetLanguageText("OTHER", 20954), GetLanguageText("OTHER", 20955),
            GetLanguageText("OTHER", 20956)};
}

void MessageEditor::load() {
    caretLine_.reset();
    copy_.load(frame_.index());
    const SMSData& m = copy_.record();
    readRow_ = 0;
    attributeRow_ = 0;
    if (m.Valid < 1) {
        texts_ = {QString(), QString()};
    } else {
        texts_ = {IntText(m.Code), m.Context.text()};
        // Values without a row show as the first row.
        readRow_ = m.Readed == 1 ? 1 : 0;
        attributeRow_ = m.Attr >= 0 && m.Attr < Attributes ? m.Attr : 0;
    }
    // Kept for save's field-by-field comparison. A stored attribute of 7 shows as row 0, and since
    // row 0 is also remembered here, an untouched list leaves the 7 in the record.
    shownNumber_ = texts_[Number];
    shownAttributeRow_ = attributeRow_;
    shown_.keep(shownValues());
}

void MessageEditor::editText(Box box, const QString& text) {
    if (box == Number)
        texts_[Number] = LimitBoxText(text, NumberChars, NumberChars);
    else
        texts_[Message] = LimitBoxText(WithCrLf(text), MessageChars, MessageChars);
}

// Runs when the box is left and again in save, so a number still being typed is compared in its
// plain form.
void MessageEditor::leaveNumber() {
    texts_[Number] = ZeroPadText(texts_[Number], 0);
}

void MessageEditor::chooseAttribute(int row) {
    if (row >= 0 && row < Attributes) attributeRow_ = row;
}

KeyDecision MessageEditor::FilterKey(Box box, int code) {
    if (box == Message) return {true, false};
    return FilterNumberKey(code);
}

void MessageEditor::noteEnter(int line) {
    caretLine_ = line;
}

std::optional<int> MessageEditor::caretLineOnFocus() const {
    if (!caretLine_) return std::nullopt;
    return *caretLine_ + 1;
}

SaveResult MessageEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    leaveNumber();
    SMSData& m = copy_.edit();
    const QString text = CutNull(texts_[Message]);
    if (HoldsText(text)) {
        const bool comesIntoUse = copy_.stored().Valid < 1;
        // An emptied number is stored as 0, which is what toInt gives for a text that is no
        // number.
        if (comesIntoUse || texts_[Number] != shownNumber_) m.Code = texts_[Number].toInt();
        if (comesIntoUse || attributeRow_ != shownAttributeRow_) m.Attr = int16_t(attributeRow_);
        if (comesIntoUse) m.Readed = 0;
        // The text is kept with its line breaks and blanks as typed.
        SetNulText(m.Context, text);
        m.Valid = 1;
    } else {
        // Only the flag changes on this path; a new number or attribute chosen along with an empty
        // text is not stored.
        m.Valid = 0;
    }
    copy_.writeBack();

    return finishSave(action, [this] { load(); });
}

} // namespace hrx
