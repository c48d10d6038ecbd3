/*
 * Turns stored positions and codes into cell text, testing range and use before a record is read
 * directly. The import pass also keeps some of these texts as names to look up again, so a changed
 * fallback affects it too.
 */
#include "fieldtexts.h"

#include "core/lists/lookups.h"
#include "core/services/cellformat.h"
#include "core/services/valuecaptions.h"

namespace hrx::columns {

QString ContactCallTypeText(ListTexts& t, const Codeplug& cp, int index) {
    if (index < 0 || index >= cp.Contacts.size() || cp.Contacts[size_t(index)].Valid <= 0)
        return {};
    const int key = CallTypeCaptions.key(cp.Contacts[size_t(index)].Call_Type);
    return key != 0 ? t.other(key) : QString();
}

QString ScanListName(ListTexts& t, const Codeplug& cp, int index) {
    if (index < 0 || index >= cp.ScanList.size() || cp.ScanList[size_t(index)].Valid <= 0)
        return t.other(20089);
    return cp.ScanList[size_t(index)].Name.text();
}

QString GroupListName(ListTexts& t, const Codeplug& cp, int number) {
    // Numbers start at 1, so 0 becomes -1 and takes the fallback text.
    const int index = number - 1;
    if (index < 0 || index >= cp.GCall_List.size() || cp.GCall_List[size_t(index)].Valid <= 0)
        return t.other(20089);
    return cp.GCall_List[size_t(index)].G_Name.text();
}

QString ScanPriorityText(ListTexts& t, const Codeplug& cp, int value) {
    // The import's resolve() compares with these same two texts to get back 0 and 1.
    if (value == 0) return t.other(2430);
    if (value == 1) return t.other(10320);
    // Channel positions are stored plus 2: value 7 names channel 5.
    return GetChannelName(cp, value - 2);
}

QString ToneText(ListTexts& t, int type, int ctcssIndex, int dcsWord, int ownTone) {
    return type == 0 ? t.other(10050) : GetToneText(type, ctcssIndex, dcsWord, ownTone);
}

QString CCText(ListTexts& t, int colourCode) {
    return colourCode >= 0 && colourCode <= 15 ? QString::number(colourCode) : t.other(11912);
}

QString SlotText(ListTexts& t, int slot) {
    // Clamped to three texts: -1 gives 11910, 1 gives 11911, 5 gives 11912.
    return t.other(11910 + (slot <= 0 ? 0 : slot >= 2 ? 2 : 1));
}

} // namespace hrx::columns
