/*
 * Supplies the rows and captions of the APRS page's controls by control number. Where the page
 * stores a combo box, it stores the row's position, so the order and count of the rows decide what
 * a record value means, and a row put in the middle would shift the values after it. Words mostly
 * come from the language file by key, while number rows are computed.
 */
#include "aprspagelists.h"

#include "core/records/tables.h"
#include "core/services/convert.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString key(int k) {
    return GetLanguageText("OTHER", k);
}

QStringList keys(std::initializer_list<int> ks) {
    QStringList items;
    for (int k : ks)
        items << key(k);
    return items;
}

// count numbers first, first + step, ...
QStringList numbers(int count, int first, int step) {
    QStringList items;
    for (int r = 0; r < count; ++r)
        items << QString::number(first + step * r);
    return items;
}

QStringList ssids() {
    // Row 0 has no dash; from there on row s reads "-s", so row and SSID stay equal.
    QStringList items{u"0"_s};
    for (int s = 1; s <= 15; ++s)
        items << u"-"_s + QString::number(s);
    return items;
}

QStringList dcsCodes() {
    QStringList items;
    // The 512 three-digit octal codes come twice, first with N and then with I. Code 19 is octal
    // 023, so row 19 is D023N and row 512 + 19 = 531 is D023I.
    for (const char* suffix : {"N", "I"})
        for (int c = 0; c < 512; ++c)
            items << u"D"_s + OctText(c, 3) + QLatin1StringView(suffix);
    return items;
}

} // namespace

QStringList AprsComboItems(int index) {
    switch (index) {
    case 0:
    case 20:
        return keys({29980, 29981, 29982});
    case 1:
        return numbers(256, 0, 20);
    case 2:
        return keys({29980, 29983, 29984});
    case 3:
        return CTCSSList();
    case 4:
        return dcsCodes();
    case 5:
        return numbers(256, 0, 1);
    case 6:
        // Row 0 is a word, row 1 is 60, row 2 is 75 and the last, row 255, is 60 + 15 * 254 =
        // 3870.
        return QStringList{key(29980)} + numbers(255, 60, 15);
    case 7:
    case 23:
        return keys({29980, 29985});
    case 8:
        // Row n picks fixed position n; row 0 picks none, which disables the position tabs.
        return QStringList{key(39006)} + numbers(8, 1, 1);
    case 9:
        return numbers(91, 0, 1);
    case 11:
        return numbers(181, 0, 1);
    case 13:
    case 14:
        return ssids();
    case 15:
        return keys({20057, 20058, 20059, 20060});
    case 16:
        return numbers(256, 0, 10);
    case 19:
        return keys({29992, 29993});
    case 21:
        return QStringList{key(29980)} + numbers(8, 1, 1);
    case 24:
        return QStringList{key(29980)} + numbers(10, 100, 100);
    case 25:
        return keys({299978, 299979});
    case 26:
        return keys({299972, 299973});
    case 35:
        return keys({2999732, 2999733});
    case 36: {
        QStringList items;
        // Rows 0 to 12 read 3S to 15S, so the row is the number less 3. The language text follows
        // as row 13.
        for (int s = 3; s <= 15; ++s)
            items << QString::number(s) + u"S"_s;
        return items << key(2999721);
    }
    case 37:
        return keys({2999734, 2999735});
    case 38:
        return keys({39006, 39007});
    case 53:
        return keys({2999737, 2999738});
    case 54:
        return {u"A Path"_s, u"B Path"_s};
    default:
        break;
    }
    // Row 2 is the all call, which the page selects itself when the all-call ID is entered.
    if (index >= 27 && index <= 34) return keys({29994, 29995, 29996});
    // North/south: position 1 beside the degrees, on its tab, and positions 2 to 8.
    if (index == 10 || index == 17 || (index >= 39 && index <= 51 && index % 2 == 1))
        return keys({29988, 29989});
    // The longitude side has the even numbers: combo box 40 belongs to position 2 and 52 to
    // position 8.
    if (index == 12 || index == 18 || (index >= 40 && index <= 52 && index % 2 == 0))
        return keys({29990, 29991});
    // A number without a list, such as 22, gets no rows, and the page then keeps it at row 0.
    return {};
}

QStringList AprsSlotItems() {
    return keys({29997, 29998, 29999});
}

QStringList AprsAllowItems() {
    return {u"Off"_s, u"On"_s};
}

QStringList AprsSsidItems() {
    // "Off" lands on row 16, the value the page stores for an entry without call sign.
    return ssids() << u"Off"_s;
}

QList<ChannelChoice> AprsChannelChoices(const Codeplug& cp) {
    return FillChannelList(cp, 1, key(10320), 1);
}

QString AprsCombo1Caption(int i) {
    if (i >= 0 && i <= 24) return key(29930 + i);
    switch (i) {
    case 25:
        return key(299977);
    case 26:
        return key(299970);
    case 35:
        return key(2999731);
    case 36:
        return key(2999720);
    case 37:
        return key(2999719);
    case 38:
        return u"PASS ALL"_s;
    case 53:
        return key(29962);
    case 54:
        return key(2999739);
    default:
        break;
    }
    // The hemisphere choices of positions 2 to 8.
    if (i >= 39 && i <= 52) return key(i % 2 == 1 ? 29947 : 29948);
    // Combo boxes 27 to 34 end here and have no caption.
    return {};
}

QString AprsText1Caption(int i) {
    if (i >= 0 && i <= 11) return key(29905 + i);
    // Boxes 19 to 26 are numbered from 1, so box 21 gets the number 3.
    if (i >= 19 && i <= 26) return key(29917) + QString::number(i - 18) + u"[MHz]"_s;
    if (i >= 27 && i <= 40) return key(i % 2 == 1 ? 29914 : 29915);
    return {};
}

QString AprsSsidText(int ssid) {
    if (ssid == 0) return u"0"_s;
    if (ssid >= 1 && ssid <= 15) return u"-"_s + QString::number(ssid);
    // The grid's text for 16 comes from the language file, unlike the fixed "Off" in
    // AprsSsidItems(). A value outside 0 to 16 shows nothing.
    if (ssid == 16) return key(2999718);
    return {};
}

} // namespace hrx
