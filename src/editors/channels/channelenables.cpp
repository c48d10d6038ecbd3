// The channel editor's enable rules and the lists they refill (squelch modes, colour codes,
// transmit-permit modes).

#include "editors/channels/channeleditorimpl.h"

using namespace Qt::StringLiterals;

namespace hrx {

void ChannelEditor::Impl::refillSquelch() {
    const EditorCombo& source = hidden(Squelch);
    EditorCombo& target = c1[8];
    target.items.clear();
    target.index = -1;
    if (source.items.size() < 5) return;
    target.items << source.items[0];
    const int kind = cb[1].checked ? c1[4].index : c1[3].index;
    const int rpga = c1[9].index;
    if (kind != 0 && rpga > 0)
        target.items << source.items[1] << source.items[2] << source.items[3] << source.items[4];
    else if (kind != 0)
        target.items << source.items[1];
    else if (rpga >= 1)
        target.items << source.items[2];
    selectText(8, FindListText(target.items, source.text(), QString(), QString()));
}

void ChannelEditor::Impl::rebuildColourCode(int i, int16_t ChannelData::*field) {
    EditorCombo& c = c1[i];
    c.items.clear();
    c.index = -1;
    const int v = e().*field;
    showHidden(ColourCodes, v);
    const int count = e().TDMA != 0 ? 15 : 16;
    for (int k = 0; k < count; ++k)
        c.items << QString::number(k);
    if (count == 15 && v == 15)
        select(i, 0);
    else
        selectText(i, hidden(ColourCodes).text());
}

void ChannelEditor::Impl::rebuildColourCodes() {
    rebuildColourCode(14, &ChannelData::CC);
    rebuildColourCode(42, &ChannelData::TXCC);
}

void ChannelEditor::Impl::enableRpgaCodeCombos(int rpga) {
    c1[10].enabled = c1[11].enabled = c1[12].enabled = false;
    switch (rpga) {
    case 1:
        c1[10].enabled = true;
        break;
    case 2:
        c1[11].enabled = true;
        break;
    case 3:
        c1[12].enabled = true;
        break;
    case 4:
        c1[36].enabled = true;
        break;
    default:
        break;
    }
}

void ChannelEditor::Impl::setComboEnables() {
    const int kind = c1[23].index;
    c1[21].enabled = kind == 1;
    c1[22].enabled = kind == 2;
    c1[24].enabled = kind == 2;
}

void ChannelEditor::Impl::showToneCombos() {
    for (auto& c : c3)
        c.visible = false;
    const int rx = c1[3].index;
    const int tx = c1[4].index;
    if (rx == 1) c3[0].visible = true;
    if (rx == 2) c3[2].visible = true;
    if (tx == 1) c3[1].visible = true;
    if (tx == 2) c3[3].visible = true;
}

void ChannelEditor::Impl::fillModeList(int mode) {
    EditorCombo& c = c1[7];
    const int remembered = c.index;
    c.items.clear();
    c.index = -1;
    if ((mode & 1) == 0) {
        c.caption = T(20027);
        c.items << T(20050) << T(20066) << T(20067);
    } else {
        c.caption = T(20081);
        c.items << T(20082) << T(20083) << T(20084) << T(20088);
    }
    if (remembered >= 0) select(7, remembered < c.items.size() ? remembered : 0);
}

// The multi-key and random-key lists belong to an AES key: with the AES and ARC4 keys in use
// they are usable only while an AES key is chosen; with the basic codes they stay usable.
// Only for the digital and mixed types (type 0 turns them off in the type pass).
void ChannelEditor::Impl::enableKeyOptions() {
    const bool on = digiEmgKind() == 0 || (c1[35].index == 0 && e().EMG_Key > 0);
    c1[29].enabled = c1[30].enabled = on;
}

void ChannelEditor::Impl::setEnables(int type) {
    const ChannelData& ch = e();
    auto enable = [this](std::initializer_list<int> list, bool on) {
        for (const int i : list)
            c1[i].enabled = on;
    };
    auto enableChecks = [this](std::initializer_list<int> list, bool on) {
        for (const int i : list)
            cb[i].enabled = on;
    };
    auto enableRange = [this](int from, int to, bool on) {
        for (int i = from; i <= to; ++i)
            if (c1[i].exists) c1[i].enabled = on;
    };
    auto enableTones = [this](bool on) {
        for (auto& c : c3)
            c.enabled = on;
        t2.enabled = on;
    };

    // Common pass.
    c1[3].enabled = true;
    c1[34].enabled = ch.AprsUpKind == 1;
    c1[32].enabled = c1[33].enabled = c1[9].index == 3;
    c1[4].enabled = true;
    enableTones(true);
    contact.enabled = true;
    c1[6].enabled = true;
    cb[4].visible = !(!extFlag(9) && ch.Type == 0);
    cb[14].visible = extFlag(9);
    enable({27, 31, 40, 8, 9}, true);
    enableChecks({11, 2, 17, 15}, true);
    enableRpgaCodeCombos(c1[9].index);
    enable({13, 14, 42, 15, 17, 20, 37, 36}, true);
    c1[38].enabled = c1[37].text() == T(29979);
    c1[39].enabled = true;
    for (int i = 1; i <= 7; ++i)
        cb[i].enabled = true;
    cb[9].enabled = true;
    nxdnEnabled = true;
    nxdn.enabled = true;
    enableRange(44, 54, true);
    enable({29, 30}, true);
    cb[16].enabled = true;

    // Type pass.
    if (type >= 0 && type <= 3) {
        if (type == 0) {
            nxdnEnabled = false;
            nxdn.enabled = false;
            enableRange(44, 54, false);
            contact.enabled = false;
            enable({6, 14, 15, 17, 27, 31, 39, 40, 42}, false);
            enableChecks({2, 3, 6, 9, 11, 15, 17}, false);
            cb[4].enabled = true;
            cb[14].enabled = true;
            c1[2].enabled = true;
            enable({18, 35, 19, 28, 29, 30}, false);
        } else {
            cb[14].enabled = type == 2;
            if (type == 1) {
                enable({3, 4, 8, 37, 38, 32, 33, 9}, false);
                enableTones(false);
            }
            enable({10, 11, 12, 13, 20, 36}, false);
            if (type != 2) enableChecks({1, 16}, false);
            // Encryption rule.
            if (digiEmgKind() == 0) {
                c1[18].enabled = true;
                enable({28, 35, 19}, false);
            } else {
                c1[18].enabled = false;
                c1[35].enabled = true;
                const bool aes = c1[35].index == 0;
                c1[19].enabled = aes;
                c1[28].enabled = !aes;
            }
            enableKeyOptions();
            force(2);
            if (type >= 2) force(9);
        }
    }
    fillModeList(type);
}

} // namespace hrx
