// SPDX-License-Identifier: MIT
// RTE_SetDesktopIdentity's refusals. What the names do on a desktop (the X11 window class and
// the Wayland app id of the real program) is shown by the e2e tests.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "rte.h"

namespace {

TEST(DesktopIdentity, RefusesMissingAndMalformedNames) {
    const struct {
        const char *entry, *windowClass;
    } cases[] = {
        {nullptr, "Program"},       {"", "Program"},
        {"org.example.x", nullptr}, {"org.example.x", ""},
        {"org example", "Program"}, {"org/example", "Program"},
        {"프로그램", "Program"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RTE_SetDesktopIdentity(c.entry, c.windowClass), RTE_ERR_INVALID_ARGUMENT)
            << (c.entry ? c.entry : "(null)") << " / "
            << (c.windowClass ? c.windowClass : "(null)");
    }
}

// The toolkit took its names when it started (this test's main started it): a late call is
// refused and changes nothing.
TEST(DesktopIdentity, ComesTooLateOnceTheToolkitRuns) {
    const QString before = QGuiApplication::desktopFileName();
    EXPECT_EQ(RTE_SetDesktopIdentity("org.example.late", "Late"), RTE_ERR_GENERAL);
    EXPECT_EQ(QGuiApplication::desktopFileName(), before);
}

}  // namespace
