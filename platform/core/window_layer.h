// SPDX-License-Identifier: MIT
// window_layer.h - the core's handle on the window-system layer (see window_calls.h).
#ifndef RTE_CORE_WINDOW_LAYER_H
#define RTE_CORE_WINDOW_LAYER_H

#include "core/window_calls.h"

namespace rte {

// The layer's calls, loading the layer on first use. Null when it cannot be loaded (Qt not
// installed, the module missing): standard error then says why, once, and it is not tried again.
const WindowCalls *windowLayer();

// The layer's calls if it is loaded already, else null; never loads it.
const WindowCalls *loadedWindowLayer();

}  // namespace rte

#endif
