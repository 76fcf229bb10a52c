// SPDX-License-Identifier: MIT
/* ini_process_plain.c - the floor of the whole-process INI benchmark: a plain C program that
   starts and ends, linking nothing but the C library. */
int main(void) {
    return 0;
}
