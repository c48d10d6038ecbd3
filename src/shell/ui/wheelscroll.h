#pragma once
// The mouse wheel in long forms: over a drop-down list or a spin box that does not have the
// focus it scrolls the page, as over any other control, and changes nothing; over one that
// has the focus it steps its value. Such boxes take the focus by Tab and click, not by the
// wheel, so that scrolling past them leaves them alone.

namespace hrx {

// From now on every drop-down list and spin box of the application behaves so: the wheel of
// an unfocused box goes on to its parents, a scrolling frame among them. Boxes already shown
// keep the focus policy they had.
void ScrollPastUnfocusedBoxes();

} // namespace hrx
