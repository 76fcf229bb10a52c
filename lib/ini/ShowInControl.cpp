// SPDX-License-Identifier: MIT
// ShowInControl.cpp - an item's value in the type of its control's value (see ShowInControl.h).
#include "ShowInControl.h"

#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include <rte.h>

#include "IniNames.h"
#include "IniNumbers.h"

namespace zeb::ini {
namespace {

enum class ValueType { None, Int, Double, Text };

// The C type of a control's value, from the style the engine reports for it.
ValueType valueTypeOf(int panel, int control) {
    int style = 0;
    if (GetCtrlAttribute(panel, control, ATTR_CTRL_STYLE, &style) != RTE_SUCCESS)
        return ValueType::None;
    switch (style) {
        case CTRL_STRING:
        case CTRL_STRING_LS:
        case CTRL_TEXT_BOX:
        case CTRL_TEXT_BOX_LS:
        case CTRL_TEXT_MSG:
            return ValueType::Text;
        case CTRL_NUMERIC:
            return ValueType::Double;
        case CTRL_CHECK_BOX:
        case CTRL_BINARY_SWITCH:
        case CTRL_LED:
            return ValueType::Int;
        default:
            return ValueType::None;
    }
}

// A text item's value as the file would hold it for Load: without surrounding blanks. Blank
// means no value, as a blank number in the file does.
std::optional<std::string> numberText(const ZEB_INI_Item_s &item) {
    const std::string_view text = trim(static_cast<const char *>(item.p_data));
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

std::optional<int> intOf(const ZEB_INI_Item_s &item) {
    switch (item.type) {
        case ZEB_INI_TYPE_INT:
            return *static_cast<const int *>(item.p_data);
        case ZEB_INI_TYPE_DOUBLE:
            return roundToInt(*static_cast<const double *>(item.p_data));
        case ZEB_INI_TYPE_STRING: {
            const auto text = numberText(item);
            int value = 0;
            if (text && parseInt(text->c_str(), value)) return value;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> doubleOf(const ZEB_INI_Item_s &item) {
    switch (item.type) {
        case ZEB_INI_TYPE_INT:
            return *static_cast<const int *>(item.p_data);
        case ZEB_INI_TYPE_DOUBLE:
            return *static_cast<const double *>(item.p_data);
        case ZEB_INI_TYPE_STRING: {
            // Like Load, take what the conversion made even of a malformed number ("12abc" is 12).
            const auto text = numberText(item);
            if (!text) return std::nullopt;
            double value = 0;
            parseDouble(text->c_str(), value);
            return value;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> textOf(const ZEB_INI_Item_s &item) {
    char buffer[kNumberTextSize];
    switch (item.type) {
        case ZEB_INI_TYPE_INT:
            return std::string(formatInt(*static_cast<const int *>(item.p_data), buffer));
        case ZEB_INI_TYPE_DOUBLE:
            return std::string(formatDouble(*static_cast<const double *>(item.p_data), buffer));
        case ZEB_INI_TYPE_STRING:
            return std::string(static_cast<const char *>(item.p_data));
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> roundToInt(double value) noexcept {
    if (std::isnan(value)) return std::nullopt;
    // std::round rounds half away from zero and is exact for every double (adding 0.5 and
    // truncating is not: it turns 0.49999999999999994 into 1). Compare before converting: a
    // double outside the int range has no defined conversion.
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

void showInControl(const ZEB_INI_Item_s &item) {
    const int panel = item.panel;
    const int control = item.control;
    switch (valueTypeOf(panel, control)) {
        case ValueType::Int:
            if (const auto value = intOf(item))
                SetCtrlAttribute(panel, control, ATTR_CTRL_VAL, *value);
            break;
        case ValueType::Double:
            if (const auto value = doubleOf(item))
                SetCtrlAttribute(panel, control, ATTR_CTRL_VAL, *value);
            break;
        case ValueType::Text:
            if (const auto value = textOf(item))
                SetCtrlAttribute(panel, control, ATTR_CTRL_VAL, value->c_str());
            break;
        case ValueType::None:
            break;
    }
}

}  // namespace zeb::ini
