// SPDX-License-Identifier: MIT
// default_settings.h - the eight settings ZEBVORNIX keeps, with what a first run saves for each:
// one table for the in-process and the end-to-end tests of a first run.
#ifndef ZEB_TEST_DEFAULT_SETTINGS_H
#define ZEB_TEST_DEFAULT_SETTINGS_H

namespace zeb_test {

struct DefaultSetting {
    const char *section;
    const char *key;
    const char *value;  // as the file holds it
    // The window's place: what a window manager decides may replace the value at exit.
    bool windowPlace;
};

inline constexpr DefaultSetting kDefaultSettings[] = {
    {"Environment", "posPANEL.top", "29", true}, {"Environment", "posPANEL.left", "5", true},
    {"Option", "chkOpt1", "0", false},           {"Option", "numOptTime", "0", false},
    {"Option", "chkConfirmExit", "1", false},    {"General", "strSTRING", "", false},
    {"General", "bsPower", "0", false},          {"General", "numSettingTime", "0", false},
};

}  // namespace zeb_test

#endif
