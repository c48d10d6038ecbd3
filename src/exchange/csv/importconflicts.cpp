/*
 * Compares the fields of an import with the records already in its buffers. Columns that need
 * company are only remembered as they arrive: a channel is searched for at its slot column and a
 * contact ID at its call type column, while the other names are searched for at once. A hit goes
 * through report, which adds a line and returns the conflict with the column a rename would
 * replace. The remembered values are shared between calls, so the columns of a row must come in
 * ascending order and beginFile must come before each file. uniqueName uses the same name search.
 */
#include "importconflicts.h"

#include "core/records/fixedtext.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Column ids of the kinds' tables that the check reads.
constexpr int ChannelName = 1, ChannelRx = 2, ChannelContact = 9, ChannelCc = 18, ChannelSlot = 19;
constexpr int RadioIdName = 2;
constexpr int ZoneName = 1, ScanName = 1;
constexpr int ContactId = 1, ContactName = 3, ContactCallType = 8;

// No function that makes a list's untouched records puts one in use, so the search passes
// over the untouched chunks of a list.
template <class List, class Name>
std::optional<int> findUsed(const List* list, const QString& name, Name name_of) {
    if (!list) return std::nullopt;
    std::optional<int> found;
    list->forEachTouched([&](std::size_t i, const auto& r) {
        // The match is exact, case included. Records not in use are passed over even when their
        // text matches.
        if (r.Valid > 0 && name_of(r).text() == name) found = int(i);
        return found.has_value();
    });
    return found;
}

// The "#0.00000" text of a frequency text; the text itself when it is no number.
QString frequencyText(const QString& text) {
    double v = 0;
    return IsNumericText(text, &v) ? FormatFixed(v, 5) : text;
}

} // namespace

void ImportConflicts::beginImport() {
    lines_.clear();
    beginFile();
}

// The report lines stay, as they belong to the whole import. A column the file lacks leaves its
// value here for every row: without a colour code column, 0 is compared.
void ImportConflicts::beginFile() {
    channelName_.clear();
    channelRxText_.clear();
    channelContact_.clear();
    channelCc_ = 0;
    channelSlot_ = 0;
    // Reset rather than set to 0, so that "no ID read" stays distinct from an ID of 0.
    contactId_.reset();
}

// Gives the 0-based index of the record. A kind without a case here, or a null list, has no match,
// so every name in it counts as free.
std::optional<int> ImportConflicts::findName(ListKind kind, const QString& name) const {
    switch (kind) {
    case ListKind::Channels:
        return findUsed(records_.channels, name, [](const ChannelData& r) { return r.Name; });
    case ListKind::RadioIds:
        return findUsed(records_.radioIds, name, [](const SelfCodeData& r) { return r.Name; });
    case ListKind::Zones:
        return findUsed(records_.zoneList, name, [](const zones& r) { return r.ZoneName; });
    case ListKind::ScanLists:
        return findUsed(records_.scanLists, name, [](const ScanList& r) { return r.Name; });
    case ListKind::Contacts:
        return findUsed(records_.contacts, name, [](const Contacts& r) { return r.Name; });
    default:
        return std::nullopt;
    }
}

std::optional<int> ImportConflicts::findChannel() const {
    if (!records_.channels) return std::nullopt;
    // Both sides are compared as text with five decimals: "145.5" from the file becomes
    // "145.50000", as does a stored 145.5, so the number of zeros written does not matter.
    const QString rx = frequencyText(channelRxText_);
    std::optional<int> found;
    records_.channels->forEachTouched([&](std::size_t i, const ChannelData& c) {
        if (c.Valid <= 0 || c.Name.text() != channelName_ || FormatFixed(c.RX_Fre, 5) != rx ||
            c.CC != channelCc_ || c.Slot != channelSlot_)
            return false;
        // The contact is compared by name, taken from the list that runs parallel to the channels.
        // An index past its end counts as an empty name and so equals a row without a contact.
        const QString contact =
            records_.channelContactNames && i < records_.channelContactNames->size()
                ? (*records_.channelContactNames)[i]
                : QString();
        if (contact == channelContact_) found = int(i);
        return found.has_value();
    });
    return found;
}

Conflict ImportConflicts::report(ConflictCase c, ListKind kind, int row, int index,
                                 const QString& value, int renameColumn) {
    // The limit holds for the report text only; past it the conflict is still returned, so the
    // import goes on asking.
    if (lines_.size() < MaxConflictLines) {
        const QString rowText = texts_.other(99012);
        // The case number picks the caption: IdTaken (1) gives 99007, NameTaken (2) gives 99008.
        // The index is 0-based and is shown plus one, to agree with the 1-based row.
        lines_.append(texts_.other(99006 + int(c)) + u","_s + ListKindCaption(kind) + u":"_s +
                      value + u"("_s + rowText + QString::number(row) + u","_s + rowText +
                      QString::number(index + 1) + u")"_s);
    }
    return {c, renameColumn};
}

