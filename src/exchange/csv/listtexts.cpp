/*
 * Turns the stored numbers of list columns into the words a CSV file shows. GetListValueText picks
 * a branch by list kind, then by the column's code, and most branches end in a text key that
 * ListTexts resolves. ListTexts keeps each text it has looked up, so a repeated value costs one
 * hash search. Values outside a table usually fall back to a default text, while an unknown code
 * gives an empty string.
 */
#include "listtexts.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

QString ListTexts::lookUp(const char* section, int key) const {
    return language_ == 0 ? GetLanguageText(section, key)
                          : GetLanguageTextOf(language_, QString::fromLatin1(section), key);
}

// Whatever the lookup returns is stored, even an empty text, so a key is looked up at most once
// per object. The call changes the hash, so threads must not share one ListTexts without a lock.
QString ListTexts::other(int key) {
    auto it = other_.constFind(key);
    if (it == other_.cend()) it = other_.insert(key, lookUp("OTHER", key));
    return *it;
}

// Kept apart from other_ because the same key number can stand for different texts in the two
// sections.
QString ListTexts::option(int key) {
    auto it = option_.constFind(key);
    if (it == option_.cend()) it = option_.insert(key, lookUp("OPTION", key));
    return *it;
}

QString CaptionText(ListTexts& texts, const TextList& captions, int value, int defaultValue) {
    const int key = captions.key(value);
    // Key 0 means that the list does not name the value. If defaultValue is not named either, key
    // 0 itself is looked up.
    return texts.other(key != 0 ? key : captions.key(defaultValue));
}

QString Get5ToneStandardName(ListTexts& texts, int index) {
    static const char16_t* const names[] = {u"ZVEI1",       u"ZVEI2", u"ZVEI3", u"PZVEI", u"DZVEI",
                                            u"PDZVEI",      u"CCIR1", u"CCIR2", u"PCCIR", u"EEA",
                                            u"EURO SIGNAL", u"NATEL", u"MODAT", u"CCITT", u"EIA"};
    // The bound must match the length of names. These names are the same in every language; only
    // index 15 has a translated text.
    if (index >= 0 && index < 15) return QString::fromUtf16(names[index]);
    return index == 15 ? texts.other(3102) : QString();
}

namespace {

// The key of value `value` in a table of (value, key) pairs, else `otherKey`.
struct ValueKey {
    int value;
    int key;
};
QString byTable(ListTexts& t, int value, std::initializer_list<ValueKey> table, int otherKey) {
    for (const ValueKey& e : table)
        if (e.value == value) return t.other(e.key);
    return t.other(otherKey);
}

QString channelText(ListTexts& t, int code, int v, int aux) {
    switch (code) {
    case 11:
        // The busy-lock texts follow the channel type: digital types (odd) have their own.
        if (aux % 2 == 1) return byTable(t, v, {{1, 20083}, {2, 20084}, {3, 20088}}, 20082);
        // A negative odd aux leaves a remainder of -1, matches neither test and gives an empty
        // text.
        if (aux % 2 == 0) return byTable(t, v, {{1, 20066}, {2, 20067}}, 20050);
        return {};
    case 19:
        return v == 1 ? u"2"_s : u"1"_s;
    case 27:
        return v != 0 ? QString::number(v) : t.other(20050);
    }
    return {};
}

QString scanText(ListTexts& t, int code, int v) {
    // Both names are built for every code, but the text behind them comes from the cache after the
    // first call.
    const QString p1 = t.other(2403) + u"1"_s;
    const QString p2 = t.other(2403) + u"2"_s;
    const QString plus = u" + "_s;
    switch (code) {
    case 3:
        return CaptionText(t, ScanModeCaptions, v, 0);
    case 4:
        if (v == 1) return p1;
        if (v == 2) return p2;
        if (v == 3) return p1 + plus + p2;
        return t.other(2430);
    case 7:
        switch (v) {
        case 1:
            return t.other(2432) + plus + t.other(2433);
        case 2:
            return p1;
        case 3:
            return p2;
        case 4:
            return t.other(2434);
        case 5:
            return t.other(2435);
        case 6:
            return p1 + plus + t.other(2433);
        case 7:
            return p2 + plus + t.other(2433);
        default:
            return t.other(2432);
        }
    }
    return {};
}

QString hotKeyText(ListTexts& t, int code, int v) {
    switch (code) {
    case 1:
        return t.other(v != 0 ? 30355 : 30354);
    case 2:
        // Key 30383 lies between the menu texts; it is a call-kind text (code 5).
        if (v <= 0) return t.other(30350);
        // The step skips 30383: value 13 gives 30382 and value 14 gives 30384.
        return t.other(v <= 13 ? 30369 + v : 30370 + v);
    case 3:
        return byTable(t, v, {{1, 30356}, {2, 30357}}, 30350);
    case 5:
        return byTable(
            t, v, {{1, 30358}, {2, 30359}, {3, 30383}, {4, 30360}, {5, 30361}, {6, 30362}}, 30350);
    }
    return {};
}

} // namespace

// The meaning of aux depends on the kind: channels use its parity, contacts only whether it is
// zero, and the other kinds ignore it.
QString GetListValueText(ListTexts& t, ListKind kind, int code, int value, int aux) {
    switch (kind) {
    case ListKind::Channels:
        return channelText(t, code, value, aux);
    case ListKind::ScanLists:
        return scanText(t, code, value);
    case ListKind::Contacts:
    case ListKind::RxContacts:
        if (code == 8) return CaptionText(t, CallTypeCaptions, value, 0);
        if (code == 9) {
            // Must come before the caption list, which would otherwise name value 2 without regard
            // to aux.
            if (value == 2 && aux != 0) return t.other(FriendAlertKey);
            return CaptionText(t, RingCaptions, value, 0);
        }
        return {};
    case ListKind::FmChannels:
        // Unlisted values take the caption of 1 here, not of 0 as in the other caption lists.
        return code == 2 ? CaptionText(t, FmScanCaptions, value, 1) : QString();
    case ListKind::FiveToneEncode:
        return code == 2 ? Get5ToneStandardName(t, value) : QString();
    case ListKind::QuickCalls:
        if (code == 1) return byTable(t, value, {{1, 30351}, {2, 30352}, {3, 30353}}, 30350);
        if (code == 2) return value != 0 ? QString::number(value) : t.other(30350);
        return {};
    case ListKind::HotKeys:
        return hotKeyText(t, code, value);
    default:
        return {};
    }
}

} // namespace hrx
