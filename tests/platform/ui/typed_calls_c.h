// SPDX-License-Identifier: MIT
// typed_calls_c.h - the value calls as a C program writes them (typed_calls_c.c), for the typed
// calls test: with RTE_TYPED_CALLS, where _Generic picks the call by the argument's type, and
// the variadic functions themselves, given the type they read.
#ifndef ZEB_TEST_TYPED_CALLS_C_H
#define ZEB_TEST_TYPED_CALLS_C_H

#ifdef __cplusplus
extern "C" {
#endif

int cGenericSetInt(int panel, int control, int value);
int cGenericSetLong(int panel, int control, long value);
int cGenericSetDouble(int panel, int control, double value);
int cGenericSetText(int panel, int control, const char *value);
int cGenericSetAttributeInt(int panel, int control, int attribute, int value);
int cGenericGetInt(int panel, int control, int *value);
int cGenericGetDouble(int panel, int control, double *value);
int cGenericGetUntyped(int panel, int control, void *value);
int cGenericGetAttributeInt(int panel, int control, int attribute, int *value);

int cVariadicSetDouble(int panel, int control, double value);
int cVariadicSetText(int panel, int control, const char *value);
int cVariadicSetAttributeDouble(int panel, int control, int attribute, double value);

#ifdef __cplusplus
}
#endif

#endif
