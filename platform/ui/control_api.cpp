// SPDX-License-Identifier: MIT
// control_api.cpp - NewCtrl, DiscardCtrl, InstallCtrlCallback and the control values.
#include <cstdarg>
#include <optional>
#include <variant>

#include "common/cp949.h"
#include "rte.h"
#include "toolkit/codepage.h"
#include "toolkit/variadic_calls.h"
#include "ui/accessibility.h"
#include "ui/control_access.h"
#include "ui/control_kinds.h"
#include "ui/control_values.h"
#include "ui/controls.h"
#include "ui/presentation.h"
#include "ui/typed_values.h"

namespace rte::ui {
namespace {

// Reads the value argument of a variadic call in the C type of the control's value: the one
// type a variadic caller may pass. Nothing for a kind without a value.
std::optional<AttrValue> readValueArgument(const Control &control, va_list args) {
    // The control's own value type decides what va_arg reads, because reading a type other than
    // the one the caller pushed is undefined; a float argument already arrives promoted to double.
    switch (valueTypeOf(control.kind)) {
        case ValueType::Int:
            return AttrValue(va_arg(args, int));
        case ValueType::Double:
            return AttrValue(va_arg(args, double));
        case ValueType::Text:
            return AttrValue(fromCp949(va_arg(args, const char *)));
        case ValueType::None:
            break;
    }
    // A kind without a value reads no argument, and setValueFromArguments turns the empty result
    // into RTE_ERR_INVALID_ATTRIBUTE.
    return std::nullopt;
}

// Builds a Value from whichever alternative the AttrValue holds, so an int stays an int, a double
// a double and a QString a QString.
Value asValue(const AttrValue &value) {
    return std::visit([](const auto &v) { return Value(v); }, value);
}

}  // namespace

// Writes through the untyped pointer in the value's own C type, so an int control fills an int and
// a double control a double, and the caller must pass storage of that type. A kind without a value
// answers RTE_ERR_INVALID_ATTRIBUTE even when `out` is null, because that check comes first.
int writeNumericValue(const Control &control, void *out) {
    const Value value = controlValue(control);
    if (std::holds_alternative<NoValue>(value)) return RTE_ERR_INVALID_ATTRIBUTE;
    if (!out) return RTE_ERR_INVALID_ARGUMENT;
    if (const int *i = std::get_if<int>(&value)) {
        *static_cast<int *>(out) = *i;
    } else if (const double *d = std::get_if<double>(&value)) {
        *static_cast<double *>(out) = *d;
    } else {
        return RTE_ERR_TYPE_MISMATCH;  // a text value: read with the String variant
    }
    return RTE_SUCCESS;
}

// Unlike writeNumericValue, this converts: the value is copied into an AttrValue and convertTo
// gives it the wanted type, and a refused conversion answers RTE_ERR_TYPE_MISMATCH.
int readValueAs(const Control &control, AttrType wanted, AttrValue &out) {
    const Value value = controlValue(control);
    std::optional<AttrValue> given;
    if (const int *i = std::get_if<int>(&value)) given = *i;
    if (const double *d = std::get_if<double>(&value)) given = *d;
    if (const QString *t = std::get_if<QString>(&value)) given = *t;
    // Only a value that is none of int, double or QString leaves `given` empty.
    if (!given) return RTE_ERR_INVALID_ATTRIBUTE;
    const auto converted = convertTo(*given, wanted);
    if (!converted) return RTE_ERR_TYPE_MISMATCH;
    out = *converted;
    return RTE_SUCCESS;
}

// A numeric value answers RTE_ERR_TYPE_MISMATCH before the buffer is looked at. The text copied is
// the one valueTextCp949 makes from the value, not the QString itself.
int copyValueText(const Control &control, char *buffer, size_t bufferSize) {
    const Value value = controlValue(control);
    if (std::holds_alternative<NoValue>(value)) return RTE_ERR_INVALID_ATTRIBUTE;
    const QString *text = std::get_if<QString>(&value);
    if (!text) return RTE_ERR_TYPE_MISMATCH;
    if (!buffer || bufferSize == 0) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, valueTextCp949(control, *text));
    return RTE_SUCCESS;
}

// The given value is converted to the kind's value type first, so an int given to a double control
// is set whenever convertTo accepts it. retellPictureOf runs only after a successful set.
int setValueAs(Control &control, const AttrValue &given) {
    const AttrType wanted = valueAttrType(control.kind);
    if (wanted == AttrType::Unknown) return RTE_ERR_INVALID_ATTRIBUTE;  // no value
    const auto value = convertTo(given, wanted);
    if (!value) return RTE_ERR_TYPE_MISMATCH;
    const int result = setControlValue(control, asValue(*value));
    if (result == RTE_SUCCESS) retellPictureOf(control);
    return result;
}

int setValueFromArguments(Control &control, va_list args) {
    const auto given = readValueArgument(control, args);
    return given ? setValueAs(control, *given) : RTE_ERR_INVALID_ATTRIBUTE;
}

}  // namespace rte::ui

using namespace rte::ui;

extern "C" {

// Returns the new control's id on success, not RTE_SUCCESS; the id passed in is the panel's
// nextControlId.
RTE_API int NewCtrl(int panel, int style, const char *label, int top, int left) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    auto p = findPanel(panel);
    if (!p) return RTE_ERR_INVALID_PANEL;
    const auto kind = kindOfStyle(style);
    // An unknown style is refused before any control is built.
    if (!kind) return RTE_ERR_INVALID_ARGUMENT;
    auto c =
        createControl(*p, p->nextControlId, kind->kind, style, rte::fromCp949(label), top, left);
    return c->id;
}

RTE_API int DiscardCtrl(int panel, int control) {
    int result;
    auto c = controlFor(panel, control, result);
    if (!c) return result;
    // findPanel cannot come back empty here: controlFor has just found the same panel.
    discardControl(*findPanel(panel), control);
    return RTE_SUCCESS;
}

RTE_API int InstallCtrlCallback(int panel, int control, CtrlCallbackPtr callback,
                                void *callbackData) {
    int result;
    auto c = controlFor(panel, control, result);
    if (!c) return result;
    c->callback = callback;
    c->callbackData = callbackData;
    // followCallback runs after both fields are stored, so it sees the new callback together with
    // its data.
    followCallback(*c);
    return RTE_SUCCESS;
}

// The one variadic value is read in the C type of the control's value, not in a type the caller
// names.
int vSetCtrlVal(int panel, int control, va_list args) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? setValueFromArguments(*c, args) : result;
}

RTE_API int SetCtrlValInt(int panel, int control, int value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? setValueAs(*c, value) : result;
}

RTE_API int SetCtrlValDouble(int panel, int control, double value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? setValueAs(*c, value) : result;
}

RTE_API int SetCtrlValString(int panel, int control, const char *value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? setValueAs(*c, rte::fromCp949(value)) : result;
}

// Writes in the value's own C type with no conversion, while the typed getters below go through
// readValueInto with a typed pointer.
RTE_API int GetCtrlVal(int panel, int control, void *value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? writeNumericValue(*c, value) : result;
}

RTE_API int GetCtrlValInt(int panel, int control, int *value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? readValueInto(*c, value) : result;
}

RTE_API int GetCtrlValDouble(int panel, int control, double *value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? readValueInto(*c, value) : result;
}

RTE_API int GetCtrlValString(int panel, int control, char *buffer, size_t bufferSize) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? copyValueText(*c, buffer, bufferSize) : result;
}

}  // extern "C"
