// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA90_Finish.cpp - the shutdown sequence, once the event loop has ended.
#include "ZEBVORNIX.h"

#include <rte.h>

void Proc_Finish(void) {
    Proc_DisplayPanel_During(TXT_FINISHING);
    Proc_INI_Finish();
    Proc_SingleInstance_Release();  // saved: a new start may read the file now
    Proc_DiscardPanel();            // no panel handle is used after this
    Proc_GloVar_Finish();
    Delay(1.0);
}
