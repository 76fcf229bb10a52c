// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA31_INI_Init.cpp - the place for a program built on this template to register
// settings of its own, after the program's items and before the files are read.
#include "ZEBVORNIX.h"

void Proc_INI_InitEx(void) {}