Conflict ImportConflicts::check(ListKind kind, int row, int columnId, const QString& field,
                                ListTexts* fileTexts) {
    const QString value = TrimNull(field);
    const auto byName = [&](int column) {
        const auto found = findName(kind, value);
        return found ? report(ConflictCase::NameTaken, kind, row, *found, value, column)
                     : Conflict{};
    };
    switch (kind) {
    case ListKind::Channels:
        switch (columnId) {
        case ChannelName:
            channelName_ = value;
            return {};
        case ChannelRx:
            channelRxText_ = value;
            return {};
        case ChannelContact:
            channelContact_ = value;
            return {};
        case ChannelCc: {
            double v = 0;
            // A number outside the int16_t range is refused like a text that is no number: 40000
            // throws. The cast below relies on this.
            const auto cc = IsNumericText(value, &v) ? RoundToInt32(v) : std::nullopt;
            if (!cc || *cc < INT16_MIN || *cc > INT16_MAX)
                throw ImportValueError(ProgramText(3058).toStdString());
            channelCc_ = int16_t(*cc);
            return {};
        }
        case ChannelSlot: {
            // Slots are held from 0: "2" becomes 1, and every other text, an empty one included,
            // becomes 0.
            channelSlot_ = value == u"2"_s ? 1 : 0;
            // The slot has the highest id of the five compared columns, so the row's other four
            // values are in place by now.
            const auto found = findChannel();
            // The whole channel repeats; the report and a rename take its name.
            return found ? report(ConflictCase::NameTaken, kind, row, *found, channelName_,
                                  ChannelName)
                         : Conflict{};
        }
        }
        return {};
    case ListKind::RadioIds:
        return columnId == RadioIdName ? byName(RadioIdName) : Conflict{};
    case ListKind::Zones:
        return columnId == ZoneName ? byName(ZoneName) : Conflict{};
    case ListKind::ScanLists:
        return columnId == ScanName ? byName(ScanName) : Conflict{};
    case ListKind::Contacts:
        if (columnId == ContactId) {
            double v = 0;
            // Cleared first, so that an ID text that is no number does not leave the previous
            // row's ID to be compared.
            contactId_.reset();
            if (IsNumericText(value, &v)) {
                if (const auto id = RoundToInt32(v)) contactId_ = *id;
            }
            return {};
        }
        // The sameName setting lets contacts share a name; the check of ID and call type still
        // runs.
        if (columnId == ContactName)
            return texts_.settings().sameName ? Conflict{} : byName(ContactName);
        if (columnId == ContactCallType) {
            // The call type the text stands for in the language the file was written in.
            int callType = 0;
            ListTexts& texts = fileTexts ? *fileTexts : texts_;
            // Only types 1 and 2 are looked up; a text that matches neither stays 0.
            for (int t = 1; t <= 2; ++t)
                if (GetListValueText(texts, ListKind::Contacts, 8, t) == value) callType = t;
            // Without a usable ID in this row there is nothing to compare.
            if (!contactId_ || !records_.contacts) return {};
            std::optional<int> taken;
            records_.contacts->forEachTouched([&](std::size_t i, const Contacts& c) {
                if (c.Valid > 0 && c.Code == *contactId_ && c.Call_Type == callType) taken = int(i);
                return taken.has_value();
            });
            if (taken) return report(ConflictCase::IdTaken, kind, row, *taken, value, ContactId);
        }
        return {};
    default:
        return {};
    }
}

bool ImportConflicts::isNameFree(ListKind kind, const QString& name) const {
    return !findName(kind, CutNull(name));
}

// Each pass overwrites the last digits with the counter: "Channel" is tried as "Channel1", then
// "Channel2", and after "Channel9" as "Channel10". Each try builds on the one before, so
// characters dropped from the front stay dropped.
QString ImportConflicts::uniqueName(ListKind kind, const QString& name) const {
    const int width = GetListNameWidth(kind);
    int digits = 1;
    int counter = 1;
    QString s = CutNull(name);
    for (;;) {
        s = CutNull(s);
        // The pad only makes room, as the counter overwrites it below. At counter 10, "Channel9"
        // ends in "l9", which is no number, so it grows to "Channel90" and becomes "Channel10".
        const QString pad = digits == 1 ? u"1"_s : u"0"_s;
        // Guards short names: an empty one becomes "1" here, which gives right() a digit to test.
        if (s.size() < digits) s += pad;
        bool numeric = false;
        s.right(digits).toUInt(&numeric);
        if (!numeric) s += pad;
        // The width counts bytes in the code page, not characters. Sixteen one-byte letters and a
        // pad make 17, so the first letter goes and the counter keeps its place at the end.
        if (width > 0 && CodePageByteCount(s, texts_.settings().codePage) > width) s.remove(0, 1);
        s = s.left(s.size() - digits) + QString::number(counter);
        if (isNameFree(kind, s)) return s;
        ++counter;
        // Widens the replaced part when the counter reaches 10, 100 and so on; otherwise "10"
        // would be written over a single digit.
        if (QString::number(counter).size() > digits) ++digits;
    }
}

QString GetImportConflictText(ConflictCase c) {
    const auto t = [](int key) { return GetLanguageText("OTHER", key); };
    switch (c) {
    case ConflictCase::IdTaken:
        return t(99007);
    case ConflictCase::NameTaken:
        return t(99008) + u"\r\n"_s + t(99010);
    case ConflictCase::Rename:
        return t(99008) + u"\r\n"_s + t(99009);
    default:
        return {};
    }
}

// Measured in code page bytes. For uniqueName, 0 means that the name is not shortened.
int GetListNameWidth(ListKind kind) {
    switch (kind) {
    case ListKind::Channels:
    case ListKind::RadioIds:
    case ListKind::Zones:
    case ListKind::ScanLists:
    case ListKind::Contacts:
        return 16;
    default:
        return 0;
    }
}

ConflictReportTexts GetConflictReportTexts() {
    return {GetLanguageText("OTHER", 29210), GetLanguageText("OTHER", 29211),
            GetLanguageText("OTHER", 90002)};
}

} // namespace hrx
