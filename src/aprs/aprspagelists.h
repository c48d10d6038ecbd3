#pragma once
// The choice lists of the APRS settings page. A field that a list edits holds the row of
// the chosen item, so the items and their order are part of the stored data's meaning;
// the channel lists are the exception and carry the channel ID as their value.

#include "core/lists/swapremap.h"

#include <QList>
#include <QStringList>

namespace hrx {

struct Codeplug;

// The items of `ComboBox1`(index); empty for a box without items.
QStringList AprsComboItems(int index);
// The time-slot lists `ComboBox3`(0 to 7).
QStringList AprsSlotItems();
// The receive-filter grid's editors: the allow switch and the SSID ("0", "-1" .. "-15",
// "Off", the row being the SSID, 16 = none).
QStringList AprsAllowItems();
QStringList AprsSsidItems();
// The digital report channels `ComboBox2`(0 to 7): the no-channel row (value 0), then the
// used channels with their IDs.
QList<ChannelChoice> AprsChannelChoices(const Codeplug& cp);

// The caption labels of `ComboBox1`(i) and `TextBox1`(i); empty for a box without one.
QString AprsCombo1Caption(int i);
QString AprsText1Caption(int i);

// The grid's SSID text: "0", "-1" to "-15", the none text for 16, empty otherwise.
QString AprsSsidText(int ssid);

} // namespace hrx
