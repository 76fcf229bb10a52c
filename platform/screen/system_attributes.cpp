// SPDX-License-Identifier: MIT
// system_attributes.cpp - SetSystemAttribute and GetSystemAttribute: engine-wide settings and
// the start of the monitor chain.
#include <cstdarg>

#include "rte.h"
#include "screen/monitors.h"
#include "toolkit/application.h"
#include "toolkit/variadic_calls.h"

namespace {

// Attribute 1400 is a switch that programs turn on at start-up. Qt has no setting with that
// meaning that could still change once the application exists, so the engine keeps the value
// for GetSystemAttribute and nothing else depends on it.
int g_attribute1400 = 0;

}  // namespace

extern "C" {

int vSetSystemAttribute(int attribute, va_list args) {
    int rc = RTE_SUCCESS;
    switch (attribute) {
        case ATTR_SYSTEM_1400:
            g_attribute1400 = va_arg(args, int);
            break;
        default:
            rc = RTE_ERR_INVALID_ATTRIBUTE;
            break;  // the monitor attributes are read only
    }
    return rc;
}

RTE_API int GetSystemAttribute(int attribute, void *value) {
    if (value == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    int *out = static_cast<int *>(value);
    switch (attribute) {
        case ATTR_SYSTEM_1400:
            *out = g_attribute1400;
            return RTE_SUCCESS;
        case ATTR_NUM_MONITORS:
        case ATTR_FIRST_MONITOR: {
            if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
            const auto chain = rte::screen::monitorChain();
            if (attribute == ATTR_NUM_MONITORS)
                *out = static_cast<int>(chain.size());
            else
                *out = chain.empty() ? 0 : chain.front().id;
            return RTE_SUCCESS;
        }
        default:
            return RTE_ERR_INVALID_ATTRIBUTE;
    }
}

}  // extern "C"
