// SPDX-License-Identifier: MIT
// ShowInControl.h - puts a registry item's value into the control bound to it, converted to the
// C type of that control's value. The engine reads a value argument in the control's own type,
// whatever was passed, so an item bound to a control of another type must be converted here:
// passing it unconverted shows garbage or, for a text control, crashes.
#ifndef ZEB_INI_SHOWINCONTROL_H
#define ZEB_INI_SHOWINCONTROL_H

#include <optional>

#include <ZebLib.h>

namespace zeb::ini {

// Sets the item's bound control to its value, converted to the control's value type:
//   text control (string, text box, text message): an int as "%ld", a double as "%.16g" (the
//     texts Save writes);
//   numeric control (a double): an int exactly; a text as Load reads a double from the file;
//   check box, binary switch, LED (an int): a double by roundToInt, a text as Load reads an int.
// A value with no form in the control's type (a NaN, a text that is blank, or not an integer for
// an int control) leaves the control as it was, as Load leaves a variable. Controls without a
// value (buttons, tables, timers, ...), unknown controls and unknown item types are left alone.
void showInControl(const ZEB_INI_Item_s &item);

// A double as an int: rounded half away from zero (0.5 -> 1, -2.5 -> -3), then clamped to the
// int range (infinities included); nothing for a NaN, which has no nearest int.
std::optional<int> roundToInt(double value) noexcept;

}  // namespace zeb::ini

#endif
