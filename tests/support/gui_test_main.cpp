// SPDX-License-Identifier: MIT
// The main of in-process window tests: the engine starts offscreen (unless the caller chose a
// platform, e.g. Xvfb's DISPLAY with QT_QPA_PLATFORM=xcb), as the program would start it.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

#include "environment.h"
#include "rte.h"

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    zeb_test::ensureRuntimeDir();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (InitRTE(nullptr, argv, 0) == 0) {
        std::fputs("the run-time engine could not start\n", stderr);
        return 1;
    }
    return RUN_ALL_TESTS();
}
