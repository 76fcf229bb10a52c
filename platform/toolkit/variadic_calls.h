// SPDX-License-Identifier: MIT
// variadic_calls.h - the layer's forms of the engine's variadic calls: the same calls with a
// va_list in place of the dots, which the core's public functions start and end.
#ifndef RTE_TOOLKIT_VARIADIC_CALLS_H
#define RTE_TOOLKIT_VARIADIC_CALLS_H

#include "core/window_calls.h"

extern "C" {
#define RTE_DECLARE_VARIADIC_FORM(name, params, args, last) int v##name RTE_VA_PARAMS params;
RTE_WINDOW_VARIADIC_CALLS(RTE_DECLARE_VARIADIC_FORM)
#undef RTE_DECLARE_VARIADIC_FORM
}

#endif
