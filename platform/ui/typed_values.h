// SPDX-License-Identifier: MIT
// typed_values.h - a value the program gave in one C type, made into the C type a control's
// value or attribute has. The typed calls (SetCtrlValInt, GetCtrlAttributeDouble ...) and the
// variadic ones end here alike, so both convert and refuse the same way.
#ifndef RTE_UI_TYPED_VALUES_H
#define RTE_UI_TYPED_VALUES_H

#include <optional>
#include <type_traits>
#include <variant>

#include "rte.h"
#include "ui/control_kinds.h"

namespace rte::ui {

// `given` in the C type `wanted`: an int becomes a double exactly; a double becomes an int only
// when it is a whole number an int holds (7.0, not 7.5, NaN or 1e12), since anything else would
// quietly change it; a text stays a text and no number becomes one. Nothing when it cannot.
std::optional<AttrValue> convertTo(const AttrValue &given, AttrType wanted);

// The C type of a control's value as an attribute type; Unknown for a kind without a value.
AttrType valueAttrType(Kind kind);

// The attribute type of a caller's variable: int or double.
template <typename T>
constexpr AttrType kTypeOf = std::is_same_v<T, int> ? AttrType::Int : AttrType::Double;

// Hands a value read in the caller's C type (by a read that answered `result`) to the caller's
// variable. Nothing is written unless the read succeeded; a null variable is refused only for
// something the object has.
template <typename T>
int deliver(int result, const AttrValue &value, T *out) {
    if (result == RTE_ERR_INVALID_ATTRIBUTE) return result;
    if (!out) return RTE_ERR_INVALID_ARGUMENT;
    if (result != RTE_SUCCESS) return result;
    *out = std::get<T>(value);
    return RTE_SUCCESS;
}

}  // namespace rte::ui

#endif
