/*
 * Builds the item lists for the channel editor's drop-down lists from the codeplug and the
 * language texts. Item order is part of the stored data, because the editor's handlers save many
 * choices as plain positions; inserting or reordering items changes what saved records mean. Where
 * unused entries are hidden, a full list is built in the same loop as the visible one, and a
 * choice is translated between the two. The language keys used for the items are listed again in
 * ChannelEditorLanguageKeys, so a new key has to be added in both places.
 */
#include "editors/channels/channellists.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "shell/fillers.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// For texts that are the same in every language. The strings are read as Latin-1, so they must not
// hold other characters.
QStringList Literal(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* s : items)
        list << QString::fromLatin1(s);
    return list;
}

QStringList OffOn() {
    return OtherTexts({39006, 39007});
}

} // namespace

// Counts in tenths: 13 gives "1.3k" and 41 gives "4.1k", while whole values lose the decimal, so
// 20 gives "2k". The stored position is n - 13.
QStringList ScrambleFrequencyItems() {
    QStringList list;
    for (int n = 13; n <= 41; ++n)
        list << (n % 10 == 0 ? QString::number(n / 10) : u"%1.%2"_s.arg(n / 10).arg(n % 10)) + u'k';
    return list;
}

ChannelLists BuildChannelLists(const Codeplug& cp, int bandCode) {
    ChannelLists l;
    auto& v = l.visible;
    auto& f = l.full;

    // Filled before the visible list, which copies it when DigiProtocal is 0. Otherwise only the
    // first two types are offered, while the full list keeps all four.
    f[12] = OtherTexts({20053, 20054, 20055, 20056});
    v[0] = cp.Optional_Ex.DigiProtocal != 0 ? OtherTexts({20053, 20054}) : f[12];
    v[1] = OtherTexts({20057, 20058, 20059, 20060});
    v[2] = bandCode == 1 ? OtherTexts({20061}) : OtherTexts({20061, 20062});
    v[3] = v[4] = OtherTexts({20050, 20079, 20080});
    v[6] = RadioIdNames(cp);
    v[7] = OtherTexts({20050, 20066, 20067});
    f[4] = OtherTexts({20068, 20069, 20070, 20071, 20072});
    v[9] = OtherTexts({20050, 20063, 20064, 20065}) << u"KTC1200"_s;
    v[10] = DtmfIdNumbers(cp);
    v[11] = TwoToneIdNumbers(cp);
    v[12] = FiveToneIdNumbers(cp);
    v[13] = OtherTexts({20050, 20073, 20074, 20075});
    f[7] = NumberTexts(0, 15);
    v[15] = OtherTexts({20077, 20078});
    v[16] = ScanListNames(cp);
    v[17] = GroupListNames(cp);
    v[18] = QStringList{OtherText(20050)} + NumberTexts(1, 32);

    // Key lists: the visible list leaves out entries without a key number, so a visible
    // position is no entry number; the full list holds every entry.
    f[2] = v[19] = QStringList{OtherText(20050)};
    // With key numbers 5, 0 and 9 the full list holds the 20050 text, 5, 0, 9 and the visible one
    // the text, 5, 9. Key 9 is then at visible position 2 but full position 3.
    for (const EMG_Code32s& k : cp.EMG_Code32s) {
        f[2] << QString::number(k.key_id);
        if (k.key_id != 0) v[19] << QString::number(k.key_id);
    }
    f[6] = v[28] = QStringList{OtherText(20050)};
    for (const ARC4s& k : cp.ARC4s) {
        f[6] << QString::number(k.key_id);
        if (k.key_id != 0) v[28] << QString::number(k.key_id);
    }

    // The first two lists end with the user tone. The other two hold 512 "N" codes followed by 512
    // "I" codes, numbered in octal: position 19 is "D023N" and position 531 (512 + 19) is "D023I".
    for (int i = 0; i < 4; ++i) {
        if (i < 2) {
            l.tones[i] = CTCSSList();
            l.tones[i] << OtherText(20002);
        } else {
            for (const char* suffix : {"N", "I"})
                for (int k = 0; k < 512; ++k)
                    l.tones[i] << u'D' + OctText(k, 3) + QString::fromLatin1(suffix);
        }
    }

    // Unused entries are skipped, but each item's text still carries its entry number, so no full
    // list is needed to recover it.
    for (int i = 0; i < int(cp.Tone2_Decode.size()); ++i)
        if (cp.Tone2_Decode[i].Valid > 0) v[20] << QString::number(i + 1);
    v[21] = OtherTexts({29980, 29981, 29982});
    v[22] = OtherTexts({29980, 29985});
    v[23] = OtherTexts({29980, 29992, 29993});
    v[24] = NumberTexts(1, 8);
    v[26] = OtherTexts({299978, 299979});
    v[25] = RoamZoneNames(cp, OtherText(20050));
    v[27] = OtherTexts({2999710, 2999711, 2999709, 2999736});
    v[29] = v[30] = v[31] = OffOn();

    // The 100 numbers take positions 0 to 99, and the extra 29979 text takes position 100.
    f[5] = NumberTexts(1, 100) << OtherText(29979);
    v[32] = FiveToneIdNumbers(cp) << OtherText(29979);
    v[33] = v[32];

    v[34] = NumberTexts(1, 8);
    v[35] = Literal({"AES", "ARC4"});
    v[36] = MdcEncNumbers(cp);
    // The fixed frequencies take positions 1 to 14 and the user-defined entry 15. The scrambler
    // handler looks for the text of that last entry.
    v[37] = QStringList{OtherText(39006)} +
            Literal({"3.5K", "3.39K", "3.3K", "3.29K", "3.2K", "3.1K", "3.0K", "2.9K", "2.8K",
                     "2.7K", "2.6K", "2.5K", "4.095K", "3.458K"}) +
            QStringList{OtherText(29979)};
    v[38] = ScrambleFrequencyItems();
    v[39] = OffOn();
    v[40] = OtherTexts({29980, 29975, 29976});
    v[44] = Literal({"6.25K", "12.5K"});
    v[45] = QStringList{OtherText(39006), u"NXDN ID"_s};
    v[46] = Literal({"RAN", "RAN & NXDN ID"});
    v[47] =
        QStringList{OtherText(39006)} + Literal({"Carrier", "Error RAN", "Correct RAN", "Any RAN"});
    v[48] = OffOn();
    // "Null" fills position 0, so every later position equals the number it shows.
    v[49] = v[50] = QStringList{u"Null"_s} + NumberTexts(1, 63);

    f[8] = v[51] = QStringList{OtherText(20050)};
    for (int n = 0; n < int(cp.NXDN_EMG_Codes.Codes.size()); ++n) {
        f[8] << QString::number(n + 1);
        if (cp.NXDN_EMG_Codes.Codes[n].Valid > 0) v[51] << QString::number(n + 1);
    }
    // NXDN group lists keep the blanks of their whole name field.
    v[52] = QStringList{OtherText(20050)};
    // This full list has no leading "none" item, so group list n sits at position n, and an unused
    // one is held open by its number. Both lists use the raw name so that their texts match
    // exactly.
    for (int n = 0; n < int(cp.NxdnGCall_List.size()); ++n) {
        const GCall_List& g = cp.NxdnGCall_List[n];
        if (g.Valid > 0) {
            v[52] << g.G_Name.raw();
            f[9] << g.G_Name.raw();
        } else {
            f[9] << QString::number(n + 1);
        }
    }
    // The "none" text comes last here, five places after the first item added, whereas the visible
    // list has it first.
    f[9] << OtherTexts({2550, 2551, 2552, 2553, 2554, 20050});
    f[10] = v[53] = QStringList{OtherText(20050)};
    for (int n = 0; n < int(cp.PrivateContacts.size()); ++n) {
        f[10] << QString::number(n + 1);
        if (cp.PrivateContacts[n].Valid > 0) v[53] << QString::number(n + 1);
    }
    f[11] = v[54] = QStringList{OtherText(20050)};
    for (int n = 0; n < int(cp.nxdnStatus.size()); ++n) {
        f[11] << QString::number(n + 1);
        if (cp.nxdnStatus[n].Valid != 0) v[54] << QString::number(n + 1);
    }
    return l;
}

