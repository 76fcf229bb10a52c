// SPDX-License-Identifier: MIT
// ZEB_INI_InnerFunc.h - the nine operations of the settings registry. They are reached only
// through the slots of a ZEB_INI_s record, which ZEB_INI_Initialize fills; each takes the record
// as its first argument. See ZEB_INI_InnerFunc.cpp for what each does.
#ifndef ZEB_INI_ZEB_INI_INNERFUNC_H
#define ZEB_INI_ZEB_INI_INNERFUNC_H

#include <ZebLib.h>

extern "C" {

int ZEB_INI_InnerFunc_Init(ZEB_INI_s *p_obj, int num);
int ZEB_INI_InnerFunc_Finish(ZEB_INI_s *p_obj);
void ZEB_INI_InnerFunc_Reset(ZEB_INI_s *p_obj);
int ZEB_INI_InnerFunc_ApplyCtrl(ZEB_INI_s *p_obj, int group);
int ZEB_INI_InnerFunc_Save(ZEB_INI_s *p_obj, const char *path, int group);
int ZEB_INI_InnerFunc_Load(ZEB_INI_s *p_obj, const char *path, int group);
void ZEB_INI_InnerFunc_AddItemString(ZEB_INI_s *p_obj, const char *section, int group, char *p_data,
                                     const char *key, const char *def, int panel, int control);
void ZEB_INI_InnerFunc_AddItemInt(ZEB_INI_s *p_obj, const char *section, int group, int *p_data,
                                  const char *key, int def, int panel, int control);
void ZEB_INI_InnerFunc_AddItemDouble(ZEB_INI_s *p_obj, const char *section, int group,
                                     double *p_data, const char *key, double def, int panel,
                                     int control);
}

#endif
