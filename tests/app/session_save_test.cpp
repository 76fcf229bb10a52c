// SPDX-License-Identifier: MIT
// The desktop session's save request (at logout, or when the session is saved) saves every
// setting as the shutdown would, the main panel's place included, and stops once the registry
// has been released.
#include <gtest/gtest.h>
#include <QApplication>
#include <QSessionManager>

#include <rte.h>

#include "app_fixture.h"

namespace zeb_test {
namespace {

class SessionSave : public AppTest {};

TEST_F(SessionSave, SaveRequestWritesTheSettingsUntilTheShutdownReleasesThem) {
    auto *manager = qApp->findChild<QSessionManager *>();
    if (!manager) GTEST_SKIP() << "this Qt has no session management";
    ASSERT_TRUE(preInit());
    DisplayPanel(glovar.panelMain);
    SetPanelPos(glovar.panelMain, 60, 70);
    SetCtrlVal(glovar.panelMain, PANEL_strSTRING, "saved by the session");
    strSTRING(0, 0, EVENT_COMMIT, nullptr, 0, 0);

    emit qApp->commitDataRequest(*manager);
    const std::string saved = readSettings(ZEBVORNIX_INI_USER_FILE);
    EXPECT_EQ(iniValue(saved, "Environment", "posPANEL.top"), "60") << saved;
    EXPECT_EQ(iniValue(saved, "Environment", "posPANEL.left"), "70");
    EXPECT_EQ(iniValue(saved, "General", "strSTRING"), "saved by the session");

    finish();
    std::filesystem::remove(settingsPath(ZEBVORNIX_INI_USER_FILE));
    emit qApp->saveStateRequest(*manager);  // the registry is gone: nothing is written
    EXPECT_FALSE(std::filesystem::exists(settingsPath(ZEBVORNIX_INI_USER_FILE)));
}

}  // namespace
}  // namespace zeb_test
