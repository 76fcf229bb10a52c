// SPDX-License-Identifier: MIT
// temp_kinds.h - for tests run once per way a save starts its temporary file: unnamed until the
// end (what a save does wherever it can) and named from the start (the fallback).
#ifndef ZEB_TESTS_INI_TEMP_KINDS_H
#define ZEB_TESTS_INI_TEMP_KINDS_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ReplacingFile.h"

namespace zeb::ini {

inline const char *kindText(TempKind kind) {
    return kind == TempKind::Unnamed ? "Unnamed" : "Named";
}

// How GoogleTest prints the parameter in a failure.
inline void PrintTo(TempKind kind, std::ostream *out) {
    *out << kindText(kind);
}

}  // namespace zeb::ini

namespace zeb_test {

inline const auto kTempKinds =
    testing::Values(zeb::ini::TempKind::Unnamed, zeb::ini::TempKind::Named);

inline std::string tempKindName(const testing::TestParamInfo<zeb::ini::TempKind> &info) {
    return zeb::ini::kindText(info.param);
}

}  // namespace zeb_test

#endif
