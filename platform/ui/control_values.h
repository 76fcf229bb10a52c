// SPDX-License-Identifier: MIT
// control_values.h - a control's value across the C API: read from a variadic argument in the
// C type of the control's kind, written out as int, double or bounded CP949 text.
#ifndef RTE_UI_CONTROL_VALUES_H
#define RTE_UI_CONTROL_VALUES_H

#include <cstdarg>
#include <cstddef>

#include "ui/model.h"

namespace rte::ui {

// Sets the value from the next argument of `args`; RTE_ERR_INVALID_ATTRIBUTE for a kind without
// a value.
int setValueFromArguments(Control &control, va_list args);
// Writes an int or double value through `out`; RTE_ERR_TYPE_MISMATCH for a text value.
int writeNumericValue(const Control &control, void *out);
// Copies a text value, cut at a character boundary; RTE_ERR_TYPE_MISMATCH for a number.
int copyValueText(const Control &control, char *buffer, size_t bufferSize);

}  // namespace rte::ui

#endif
