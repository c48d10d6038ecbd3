/*
 * Edits key and code entries on a copy: load() copies the entry, fills the boxes and notes what
 * they show, and save() either finds by that note that nothing needs storing or moves the boxes
 * into the copy and writes it back. In the two key editors KeyBox decides whether there is a new
 * key to store, while a picked key ID goes into the copy at once. The code editor passes its boxes
 * to the copy through leaveBox(), which save() calls for both.
 */
#include "editors/lists/encryptioneditors.h"

#include "editors/lists/codeboxes.h"

#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <algorithm>

namespace hrx {

QStringList KeyIdEntries() {
    QStringList entries{GetLanguageText("OTHER", 20050)};
    for (int i = 1; i <= 255; ++i)
        entries << QString::number(i);
    return entries;
}

// ---- The key box ----

void KeyBox::show(const QString& stored, bool visible) {
    // A key that may not be shown leaves both texts empty, so typing that same key again counts as
    // a change.
    shown_ = visible ? stored.trimmed() : QString();
    text_ = shown_;
    revealed = false;
}

void KeyBox::edit(const QString& text) {
    text_ = CleanHexText(text.trimmed(), digits_);
}

bool KeyBox::changed() const {
    // Emptying the box therefore does not erase a key; the stored one stays.
    return !text_.isEmpty() && text_ != shown_;
}

QString KeyBox::filled() const {
    // In a box of 10 digits "1A2" becomes "00000001A2".
    return text_.rightJustified(digits_, u'0');
}

// ---- AES keys ----

AesKeyEditor::AesKeyEditor(Codeplug& cp, const EditorContext& context)
    : KeyEntryEditor(RecordFrame(AesKeyView, cp.EMG_Code32s.size(), context.row), cp.EMG_Code32s,
                     KeyDigits),
      cp_(cp) {}

void AesKeyEditor::load() {
    copy_.load(frame_.index());
    const EMG_Code32s& k = copy_.record();
    // The record's first byte is the show flag.
    key_.show(k.EMG_Key.text(), k.Spare == 1);
    shown_.keep(shownValues());
}

QString AesKeyEditor::caption(int label) {
    return GetLanguageText("OTHER", 10801 + label);
}

QString AesKeyEditor::paddingNote() {
    return GetLanguageText("OTHER", 21702);
}

int AesKeyEditor::pickKeyId(int keyId) {
    keyId = std::clamp(keyId, 0, 255);
    if (keyId != 0) {
        const int own = frame_.index();
        for (int i = 0; i < cp_.EMG_Code32s.size(); ++i) {
            if (i == own || cp_.EMG_Code32s[i].key_id != keyId) continue;
            // On a clash the copy loses its former ID too, to match the list position 0 that is
            // returned.
            copy_.edit().key_id = 0;
            Report(GetLanguageText("OTHER", 21700));
            return 0;
        }
    }
    copy_.edit().key_id = uint8_t(keyId);
    return keyId;
}

SaveResult AesKeyEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    EMG_Code32s& k = copy_.edit();
    // A save may be due to the key ID alone; the stored key, its show flag and its length then
    // stay as they are.
    if (key_.changed()) {
        k.Spare = 1;
        k.EMG_Key.set(key_.filled());
        // Counts the digits typed, before filling: "1A2" is stored as 64 digits with the count 3.
        k.aes_key_num = uint8_t(key_.text().size());
    }
    copy_.writeBack();
    return finishSave(action, [this] { load(); });
}

// ---- ARC4 keys ----

Arc4KeyEditor::Arc4KeyEditor(Codeplug& cp, const EditorContext& context)
    : KeyEntryEditor(RecordFrame(Arc4KeyView, cp.ARC4s.size(), context.row), cp.ARC4s, KeyDigits) {}

void Arc4KeyEditor::load() {
    copy_.load(frame_.index());
    const ARC4s& k = copy_.record();
    key_.show(k.emg_key.text(), k.isshowdata == 1);
    shown_.keep(shownValues());
}

QString Arc4KeyEditor::paddingNote() {
    return GetLanguageText("OTHER", 21703);
}

void Arc4KeyEditor::pickKeyId(int keyId) {
    copy_.edit().key_id = uint8_t(std::clamp(keyId, 0, 255));
}

SaveResult Arc4KeyEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    ARC4s& k = copy_.edit();
    // The show flag is set together with the new key, so the next load shows it, filled to its
    // full width.
    if (key_.changed()) {
        k.isshowdata = 1;
        k.emg_key.set(key_.filled());
    }
    copy_.writeBack();
    return finishSave(action, [this] { load(); });
}

// ---- Encryption codes ----

namespace {

// The value of a hexadecimal text of at most four digits; 0 for an empty text.
int32_t HexValue(const QString& text) {
    return int32_t(text.toUInt(nullptr, 16));
}

} // namespace

QString CheckEncryptCode(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("0000");
    // A typed "0" is raised to 1 and gives "0001"; only an empty text gives "0000".
    return ToHexStr(std::clamp(HexValue(text), 1, 65535), 4);
}

EncryptionCodeEditor::EncryptionCodeEditor(Codeplug& cp, const EditorContext& context)
    : FramedEditor(RecordFrame(EncryptionCodeView, cp.EMG_Codes.size(), context.row)),
      copy_(cp.EMG_Codes) {}

void EncryptionCodeEditor::load() {
    copy_.load(frame_.index());
    boxes_[0] = ToHexStr(copy_.record().Code_N, CodeDigits);
    boxes_[1] = ToHexStr(copy_.record().Code_E, CodeDigits);
    firstEdited_ = false;
    shown_.keep(shownValues());
}

QString EncryptionCodeEditor::caption(int box) {
    return GetLanguageText("OTHER", 21610 + box);
}

void EncryptionCodeEditor::editCode(int box, const QString& text) {
    boxes_[box] = CleanHexText(text, CodeDigits);
    if (box == 0) firstEdited_ = true;
}

void EncryptionCodeEditor::enterBox(int box) {
    // Nothing is lost by this: leaveBox() ignores an empty second box, so Code_E keeps its value.
    if (box == 1) boxes_[1].clear();
}

void EncryptionCodeEditor::leaveBox(int box) {
    EMG_Codes& e = copy_.edit();
    if (box == 0) {
        // Only a typed code is limited: the "0000" of an emptied box, or a stored 0, stays.
        if (!firstEdited_) return;
        // Reset so that leaving twice does not limit twice: the "0000" of an emptied box would
        // become "0001" the second time.
        firstEdited_ = false;
        boxes_[0] = CheckEncryptCode(boxes_[0]);
        e.Code_N = HexValue(boxes_[0]);
    } else if (!boxes_[1].isEmpty()) {
        e.Code_E = HexValue(boxes_[1]);
    }
}

SaveResult EncryptionCodeEditor::save(SaveAction action) {
    if (shown_.skipsSave(action, shownValues())) return finishSave(action, [this] { load(); });
    // A box still being edited has not been left, so both are passed to the copy before it is
    // written back.
    leaveBox(0);
    leaveBox(1);
    copy_.writeBack();
    return finishSave(action, [this] { load(); });
}

} // namespace hrx
