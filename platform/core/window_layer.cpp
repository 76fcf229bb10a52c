// SPDX-License-Identifier: MIT
// window_layer.cpp - loading the window-system layer on the first call that needs windows.
//
// The layer is a module (librte_qt.so) installed in the folder "rte-<major version>" beside
// librte itself, so a build tree, an installed tree and a moved prefix all find the one built
// with this core. It is
// loaded once and kept for the life of the process: the toolkit cannot be unloaded safely.
#include "core/window_layer.h"

#include <dlfcn.h>
#include <cstdio>
#include <string>

#include "core/embedded_files.h"
#include "core/program.h"

namespace rte {
namespace {

// The folder of the shared object that holds this code, with a trailing '/'; empty if unknown.
std::string ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&ownFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::string path = info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const CoreServices &coreServices() {
    static const CoreServices services{
        .engineVersion = RTE_ENGINE_VERSION,
        .program = &programArguments(),
        .displayRequested = displayRequested,
        .displayReachable = displayReachable,
        .programOption = programOption,
        .chosenPlatform = chosenPlatform,
        .findEmbeddedFile = findEmbeddedFile,
    };
    return services;
}

const WindowCalls *load() {
    const std::string path = ownFolder() + RTE_QT_MODULE_PATH;
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "rte: the window-system layer could not be loaded: %s\n", dlerror());
        return nullptr;
    }
    auto entry = reinterpret_cast<RteWindowLayerEntry>(dlsym(module, RTE_WINDOW_LAYER_ENTRY));
    const WindowCalls *calls = entry ? entry(&coreServices()) : nullptr;
    if (calls == nullptr) {
        std::fprintf(stderr, "rte: %s is not the window-system layer of this engine (%s)\n",
                     path.c_str(), RTE_ENGINE_VERSION);
        dlclose(module);
        return nullptr;
    }
    watchProcessExit();
    return calls;
}

bool g_loaded = false;
const WindowCalls *g_calls = nullptr;

}  // namespace

const WindowCalls *windowLayer() {
    if (!g_loaded) {
        g_loaded = true;
        g_calls = load();
    }
    return g_calls;
}

const WindowCalls *loadedWindowLayer() {
    return g_calls;
}

}  // namespace rte
