/*
 * Edits the MDC1200 settings in copy_, which load() takes from the codeplug and the last step of
 * ok() puts back. List rows live in choices_, clicks in checks_ and the two IDs as text in texts_,
 * and ok() gathers them into the copy. The call list works directly on the list inside the copy,
 * so it needs no transfer of its own beyond its commit.
 */
#include "editors/digital/mdcsettingseditor.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QHash>

namespace hrx {

namespace {

// Row counts in the order of slot(), so the last belongs to MonitorTime, whose control index is 6.
// Each must equal the number of texts items() gives: 0 to 250 makes 251 rows, 5 to 240 makes 236.
constexpr int ListCounts[5] = {250, 251, 120, 3, 236};

} // namespace

// calls_ is bound to the list inside copy_. load() therefore assigns to copy_ in place and only
// has to call show() afterwards.
MdcSettingsEditor::MdcSettingsEditor(Codeplug& cp) : cp_(cp), calls_(copy_.mdc_list) {}

void MdcSettingsEditor::load() {
    // The 255 is replaced in the copy, so an OK stores 0 even if the side tone was never clicked.
    copy_ = cp_.mdc;
    // 255 is the radio's "not set".
    if (copy_.DEC_Beep == 255) copy_.DEC_Beep = 0;
    const uint8_t values[5] = {copy_.DEC_PreTm, copy_.DEC_DECTM, copy_.DEC_ACK_WAIT,
                               copy_.DEC_COUNT, copy_.MdcMoniTime};
    for (int i = 0; i < 5; ++i)
        choices_[i].reset(values[i], ListCounts[i]);
    // Forgets earlier clicks, so that checked() answers from the freshly loaded record again.
    checks_ = {};
    texts_ = {HexText(copy_.DEC_PRI_ID, 4), HexText(copy_.DEC_GROUP_ID, 3)};
    calls_.show();
}

QString MdcSettingsEditor::title() {
    return CutNull(ReadLanguageFileText("OTHER", 23000));
}

QString MdcSettingsEditor::tabCaption(int tab) {
    return CutNull(ReadLanguageFileText("OTHER", 23001 + tab));
}

// Labels 0 to 5 have the keys 23004 to 23009; label 11 lies outside that run.
QString MdcSettingsEditor::labelText(int label) {
    return GetLanguageText("OTHER", label == 11 ? 23018 : 23004 + label);
}

QString MdcSettingsEditor::checkText(Check check) {
    // The side tone's caption is read from the language file alone.
    if (check == SideTone) return CutNull(ReadLanguageFileText("OTHER", 23003));
    return GetLanguageText("OTHER", check == KillAllowed ? 23019 : 23020);
}

QString MdcSettingsEditor::toolTip(const QString& controlName) {
    static const QHash<QString, QString> tips{
        {QStringLiteral("Check1"), QStringLiteral("Side Tone")},
        {QStringLiteral("Combo1_0"), QStringLiteral("Time-Lapse before Encode")},
        {QStringLiteral("Combo1_1"), QStringLiteral("Auto Reset Time")},
        {QStringLiteral("txtText1_0"), QStringLiteral("Private Call ID")},
        {QStringLiteral("txtText1_1"), QStringLiteral("Group Call ID")},
        {QStringLiteral("Combo1_2"), QStringLiteral("Maximum ACK wait time")},
        {QStringLiteral("Combo1_3"), QStringLiteral("Resend code in case no response")},
        {QStringLiteral("Combo1_6"), QStringLiteral("Remote listening Duration")},
        {QStringLiteral("Check2"), QStringLiteral("Remotely Kill Allow")},
        {QStringLiteral("Check3"), QStringLiteral("Remotely Monitor Allow")},
    };
    // An unknown control name gives an empty text.
    return tips.value(controlName);
}

QStringList MdcSettingsEditor::items(List list) {
    QStringList texts;
    switch (list) {
    // Row 0 reads 10 and row 249 reads 2500. StoredChoice is told only the row count, so a change
    // of a range here needs the same change in ListCounts.
    case PreTime:
        for (int i = 0; i < 250; ++i)
            texts << QString::number((i + 1) * 10);
        break;
    case ResetTime:
        return NumberTexts(0, 250);
    case AckWait:
        // Row 0 reads 0.5 and row 119 reads 60.0, with one decimal in each text.
        for (int i = 0; i < 120; ++i)
            texts << QString::number((i + 1) * 0.5, 'f', 1);
        break;
    case Resend:
        return NumberTexts(1, 3);
    case MonitorTime:
        return NumberTexts(5, 240);
    }
    return texts;
}

bool MdcSettingsEditor::checked(Check check) const {
    if (const auto& c = checks_[check - 1]) return *c;
    // In the order of Check, whose values start at 1; hence the index check - 1 here and in
    // checks_.
    const uint8_t stored[3] = {copy_.DEC_Beep, copy_.MdcKillEn, copy_.MdcRemoteEn};
    return stored[check - 1] != 0;
}

void MdcSettingsEditor::setChecked(Check check, bool on) {
    // A click counts even when it repeats the state shown: a stored 7 that is set to checked again
    // is written as 1.
    checks_[check - 1] = on;
}

void MdcSettingsEditor::editText(Box box, const QString& text) {
    texts_[box] = CleanHexText(text, box == PrivateIdBox ? 4 : 3);
}

void MdcSettingsEditor::leaveBox(Box box) {
    texts_[box] =
        box == PrivateIdBox ? LeavePrivateIdText(texts_[box]) : LeaveGroupIdText(texts_[box]);
}

bool MdcSettingsEditor::ok() {
    leaveBox(PrivateIdBox);
    leaveBox(GroupIdBox);
    calls_.leaveEditor();
    // Both IDs are read before the first field of the copy is set, so a refusal leaves the
    // settings in the copy as loaded.
    const auto privateId = ReadHex(texts_[PrivateIdBox]);
    if (!privateId) {
        Report(GetLanguageText("OTHER", 23021));
        return false;
    }
    const auto groupId =
        texts_[GroupIdBox].isEmpty() ? std::optional<uint32_t>(0) : ReadHex(texts_[GroupIdBox]);
    if (!groupId) {
        Report(GetLanguageText("OTHER", 23022));
        return false;
    }
    // Has to come before the copy is assigned to the codeplug, or the committed call list would
    // not go along.
    calls_.commit();

    mdc& m = copy_;
    m.DEC_PreTm = uint8_t(choices_[0].value());
    m.DEC_DECTM = uint8_t(choices_[1].value());
    m.DEC_ACK_WAIT = uint8_t(choices_[2].value());
    m.DEC_COUNT = uint8_t(choices_[3].value());
    m.MdcMoniTime = uint8_t(choices_[4].value());
    m.DEC_PRI_ID = int32_t(*privateId);
    m.DEC_GROUP_ID = int32_t(*groupId);
    // A stored value other than 0 and 1 shows checked and stays unless the user clicks.
    if (checks_[0]) m.DEC_Beep = *checks_[0] ? 1 : 0;
    if (checks_[1]) m.MdcKillEn = *checks_[1] ? 1 : 0;
    if (checks_[2]) m.MdcRemoteEn = *checks_[2] ? 1 : 0;
    cp_.mdc = m;
    return true;
}

} // namespace hrx
