/* SPDX-License-Identifier: MIT */
/* typed_calls_c.c - see typed_calls_c.h. */
#define RTE_TYPED_CALLS
#include "typed_calls_c.h"

#include "rte.h"

/* RTE_TYPED_CALLS is defined before rte.h, so each SetCtrlVal, GetCtrlVal and attribute call
   without parentheses picks its typed function from the argument's type. */
int cGenericSetInt(int panel, int control, int value) {
    return SetCtrlVal(panel, control, value);
}

/* The test passes 2000000000L here and reads 2e9 back as a double. */
int cGenericSetLong(int panel, int control, long value) {
    return SetCtrlVal(panel, control, value);
}

int cGenericSetDouble(int panel, int control, double value) {
    return SetCtrlVal(panel, control, value);
}

int cGenericSetText(int panel, int control, const char *value) {
    return SetCtrlVal(panel, control, value);
}

int cGenericSetAttributeInt(int panel, int control, int attribute, int value) {
    return SetCtrlAttribute(panel, control, attribute, value);
}

int cGenericGetInt(int panel, int control, int *value) {
    return GetCtrlVal(panel, control, value);
}

int cGenericGetDouble(int panel, int control, double *value) {
    return GetCtrlVal(panel, control, value);
}

/* A void pointer argument: the test reads a numeric control's double through it. */
int cGenericGetUntyped(int panel, int control, void *value) {
    return GetCtrlVal(panel, control, value);
}

int cGenericGetAttributeInt(int panel, int control, int attribute, int *value) {
    return GetCtrlAttribute(panel, control, attribute, value);
}

/* Parentheses around the name stop a function-like macro from expanding, so this calls the
   variadic function itself, which gets a double. */
int cVariadicSetDouble(int panel, int control, double value) {
    return (SetCtrlVal)(panel, control, value);
}

int cVariadicSetText(int panel, int control, const char *value) {
    return (SetCtrlVal)(panel, control, value);
}

int cVariadicSetAttributeDouble(int panel, int control, int attribute, double value) {
    return (SetCtrlAttribute)(panel, control, attribute, value);
}
