/*
 * Moves the settings record between the codeplug and a page of texts and list rows. load copies
 * the record, turns its IDs and alias into texts and gives each list its stored value; editing
 * touches only these. ok checks the changed ID boxes, puts everything into the copy and then
 * assigns the copy to the codeplug in one step. ListFields ties a list's index to its record
 * field, and items, listLabel, listHelpKey and HiddenLists use the same index, so they must stay
 * in step.
 */
#include "editors/digital/nxdnsettingseditor.h"

#include "editors/lists/listeditorframe.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QHash>

#include <algorithm>
#include <type_traits>

namespace hrx {

namespace {

// One list's field of the record.
struct ListField {
    int (*get)(const nxdxSetting&);
    void (*set)(nxdxSetting&, int);
};

// Builds the getter and setter of one record member. The lambdas capture nothing, so they convert
// to the plain function pointers that ListField holds; the member is fixed at compile time.
template <auto Member> constexpr ListField Field() {
    return {[](const nxdxSetting& s) { return int(s.*Member); },
            [](nxdxSetting& s, int v) {
                using T = std::remove_reference_t<decltype(s.*Member)>;
                // The field may be narrower than int; a value that came from the field itself goes
                // back unchanged.
                s.*Member = T(v);
            }};
}

// The lists by their index (Combo2(j)).
const ListField ListFields[NxdnSettingsEditor::Lists] = {
    Field<&nxdxSetting::StationType>(),      Field<&nxdxSetting::TxAliasEn>(),
    Field<&nxdxSetting::NxdnRemoteAck>(),    Field<&nxdxSetting::SecondCallBeep>(),
    Field<&nxdxSetting::BeppInGroupCall>(),  Field<&nxdxSetting::GroupInPriCall>(),
    Field<&nxdxSetting::ReTryTimes>(),       Field<&nxdxSetting::TxBusyWait>(),
    Field<&nxdxSetting::DataAckWait>(),      Field<&nxdxSetting::MicEnhance>(),
    Field<&nxdxSetting::NxdnMoni>(),         Field<&nxdxSetting::SoundMode>(),
    Field<&nxdxSetting::NxdnMoniRan>(),      Field<&nxdxSetting::RespondTime_nop>(),
    Field<&nxdxSetting::PttDelayTime_NOP>(), Field<&nxdxSetting::TxModuDelay>(),
    Field<&nxdxSetting::TxPreTime>(),        Field<&nxdxSetting::PriConfirmBeep>(),
    Field<&nxdxSetting::PriProBeeo>(),       Field<&nxdxSetting::PriCallBeepDelay>(),
    Field<&nxdxSetting::SelCallAck>(),       Field<&nxdxSetting::SelCallAckWait_nop>(),
    Field<&nxdxSetting::PriCallBeep>(),      Field<&nxdxSetting::GroupCallBeep>(),
    Field<&nxdxSetting::SelCallBeep_nop>(),  Field<&nxdxSetting::PriCallLed>(),
    Field<&nxdxSetting::GroupCallLed>(),     Field<&nxdxSetting::SelCallLed_nop>(),
    Field<&nxdxSetting::SelCallLedEn_nop>(), Field<&nxdxSetting::StateMsg1>(),
    Field<&nxdxSetting::NxdnMoniId>(),       Field<&nxdxSetting::DefaultState>(),
    Field<&nxdxSetting::StartState>(),       Field<&nxdxSetting::RemoteKillState>(),
    Field<&nxdxSetting::ShutState>(),
};

// Positions in ListFields. ok writes these lists like the others, so load must have given their
// choices a value first.
constexpr int HiddenLists[] = {1, 2, 9, 13, 14, 18, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34};
constexpr int MonitorList = 10;

int32_t* IdField(nxdxSetting& s, int box) {
    // Same order as the ID texts in load. box must be 0 to 3, as the alias box has no entry here.
    int32_t* fields[4] = {&s.OwnId, &s.StationId, &s.OwnIdAbleMin, &s.OwnIdAbleMax};
    return fields[box];
}

QStringList StateItems() {
    // One text stands before the numbers, so a row equals the number it shows: row 0 is the text,
    // row 207 the number 207.
    return QStringList{GetLanguageText("OTHER", 201048)} + NumberTexts(1, 207);
}

QStringList BeepItems() {
    QStringList items{GetLanguageText("OTHER", 39006)};
    for (int i = 1; i <= 8; ++i)
        items << QStringLiteral("提示音 ") + QString::number(i);
    return items;
}

} // namespace

NxdnSettingsEditor::NxdnSettingsEditor(Codeplug& cp) : cp_(cp) {}

void NxdnSettingsEditor::load() {
    copy_ = cp_.nxdxSetting;
    texts_ = {QString::number(copy_.OwnId), QString::number(copy_.StationId),
              QString::number(copy_.OwnIdAbleMin), QString::number(copy_.OwnIdAbleMax),
              copy_.TxAliasName2.text()};
    shown_ = texts_;
    // Each choice gets the stored value and the number of entries. A field holds a row, not the
    // quantity shown: 0 in list 7 means its first entry, made from 5 tenths.
    for (int j = 0; j < Lists; ++j)
        choices_[j].reset(ListFields[j].get(copy_), int(items(j).size()));
}

QString NxdnSettingsEditor::title() {
    return GetLanguageText("OTHER", 201000);
}

QString NxdnSettingsEditor::boxLabel(int box) {
    return GetLanguageText("OTHER", 201001 + box);
}

QString NxdnSettingsEditor::listLabel(int list) {
    // Lists 0 to 33 use texts 201006 to 201039. List 34 would reach 201040, which is already an
    // entry of list 0, so it has a number of its own.
    return GetLanguageText("OTHER", list == 34 ? 201049 : 201006 + list);
}

QString NxdnSettingsEditor::boxHelpKey(int box) {
    // Boxes 2 and 3, the lowest and highest ID of one range, share a key.
    static const char* const Keys[Boxes] = {"Unit ID", "Base ID", "Unit ID Encode Block",
                                            "Unit ID Encode Block", "Air AliasName"};
    return QString::fromLatin1(Keys[box]);
}

QString NxdnSettingsEditor::listHelpKey(int list) {
    static const QHash<int, const char*> keys{
        {0, "Base ID Type"},
        {3, "AlertTone Restriction from 2nd call"},
        {4, "Call Alert Prohibited(Group Calls only)"},
        {5, "Ignore Group Calls During Single Call Period"},
        {6, "Number of Retries"},
        {7, "Transmit Busy Wait Time"},
        {8, "Maximum ACK wait time"},
        {10, "NX Monitor"},
        {11, "Roam Stay Time"},
        {12, "NX Monitor RAN"},
        {15, "Data Transmission Modulation Delay Time"},
        {16, "ACK Delay Time"},
        {17, "Single Call Request Tone"},
        {19, "Call progress delay time"},
        {20, "Automatic Response"},
        {30, "NX Monitor ID"},
    };
    // value gives a null pointer for a list that has no key, and the result is then a null string.
    const char* key = keys.value(list);
    return key ? QString::fromLatin1(key) : QString();
}

QStringList NxdnSettingsEditor::items(int list) {
    QStringList texts;
    switch (list) {
    case 0:
        return OtherTexts({201040, 201041});
    case 6:
        return NumberTexts(0, 8);
    case 7:
    case 8:
        // Row 0 stands for 5 tenths and row 595 for 600, so the list starts above zero.
        for (int i = 0; i < 596; ++i)
            texts << TenthsText(5 + i);
        return texts;
    case 11:
        return NumberTexts(1, 200);
    case 12:
    case 30:
        return {QStringLiteral("Any"), QStringLiteral("Same")};
    case 13:
        for (int i = 0; i < 600; ++i)
            texts << TenthsText(i + 1);
        return texts;
    case 14:
        for (int i = 0; i <= 250; ++i)
            texts << TenthsText(i);
        return texts;
    case 15:
        return NumberTexts(0, 6000);
    case 16:
        return NumberTexts(0, 127);
    case 19:
        // Thirteen entries in steps of five tenths: row 12 stands for 60.
        for (int i = 0; i <= 12; ++i)
            texts << TenthsText(5 * i);
        return texts;
    case 21:
        // Row 0 is 100ms and row 39 is 4000ms.
        for (int i = 0; i < 40; ++i)
            texts << QString::number(100 * (i + 1)) + QStringLiteral("ms");
        return texts;
    case 22:
    case 23:
    case 24:
        return BeepItems();
    case 25:
    case 26:
    case 27:
        return OtherTexts({201045, 201046});
    case 29:
    case 31:
    case 32:
    case 33:
    case 34:
        return StateItems();
    // The lists with two entries, among them the monitor list, whose row 0 listEnabled reads as
    // off.
    default:
        return OtherTexts({39006, 39007});
    }
}

bool NxdnSettingsEditor::listShown(int list) {
    return std::find(std::begin(HiddenLists), std::end(HiddenLists), list) == std::end(HiddenLists);
}

bool NxdnSettingsEditor::listEnabled(int list) const {
    // The monitor's RAN and ID apply only while the monitor is on.
    if (list == 12 || list == 30) return choices_[MonitorList].row() != 0;
    return true;
}

void NxdnSettingsEditor::editText(int box, const QString& text) {
    texts_[box] = LimitBoxText(text, BoxChars[box], BoxChars[box]);
}

void NxdnSettingsEditor::leaveBox(int box) {
    // The alias is free text and has no range to be held to.
    if (box < AliasBox) texts_[box] = LeaveIdText(texts_[box], LowestId, HighestId);
}

KeyDecision NxdnSettingsEditor::FilterKey(int box, int code) {
    if (box == AliasBox) return {true, false};
    return FilterIdKey(code);
}

bool NxdnSettingsEditor::ok() {
    // A box the user did not change keeps its stored ID, even one outside the range.
    std::array<bool, AliasBox> edited{};
    for (int box = 0; box < AliasBox; ++box) {
        // Compared before leaveBox can rewrite the text. A stored 70000 whose box still reads
        // 70000 counts as unchanged and stays; typed over with 70001, it counts as edited and is
        // held to 65519.
        edited[box] = texts_[box] != shown_[box];
        if (!edited[box]) continue;
        leaveBox(box);
        // An empty box passes: the second loop finds no number in it and leaves the stored ID
        // alone. Text without a number ends the save here, at the first such box.
        if (!texts_[box].trimmed().isEmpty() &&
            !ReadClampedNumber(texts_[box], LowestId, HighestId)) {
            Report(GetLanguageText("OTHER", 201050) + QStringLiteral(" ") + boxLabel(box));
            return false;
        }
    }
    // The copy is written only after all the ID boxes have passed, so a refusal leaves its fields
    // as they were.
    nxdxSetting& s = copy_;
    for (int box = 0; box < AliasBox; ++box)
        if (edited[box])
            if (const auto v = ReadClampedNumber(texts_[box], LowestId, HighestId))
                *IdField(s, box) = *v;
    s.TxAliasName2.set(CutNull(texts_[AliasBox]));
    for (int j = 0; j < Lists; ++j)
        ListFields[j].set(s, choices_[j].value());
    // The whole record is assigned, so a change made to the codeplug's settings after load is
    // replaced by what the copy holds.
    cp_.nxdxSetting = s;
    return true;
}

} // namespace hrx
