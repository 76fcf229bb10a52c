// SPDX-License-Identifier: MIT
#include "ui/typed_values.h"

#include <cmath>
#include <limits>

namespace rte::ui {

std::optional<AttrValue> convertTo(const AttrValue &given, AttrType wanted) {
    switch (wanted) {
        case AttrType::Int:
            if (const int *i = std::get_if<int>(&given)) return *i;
            // 7.0 passes the checks; 7.5 fails the trunc comparison, NaN fails because it never
            // equals itself, and infinity or 1e12 fails the bounds.
            if (const double *d = std::get_if<double>(&given)) {
                // The bounds are exact doubles, so a whole number between them fits an int.
                if (*d == std::trunc(*d) && *d >= std::numeric_limits<int>::min() &&
                    *d <= std::numeric_limits<int>::max())
                    return static_cast<int>(*d);
            }
            // Reached for a text, or for a double that is fractional or too large.
            return std::nullopt;
        case AttrType::Double:
            if (const double *d = std::get_if<double>(&given)) return *d;
            if (const int *i = std::get_if<int>(&given)) return static_cast<double>(*i);
            return std::nullopt;
        case AttrType::Text:
            if (std::holds_alternative<QString>(given)) return given;
            return std::nullopt;
        // OfValue and Unknown are not concrete C types, so no value converts to them.
        case AttrType::OfValue:
        case AttrType::Unknown:
            break;
    }
    return std::nullopt;
}

// Maps the kind's value type onto the attribute type that convertTo accepts, so a control's value
// converts under the same rules as an attribute.
AttrType valueAttrType(Kind kind) {
    switch (valueTypeOf(kind)) {
        case ValueType::Int:
            return AttrType::Int;
        case ValueType::Double:
            return AttrType::Double;
        case ValueType::Text:
            return AttrType::Text;
        // Kinds without a value fall through to Unknown, which convertTo always refuses.
        case ValueType::None:
            break;
    }
    return AttrType::Unknown;
}

}  // namespace rte::ui
