// SPDX-License-Identifier: MIT
// control_values.h - a control's value across the C API: given in any C type (a typed call's, or
// a variadic argument read in the kind's type) and converted, written out as int, double or
// bounded CP949 text.
#ifndef RTE_UI_CONTROL_VALUES_H
#define RTE_UI_CONTROL_VALUES_H

#include <cstdarg>
#include <cstddef>

#include "ui/control_kinds.h"
#include "ui/model.h"
#include "ui/typed_values.h"

namespace rte::ui {

// Sets the value from a value of any C type, converted to the kind's (see convertTo):
// RTE_ERR_INVALID_ATTRIBUTE for a kind without a value, RTE_ERR_TYPE_MISMATCH when it does not
// convert, RTE_ERR_INVALID_ARGUMENT for a number outside a numeric control's range.
int setValueAs(Control &control, const AttrValue &given);
// Sets the value from the next argument of `args`, read in the kind's C type.
int setValueFromArguments(Control &control, va_list args);
// Reads the value converted to `wanted`, with the results of setValueAs.
int readValueAs(const Control &control, AttrType wanted, AttrValue &out);
// Reads the value into an int or a double of the caller.
template <typename T>
int readValueInto(const Control &control, T *out) {
    AttrValue value;
    const int result = readValueAs(control, kTypeOf<T>, value);
    return deliver(result, value, out);
}
// Writes an int or double value through `out`; RTE_ERR_TYPE_MISMATCH for a text value.
int writeNumericValue(const Control &control, void *out);
// Copies a text value, cut at a character boundary; RTE_ERR_TYPE_MISMATCH for a number.
int copyValueText(const Control &control, char *buffer, size_t bufferSize);

}  // namespace rte::ui

#endif
