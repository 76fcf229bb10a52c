// SPDX-License-Identifier: MIT
// ZEB_INI.cpp - the settings registry's three exported functions: they prepare a caller-owned
// ZEB_INI_s record (its slots, its project directory and its item table) and release it.
#include <ZebLib.h>
#include <rte.h>

#include "ZEB_INI_InnerFunc.h"

extern "C" {

// Clears the counts, fills ProjectDir and the nine slots; leaves the table pointer, the store
// handle and the two path fields alone (the record may hold garbage there). Returns 1.
int ZEB_INI_Initialize(ZEB_INI_s *p_obj) {
    if (p_obj == nullptr) return 0;
    p_obj->numMax = 0;
    p_obj->numItem = 0;
    if (GetProjectDir(p_obj->ProjectDir) < 0) p_obj->ProjectDir[0] = '\0';
    p_obj->Init = ZEB_INI_InnerFunc_Init;
    p_obj->Finish = ZEB_INI_InnerFunc_Finish;
    p_obj->Reset = ZEB_INI_InnerFunc_Reset;
    p_obj->ApplyCtrl = ZEB_INI_InnerFunc_ApplyCtrl;
    p_obj->Save = ZEB_INI_InnerFunc_Save;
    p_obj->Load = ZEB_INI_InnerFunc_Load;
    p_obj->AddItemString = ZEB_INI_InnerFunc_AddItemString;
    p_obj->AddItemInt = ZEB_INI_InnerFunc_AddItemInt;
    p_obj->AddItemDouble = ZEB_INI_InnerFunc_AddItemDouble;
    return 1;
}

// ZEB_INI_Initialize, then an empty table for `num` items. Returns the result of Init (1).
int ZEB_INI_Initialize2(ZEB_INI_s *p_obj, int num) {
    if (ZEB_INI_Initialize(p_obj) == 0) return 0;
    return p_obj->Init(p_obj, num);
}

// Releases the item table (nothing when there is none). Returns 1.
int ZEB_INI_Finish(ZEB_INI_s *p_obj) {
    if (p_obj == nullptr) return 0;
    return ZEB_INI_InnerFunc_Finish(p_obj);
}

}  // extern "C"
