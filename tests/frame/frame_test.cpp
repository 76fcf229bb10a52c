// SPDX-License-Identifier: MIT
// The library's entry: the engine is initialised for the library before main runs and closed
// after it returns; a refusal stops the program before main with a message and a failure status.
// The export table holds exactly the names of ZebLib.map, each reachable by its plain name.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/window_calls.h"
#include "process.h"

namespace {

zeb_test::ProcessResult runProbe(const char *initAnswer) {
    zeb_test::ProcessOptions options;
    options.env = {{"LD_PRELOAD", std::string(FAKE_RTE)},
                   {"FAKE_RTE_INIT", std::string(initAnswer)},
                   // The sanitizer build's runtime would object to a preloaded library ahead of it.
                   {"ASAN_OPTIONS", std::string("verify_asan_link_order=0:detect_leaks=0")}};
    return zeb_test::runProcess({FRAME_PROBE}, options);
}

std::set<std::string> namesMatching(const char *file, const std::regex &entry) {
    std::ifstream in(file);
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, entry)) names.insert(m[1]);
    }
    return names;
}

// Exported functions and data by plain name, with the version node each is defined in ("" when
// unversioned). The version nodes' own entries are left out.
std::map<std::string, std::string> exportedNames(const char *library) {
    const auto nm = zeb_test::runProcess({"nm", "-D", "--defined-only", library});
    EXPECT_EQ(nm.exitStatus, 0) << nm.err;
    std::map<std::string, std::string> exported;
    std::istringstream lines(nm.out);
    for (std::string addr, kind, name; lines >> addr >> kind >> name;) {
        if (kind == "A") continue;
        const auto at = name.find("@@");
        if (at == std::string::npos)
            exported[name] = "";
        else
            exported[name.substr(0, at)] = name.substr(at + 2);
    }
    return exported;
}

std::set<std::string> namesOf(const std::map<std::string, std::string> &exported) {
    std::set<std::string> names;
    for (const auto &entry : exported) names.insert(entry.first);
    return names;
}

std::set<std::string> namesInVersionScript() {
    return namesMatching(ZEBLIB_MAP, std::regex(R"(^\s+([A-Za-z_][A-Za-z0-9_]*);)"));
}

// What a core of `version` hands its layer; the rest is never reached by these tests.
rte::CoreServices coreOfVersion(const char *version) {
    rte::CoreServices services{};
    services.engineVersion = version;
    return services;
}

}  // namespace

TEST(Frame, EngineIsReadyBeforeMainAndClosedAfterIt) {
    const auto r = runProbe("1");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out, "rte: init module argv=null\nmain: start\nmain: end\nrte: close\n");
}

TEST(Frame, RefusedEngineStopsTheProgramBeforeMain) {
    const auto r = runProbe("0");
    EXPECT_NE(r.exitStatus, 0);
    EXPECT_EQ(r.out.find("main:"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("ZebLib: the run-time engine could not be initialised"), std::string::npos)
        << r.err;
}

TEST(Frame, ExportsExactlyTheNamedFunctions) {
    const auto expected = namesInVersionScript();
    ASSERT_EQ(expected.size(), 49u);
    const auto exported = exportedNames(ZEBLIB_SO);
    EXPECT_EQ(namesOf(exported), expected);
    for (const auto &[name, version] : exported) EXPECT_EQ(version, "ZEBLIB_1") << name;
}

// The engine's core exports its C API, every call of rte.h and nothing else (no C++ or template
// symbol), each in its version node; its window-system layer exports only the entry the core
// looks up.
TEST(Frame, EngineExportsExactlyItsCApi) {
    const auto declared =
        namesMatching(RTE_HEADER, std::regex(R"(^RTE_API [^(]*?\b([A-Za-z_][A-Za-z0-9_]*)\()"));
    ASSERT_GT(declared.size(), 60u);
    const auto exported = exportedNames(RTE_SO);
    EXPECT_EQ(namesOf(exported), declared);
    for (const auto &[name, version] : exported) EXPECT_EQ(version, "RTE_1") << name;
    EXPECT_EQ(namesOf(exportedNames(RTE_QT_SO)), std::set<std::string>{"rte_window_layer"});
}

// The two layers' table of calls carries no version of its own: the window-system layer attaches
// only to a core of the version it was built as, and a mismatched pair (say, packages of two
// releases) fails with the engine's error instead of calling through a table of another shape.
TEST(Frame, WindowLayerAttachesOnlyToACoreOfItsOwnVersion) {
    void *layer = dlopen(RTE_QT_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(layer, nullptr) << dlerror();
    const auto entry = reinterpret_cast<RteWindowLayerEntry>(dlsym(layer, RTE_WINDOW_LAYER_ENTRY));
    ASSERT_NE(entry, nullptr);
    for (const char *version : {"0.9.9", "", RTE_ENGINE_VERSION "1"}) {
        const rte::CoreServices other = coreOfVersion(version);
        EXPECT_EQ(entry(&other), nullptr) << version;
    }
    const rte::CoreServices own = coreOfVersion(RTE_ENGINE_VERSION);
    EXPECT_NE(entry(&own), nullptr);
}

TEST(Frame, EveryExportIsReachableByItsPlainName) {
    void *lib = dlopen(ZEBLIB_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const auto &name : namesInVersionScript())
        EXPECT_NE(dlsym(lib, name.c_str()), nullptr) << name;
    // The library stays loaded: its unload entry runs at process exit like a linked library's.
}