QList<int> ChannelEditorLanguageKeys() {
    QList<int> keys = {20000, 20001, 20002, 20004, 20005, 20036, 29008, 90000, 90001,
                       // items
                       20050, 20053, 20054, 20055, 20056, 20057, 20058, 20059, 20060, 20061, 20062,
                       20063, 20064, 20065, 20066, 20067, 20068, 20069, 20070, 20071, 20072, 20073,
                       20074, 20075, 20077, 20078, 20079, 20080, 20081, 20082, 20083, 20084, 20088,
                       20089, 29975, 29976, 29979, 29980, 29981, 29982, 29985, 29992, 29993, 299978,
                       299979, 2999709, 2999710, 2999711, 2999736, 39006, 39007, 2550, 2551, 2552,
                       2553, 2554,
                       // messages
                       2001, 99000, 99013, 99016, 99018};
    // Adds 20010 to 20012.
    for (int i = 0; i < 3; ++i)
        keys << 20010 + i;
    // Adds 20020 to 20039 for the first twenty, then 20150 to 20184 without 20173, which is i =
    // 43. Key 20036 is also in the list above, so the result contains it twice.
    for (int i = 0; i < 55; ++i)
        if (i != 43) keys << (i < 20 ? 20020 + i : 20130 + i);
    // Adds 20040 to 20049, then 19900 to 19907.
    for (int i = 0; i < 18; ++i)
        keys << (i < 10 ? 20040 + i : 19890 + i);
    return keys;
}

} // namespace hrx
