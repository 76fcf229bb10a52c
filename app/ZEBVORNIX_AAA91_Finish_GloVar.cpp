// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA91_Finish_GloVar.cpp - releases the global record's date-time records.
#include "ZEBVORNIX.h"

void Proc_GloVar_Finish(void) {
    ZEB_DateTime_Finish(&glovar.dtCurrent);
    ZEB_DateTime_Finish(&glovar.dtShown);
}
