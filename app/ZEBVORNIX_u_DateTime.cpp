// SPDX-License-Identifier: MIT
// ZEBVORNIX_u_DateTime.cpp - the clock's two texts. `dtShown` remembers what the main panel
// shows, so a text is formatted and written only when its fields differ from the clock's: the
// date about once a day, the time about once a second, though the timer ticks twenty times a
// second.
#include "ZEBVORNIX.h"

#include <rte.h>

namespace {
char dateText[52];
char timeText[20];
}  // namespace

void Proc_DateTime_ChangeDate(void) {
    ZEB_DateTime_s *now = &glovar.dtCurrent;
    ZEB_DateTime_s *shown = &glovar.dtShown;
    if (now->day == shown->day && now->month == shown->month && now->year == shown->year) return;
    now->PutDateString(now, dateText, 1);  // Korean date with the weekday's name
    SetCtrlAttribute(glovar.panelMain, PANEL_strDate, ATTR_CTRL_VAL, dateText);
    shown->day = now->day;
    shown->month = now->month;
    shown->year = now->year;
}

void Proc_DateTime_ChangeTime(void) {
    ZEB_DateTime_s *now = &glovar.dtCurrent;
    ZEB_DateTime_s *shown = &glovar.dtShown;
    if (now->second == shown->second && now->minute == shown->minute && now->hour == shown->hour) {
        return;
    }
    now->PutTimeString(now, timeText, 0);  // hh:mm:ss
    SetCtrlAttribute(glovar.panelMain, PANEL_strTime, ATTR_CTRL_VAL, timeText);
    shown->second = now->second;
    shown->minute = now->minute;
    shown->hour = now->hour;
}
