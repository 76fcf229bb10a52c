// SPDX-License-Identifier: MIT
/*
 * ZebLib.h - the exported interface of ZebLib: a settings registry over an INI text store, a
 * date-time record with calendar functions, input-method placement, monitor and panel placement,
 * and file and path helpers. The library runs on the run-time engine of rte.h.
 *
 * Manual: zeblib(3) (`man 3 zeblib`, or `man 3` and a function's name), made from this header;
 * the engine's is rte(3).
 *
 * Valid C and C++. Every text is a NUL-terminated CP949 string; every output buffer belongs to
 * the caller, who makes it as large as the function says. Records are owned by the caller,
 * prepared by their family's initialiser and released by its finisher; the library keeps no
 * pointer to a record between calls (the settings registry keeps the addresses of the variables
 * bound to it). Everything runs on the caller's thread; the library starts no thread and takes
 * no lock, so it serves one thread at a time: the program's user-interface thread.
 *
 * Results. Three conventions meet in this library, and a code means something only together with
 * the call that gave it:
 *  - ZebLib's own functions answer 1 for success (or yes) and 0 for failure (or no), unless the
 *    function says otherwise (ZEB_File_MoveBak gives 2 for a missing file, ZEB_GetFileSize -1,
 *    ZEB_DateTime_Compare a difference, ZEB_GetWeekday -1 outside its range). They never pass on
 *    a code of the layers below: the registry's Load and Save answer 1 or 0 whatever the store
 *    said, and the file and date functions turn every engine failure into 0.
 *  - The INI text store beneath the registry (inside the library, not exported) has negative
 *    codes of its own, from -12 to -5023, which no caller of this header ever sees.
 *  - The run-time engine (rte.h) answers 0, or a handle greater than 0, for success and one of
 *    its RTE_ERR_ codes, -1 to -15, for failure (RTE_ERR_NO_WINDOW_SYSTEM, -15: its
 *    window-system layer could not be loaded). A few engine calls answer 1/0 instead, as rte.h
 *    says at each.
 *  The ranges overlap (-12 is "out of memory" to the store but RTE_ERR_IO to the engine), which
 *  is one more reason why no code crosses from one layer into the next.
 *
 * Fatal conditions are not returned: when the registry's or the monitor list's table cannot be
 * allocated, or the registry is full, the library shows a modal message box (MessagePopup; on
 * standard error without a display) and ends the process with exit status 0. Nothing else shows a
 * message except ZEB_File_MoveBak's question, and nothing is logged.
 */
#ifndef ZEBLIB_H
#define ZEBLIB_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- INI text store handle ---------------------------------------------------------------- */
/* The handle of an INI text store. The registry makes one for each Load and Save and disposes of
   it before returning; the store's own operations are not exported. */
typedef struct IniStoreRec *IniStore;

/* ---- Settings registry -------------------------------------------------------------------- */
/* The type of a registered item (ZEB_INI_Item_s.type). */
#define ZEB_INI_TYPE_INT 4
#define ZEB_INI_TYPE_DOUBLE 10
#define ZEB_INI_TYPE_STRING 11

/* One registered setting: a section and key of an INI file bound to a program variable, to the
   control that shows it, and to a group. */
typedef struct ZEB_INI_Item_s {
    void *p_data; /* the bound variable: int, double or char[100] as `type` says */
    char section[100];
    char key[100];
    int type;
    int panel; /* bound control; 0 or less: none */
    int control;
    int group;
} ZEB_INI_Item_s;

/* The settings registry: a table of items and the nine operations on it, reached through the
   slots below, each taking the record itself first. A group argument of ApplyCtrl, Save and Load
   selects the items of that group, or every item when it is 0. Items of group 50000 and above
   are load-only: Save never writes them. Section and key names are kept as given (cut to 99 bytes
   at a character boundary) and match the file's names without regard to ASCII letter case and
   surrounding blanks. */
typedef struct ZEB_INI_s ZEB_INI_s;
struct ZEB_INI_s {
    int numMax;  /* capacity of the item table; 0 while there is none */
    int numItem; /* items registered so far, at most numMax */
    ZEB_INI_Item_s *p_item;
    IniStore hIni;            /* the store of the Load or Save that is running; null after one */
    char ProjectDir[260];     /* the program's directory, filled by ZEB_INI_Initialize */
    char IniPathDefault[260]; /* the program's own: never read or written by the library */
    char IniPathUser[260];    /* likewise */

    /* Releases a table left from an earlier Init, then makes an empty table for `num` items
       (none when num is 0 or less: every AddItem then ends the program). Always 1. When the
       table cannot be allocated, it shows the message box "에러" with the text
       "메모리가 할당되지 않습니다.\n프로그램을 종료합니다." and ends the process. */
    int (*Init)(ZEB_INI_s *p_obj, int num);
    /* Releases the item table and forgets every item (capacity 0). Always 1; does nothing while
       there is no table, so a second call is harmless. */
    int (*Finish)(ZEB_INI_s *p_obj);
    /* Forgets every item; the table and its capacity stay. */
    void (*Reset)(ZEB_INI_s *p_obj);
    /* Shows each selected item's current value in its control (SetCtrlAttribute, ATTR_CTRL_VAL):
       the int, the double or the text, by the item's type. Items without a control (panel or
       control 0 or less) are skipped, and the engine's answers are not examined. Returns the
       number of registered items, not the number shown. */
    int (*ApplyCtrl)(ZEB_INI_s *p_obj, int group);
    /* Replaces the file at `path` by the selected items below group 50000 that have a section and
       a key, and nothing else: keys of the old file that are not selected, and its comments, are
       gone afterwards. Ints are written as decimals, doubles with 16 significant digits, texts
       quoted and escaped; sections and keys in name order. The file is written through a temporary
       file in its directory that then replaces it whole: a failed or interrupted save leaves the
       old file exactly as it was, never a half-written one. The new version keeps the old file's
       permissions, and its owner and group where the caller may set them (a save run by root leaves
       a user's file the user's). A symbolic link is saved through: the file it leads to is replaced
       and the link stays; but a link in a sticky world-writable folder such as /tmp is followed
       only when it belongs to the caller or to the folder's owner, so that no other user can send
       the save elsewhere. Only a regular file (or a missing one) is replaced: a path that names a
       folder, FIFO, device or socket, itself or through symbolic links, is left as it is. 1 when
       the file was written; 0 when it was not (the target cannot be written or is no regular file,
       the disk is full, memory ran out). */
    int (*Save)(ZEB_INI_s *p_obj, const char *path, int group);
    /* Sets the selected items' variables from the file at `path`, which must be a regular file
       (a FIFO or device is refused at once, never waited on). A key the file lacks leaves its
       variable as it is, and so does a blank number or, for an int, a value that is not a
       decimal int; a double takes what the C library's conversion makes of a malformed number
       (1.5x gives 1.5); a text is cut to 99 bytes at a character boundary (an empty quoted text
       empties the buffer). Loading one file after another overrides key by key. 1 when the file was
       read; 0 when it could not be (missing, not a regular file, unreadable, out of memory), every
       variable then unchanged. */
    int (*Load)(ZEB_INI_s *p_obj, const char *path, int group);
    /* Registers a text item: `p_data` must hold 100 bytes and outlive the registration. Copies
       the default `def` into it (cut to 99 bytes at a character boundary; null counts as empty). A
       null or empty section or key is kept empty, and Save skips such an item. Save and Load also
       skip an item whose section or key a file cannot hold as itself, so that no registration can
       write lines of its own into the file: a name holding CR or LF, a key holding "=" or beginning
       with ";" or "[", a key of the form "<name> Line<digits>" (the form of a long value's pieces),
       or a name ending in a lone lead byte. When the table is full, shows "INI Error" / "Exceed
       maximum ini space!" and ends the process; nothing is registered. Note the order: section,
       group, variable, key, default, panel, control. */
    void (*AddItemString)(ZEB_INI_s *p_obj, const char *section, int group, char *p_data,
                          const char *key, const char *def, int panel, int control);
    /* Registers an int item and stores `def` in the variable; otherwise as AddItemString. */
    void (*AddItemInt)(ZEB_INI_s *p_obj, const char *section, int group, int *p_data,
                       const char *key, int def, int panel, int control);
    /* Registers a double item and stores `def` in the variable; otherwise as AddItemString. */
    void (*AddItemDouble)(ZEB_INI_s *p_obj, const char *section, int group, double *p_data,
                          const char *key, double def, int panel, int control);
};

/* Prepares a registry record of any contents: capacity and item count 0, ProjectDir filled from
   the engine's GetProjectDir (empty when it cannot be had), the nine slots set. Leaves p_item,
   hIni and the two path fields alone, and frees nothing: finish a record that holds a table
   first, or its table is lost. 1; 0 for a null record. */
int ZEB_INI_Initialize(ZEB_INI_s *p_obj);
/* ZEB_INI_Initialize, then the Init slot with `num`. 1; 0 for a null record. */
int ZEB_INI_Initialize2(ZEB_INI_s *p_obj, int num);
/* The Finish slot: releases the item table. 1; 0 for a null record. */
int ZEB_INI_Finish(ZEB_INI_s *p_obj);

/* ---- Date-time record --------------------------------------------------------------------- */
/* One date and time of day in small fields, the calendar-time value last read from the clock,
   and thirteen slots. No operation checks ranges: a field holds whatever was last stored in it,
   cut to its width. The exported fill functions store the six fields year .. second only; the
   slots also store the calendar extras wday, yday and isdst.

   Text modes. Parsing (GetFromString, ZEB_DateTime_GetString) takes digits by width, as sscanf's
   %4d and %2d do: mode 0 "YYYYMMDD" (at least 8 bytes) gives year, month, day; mode 1 "hhmmss"
   (at least 6) gives hour, minute, second; mode 2 "YYYYMMDDhhmmss" (at least 14) gives all six.
   Text after the digits is ignored. A text that is too short or whose fields do not all convert,
   and any other mode, change nothing.
   Formatting (PutString, ZEB_DateTime_Generate_String) replaces the buffer's text:
     0  "%04d-%02d-%02d"               2011-12-23
     1  "%04d년 %d월 %d일"             2011년 12월 23일
     10 "%02d:%02d:%02d"               13:05:09
     20 modes 0 and 10, one blank      2011-12-23 13:05:09
     21 modes 1 and 10, one blank      2011년 12월 23일 13:05:09
     30 the caller's own format, read from the buffer on entry: it must end within 100 bytes
        and may hold only "%%" and up to six integer conversions (%d %i %o %u %x %X, with flags,
        width and precision), which take year, month, day, hour, minute, second in that order;
        a result of at most 99 bytes replaces it. Anything else (%s, %n, %ld, a seventh value,
        a longer result) leaves the buffer unchanged.
     40 "%4d년 %d월 %d일 " and the Korean weekday name: 2011년 12월 23일 금요일
     50 "%4d-%02d-%02d " and the English weekday name: 2011-12-23 Friday
   Modes 40 and 50 are PutString's only; a wday outside 0 .. 6 leaves their name out, after the
   trailing blank. Any other mode leaves the buffer unchanged. A fixed mode writes at most 37
   bytes with the terminator (26 with every field in its calendar range); mode 30 needs a
   100-byte buffer.

   Binary forms, little-endian, each field in its own width, no header or padding: the short form
   (7 bytes: year 2, month, day, hour, minute, second) and the long form (11 bytes: the same, then
   wday, yday 2, isdst). Neither holds ltime, reserved or the slots, and reading never changes
   them. Writing and reading answer the number of whole records transferred: `num` when every one
   went through, `num` itself when it is 0 or less (nothing is transferred), 0 for a null record
   or stream. A record cut short by the end of the stream keeps the fields read before it. */
typedef struct ZEB_DateTime_s ZEB_DateTime_s;
struct ZEB_DateTime_s {
    unsigned short year;
    signed char month, day, hour, minute, second, wday;
    short yday;
    signed char isdst;
    long ltime; /* seconds since the epoch, as the clock gave them; 64 bits here */
    unsigned int reserved;

    /* Finish, then Reset. Always 1. */
    int (*Init)(ZEB_DateTime_s *p_zebdt);
    /* Nothing to release. Always 1. */
    int (*Finish)(ZEB_DateTime_s *p_zebdt);
    /* Every data field to 0: year .. second, wday, yday, isdst, ltime and reserved. */
    void (*Reset)(ZEB_DateTime_s *p_zebdt);
    /* Writes `num` records of the array starting here in the long form (11 bytes each). */
    int (*fwrite)(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
    /* Reads `num` records of the long form into the array starting here. */
    int (*fread)(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
    /* The nine fields of `ltime` in local time (the TZ of the moment); ltime itself is not
       stored. A value the platform cannot convert leaves the record unchanged. */
    void (*GetFromltime)(ZEB_DateTime_s *p_zebdt, long ltime);
    /* The same in UTC. */
    void (*GetUTCFromltime)(ZEB_DateTime_s *p_zebdt, long ltime);
    /* Reads the clock into ltime, then GetUTCFromltime with it. */
    void (*GetUTCCurrent)(ZEB_DateTime_s *p_zebdt);
    /* Reads the clock into ltime, then GetFromltime with it. */
    void (*GetCurrent)(ZEB_DateTime_s *p_zebdt);
    /* Parses `str` in mode 0, 1 or 2 (see Text modes above). */
    void (*GetFromString)(ZEB_DateTime_s *p_zebdt, const char *str, int mode);
    /* Formats the record into `str` in one of the modes above, 40 and 50 included. */
    void (*PutString)(ZEB_DateTime_s *p_zebdt, char *str, int mode);
    /* PutString with mode 1 for its mode 0, 40 for 1, 0 for 2 and 50 for 3; any other mode leaves
       `str` unchanged. */
    void (*PutDateString)(ZEB_DateTime_s *p_zebdt, char *str, int mode);
    /* PutString with mode 10 for its mode 0; any other mode leaves `str` unchanged. */
    void (*PutTimeString)(ZEB_DateTime_s *p_zebdt, char *str, int mode);
};

/* Prepares a record of any contents: sets the thirteen slots, then runs Init, which clears every
   data field. 1; 0 for a null record. */
int ZEB_DateTime_Initialize(ZEB_DateTime_s *p_obj);
/* Ends the record's use; it owns nothing, so fields and slots stay, and it may be initialised
   again. 1; 0 for a null record. */
int ZEB_DateTime_Finish(ZEB_DateTime_s *p_obj);
/* year .. second to 0; unlike the Reset slot it keeps wday, yday, isdst, ltime and reserved. */
void ZEB_DateTime_Reset(ZEB_DateTime_s *p_zebdt);
/* year .. second of `ltime` in local time; never stores ltime or the calendar extras. A value the
   platform cannot convert leaves the record unchanged. */
void ZEB_DateTime_Get(ZEB_DateTime_s *p_zebdt, long ltime);
/* The same in UTC. */
void ZEB_DateTime_GetUTC(ZEB_DateTime_s *p_zebdt, long ltime);
/* Reads the clock into ltime, then ZEB_DateTime_Get with it. */
void ZEB_DateTime_Get_Current(ZEB_DateTime_s *p_zebdt);
/* Reads the clock into ltime, then ZEB_DateTime_GetUTC with it. */
void ZEB_DateTime_GetUTC_Current(ZEB_DateTime_s *p_zebdt);
/* Writes `num` records of the array that starts at p_zebdt in the short form (7 bytes each).
   Result: the whole records written (see Binary forms above). */
int fwrite_ZEB_DateTime(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
/* Reads `num` records of the short form into the array that starts at p_zebdt. Result: the
   whole records read; a stream that ends early gives fewer than `num`. */
int fread_ZEB_DateTime(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);

/* ---- Calendar and date-time text utilities ------------------------------------------------ */
/* These use only year .. second of the records, whether or not the records were initialised. A
   null record makes a function do nothing (and answer 0). The weekday and the day steps reckon
   in the proleptic Gregorian calendar by day numbers, so no time zone or daylight saving enters;
   a month or day outside its range counts on from the date's start, as mktime does (2011-02-30
   is 2011-03-02, month 13 is January of the next year). */

/* Weekday of the date, 0 = Sunday .. 6 = Saturday: 5 for 2011-12-23, 3 for 2011-02-30. -1 when
   the normalised year, less 1900, does not fit an int. */
int ZEB_GetWeekday(int year, int month, int day);
/* year * 10000 + month * 100 + day (20111223), with no range test: (2011, 13, 40) gives
   20111340. */
long ZEB_Calc_Integrated_YMD(int year, int month, int day);
/* The inverse, with C's truncating division and remainder: 20111223 gives 2011, 12, 23 and
   20110005 gives 2011, 0, 5. A null output is skipped. */
void ZEB_Extract_YMD_from_Integrated_YMD(long iymd, int *year, int *month, int *day);
/* The day before the date of `curr_datetime` into year, month and day of `prev_datetime`; its
   other fields stay. The two may be the same record. A result year outside 0 .. 65535 leaves
   `prev_datetime` unchanged. 1; 0 for a null record. */
int ZEB_DateTime_Get_PrevDay(ZEB_DateTime_s *curr_datetime, ZEB_DateTime_s *prev_datetime);
/* The day after, likewise: 2012-02-28 gives 2012-02-29, 2011-12-31 gives 2012-01-01. */
int ZEB_DateTime_Get_NextDay(ZEB_DateTime_s *curr_datetime, ZEB_DateTime_s *next_datetime);
/* Parses `str` into the record in mode 0, 1 or 2, as the GetFromString slot does. */
void ZEB_DateTime_GetString(ZEB_DateTime_s *p_zebdt, const char *str, int mode);
/* Formats the record into `str` in mode 0, 1, 10, 20, 21 or 30, as the PutString slot does; the
   weekday modes 40 and 50, like every other mode, leave `str` unchanged. */
void ZEB_DateTime_Generate_String(ZEB_DateTime_s *p_zebdt, char *str, int mode);
/* At the first of year, month, day, hour, minute, second that differs: the first record's value
   less the second's (2011 against 2009 gives 2, 10 o'clock against 13 o'clock -3); 0 when all six
   are equal, whatever the other fields hold. */
int ZEB_DateTime_Compare(ZEB_DateTime_s *p_zebdt1, ZEB_DateTime_s *p_zebdt2);
/* Whole years, remaining months and remaining days from the date of `p_zebdtfirst` to that of
   `p_zebdtlast` into year, month and day of `p_zebdtAge`, its time of day set to 0 and its other
   fields kept. A borrowed month counts 30 days whatever the months involved (2011-01-31 to
   2011-03-01 is 0, 1, 0); a last date before the first gives 0, 0, 0. Times of day are ignored.
   The age record may be one of the other two. */
void ZEB_DateTime_CalcAge(ZEB_DateTime_s *p_zebdtlast, ZEB_DateTime_s *p_zebdtfirst,
                          ZEB_DateTime_s *p_zebdtAge);
/* The modification time of the file at `filepath`, in local time, into year .. second. 1; 0 when
   the path is not an existing regular file (a directory is not) or a stamp cannot be read, the
   record then unchanged. */
int ZEB_DateTime_GetFileDateTime(ZEB_DateTime_s *p_zebdt, const char *filepath);
/* Sets the file's modification time to year .. second of the record, in local time; the access
   time stays. The date is set first, then the time of day. 1; 0 when the path is not an existing
   regular file, or when the engine refuses the date (nothing is set then; a date that does not
   exist, such as 2011-02-30, is refused rather than rolled on) or the time of day (one out of
   range, say; the new date then stays). */
int ZEB_DateTime_SetFileDateTime(ZEB_DateTime_s *p_zebdt, const char *filepath);

/* ---- Input-method composition window ------------------------------------------------------ */
/* Keeps the desktop input method's composition window at the caret of a string control, a text
   box or the active string cell of a table. Give every event of the control's callback to
   ZEB_IMM_AdjustIMMPosition: a commit (EVENT_COMMIT) or key press (EVENT_KEYPRESS) places the
   window at once; EVENT_GOT_FOCUS enables a hidden timer control that places it again every
   0.1 s for that control, and places it; EVENT_LOST_FOCUS disables the timer; other events do
   nothing. A panel or control of 0 stands for the one used last. The caret is found by measuring
   the control's text in its own font. A control of another kind, a table whose active cell is
   not a string cell, and a string control or text box justified other than left, right or centre
   are not placed. Nothing is returned, shown or logged, and the engine's answers are not
   examined.

   The timer is made on the focused control's panel the first time and belongs to that panel:
   focus on another panel discards it there and makes a new one. If it cannot be made, no later
   focus event tries again until ZEB_IMM_Reset1. The panel and control are remembered with their
   geometry, which is read again only when the control identifier changes. */
void ZEB_IMM_AdjustIMMPosition(int panel, int control, int event);
/* The second, independent instance, with its own timer: the same, with `offset_x` and `offset_y`
   pixels added to every point (its timer reuses the offsets of the latest call). */
void ZEB_IMM_AdjustIMMPosition2(int panel, int control, int event, int offset_x, int offset_y);
/* Forgets the first instance's timer without disabling or discarding it: an enabled timer keeps
   placing the window for the last control, and the next got-focus event makes a new one. */
void ZEB_IMM_Reset1(void);
/* The same for the second instance. */
void ZEB_IMM_Reset2(void);

/* ---- Monitors and panel placement --------------------------------------------------------- */
/* One monitor, in virtual-screen pixels. */
typedef struct ZEB_MonitorInfo_s {
    int id;        /* the engine's monitor identifier */
    int sysHandle; /* ATTR_MONITOR_SYSTEM_HANDLE; stored, never used by the library */
    int height;
    int width;
    int top;
    int left;
} ZEB_MonitorInfo_s;

/* The desktop's monitors (the primary first) and the rectangle bounding them all, owned by the
   caller. p_info holds numTotalData + 1 entries: the one after the last stored monitor receives
   only the identifier of the monitor that would have come next, so a caller can tell that the
   list was cut short. */
typedef struct ZEB_MonitorList_s {
    int numTotalData; /* capacity */
    int numMonitor;   /* monitors stored by the last enumeration, at most numTotalData */
    int index;        /* enumeration cursor: numMonitor after an enumeration */
    ZEB_MonitorInfo_s *p_info;
    int top; /* bounds of the stored monitors joined with the point (0, 0) */
    int left;
    int bottom;
    int right;
} ZEB_MonitorList_s;

/* An empty list with room for `numTotalData` monitors (0 for a negative number): allocates the
   zero-filled array; the bounds are not touched. An array the record already holds is not
   released: finish the list first. When the array cannot be allocated, shows "Eorror" / "Memory
   not allocated!\nProgram will exit" and ends the process. A null list is ignored. */
void ZEB_Monitor_Initialize(ZEB_MonitorList_s *p_list, int numTotalData);
/* Enumerates the monitors into the list, overwriting entries, count and bounds: the first
   numTotalData of them, and the next one's identifier after them. The bounds start at 0 on every
   side, so they always contain (0, 0). Without a display the list is left empty (numMonitor 0).
   A list without an array (never initialised, or finished) is left alone. */
void ZEB_Monitor_GetAllMonitorInfo(ZEB_MonitorList_s *p_list);
/* Releases the array: p_info null, numTotalData and numMonitor 0; index and bounds stay. A list
   without an array is left alone, so a second call is harmless. */
void ZEB_Monitor_Finish(ZEB_MonitorList_s *p_list);
/* Centres `panel` over `Basepanel`, then keeps it inside the virtual screen measured from (0, 0)
   with the window frame (SM_CXFRAME) on every side and the caption (SM_CYCAPTION) above; on each
   axis the far limit applies first and the near one last, so that a panel larger than the screen
   keeps its title bar reachable. A Basepanel of 0 lets the engine centre the panel on its screen
   (SetPanelPos with RTE_AUTO_CENTER). A panel or base whose position cannot be read (an invalid
   handle, no display) is left where it is. Always 0. */
int ZEB_MovePanelCenter(int Basepanel, int panel);
/* With mode 0, ZEB_MovePanelCenter every time. Otherwise only the first time for a given panel
   handle: the library remembers up to 100 handles for its whole life, and a panel that finds the
   list full is centred on every call. Always 1. */
int ZEB_MovePanelCenter2(int Basepanel, int panel, int mode);
/* ZEB_MovePanelCenter2, then DisplayPanel, also when the panel was not moved. Always 1. */
int ZEB_DisplayPanelCenter(int Basepanel, int panel, int mode);
/* Displays the panel when mode is not 0, hides it when it is. */
void ZEB_ViewLogo(int panel, int mode);
/* Displays the panel, waits `t` seconds and hides it; returns after the wait. The panel stays
   drawn meanwhile, and no callback or timer tick is delivered (the engine's Delay). */
void ZEB_ViewLogo_delay(int panel, double t);
/* Makes an empty top-level panel (no title, size 0), displays, hides and discards it. */
void ZEB_NoErrorProc(void);

/* ---- File and path utilities -------------------------------------------------------------- */
/* The backslash is the only path separator these functions know when they take a path apart (a
   forward slash is an ordinary character there); paths are passed to the system as they are.
   Working texts hold 259 bytes and the terminator. */

/* 1 when `path` names an existing regular file (symbolic links followed), else 0. */
int ZEB_isFile(const char *path);
/* 1 when `path` names an existing directory, else 0. */
int ZEB_isDirectory(const char *path);
/* Another name of ZEB_isDirectory. */
int ZEB_isFolder(const char *path);
/* Makes sure the directory exists: 1 when it was there or was made now, else 0. Only the last
   component is made, so a missing parent fails, and so does a file of that name. A '*' or '?' in
   the last component makes it a pattern: 1 without making anything when a directory matches it;
   otherwise a directory of that very name is made. */
int ZEB_ConfirmDirectory(const char *path);
/* Another name of ZEB_ConfirmDirectory. */
int ZEB_ConfirmFolder(const char *path);
/* 1 when the file can be opened for reading and is not a directory, else 0. */
int ZEB_File_isExist(const char *filepath);
/* Moves the file aside to its backup name, the whole name with ".bak" appended (a.ini becomes
   a.ini.bak). An existing backup file is replaced: with flag_overwrite 0 only after the user
   says yes to "<name> 라는 파일이 존재합니다. 덮어쓸까요?" (title "질문"; without a display the
   answer is no). The rename never replaces anything itself, so a directory of the backup's name,
   or a file that appeared meanwhile, stays. 1 moved (the file then exists only under its backup
   name); 2 no such file (nothing asked); 0 not moved: declined, the old backup could not be
   deleted, the rename failed, or `filepath` is longer than 255 bytes. If the rename fails after
   the old backup was deleted, the old backup is gone and the file keeps its name. */
int ZEB_File_MoveBak(const char *filepath, int flag_overwrite);
/* The size of the file in bytes, also stored in *fsize (when fsize is not null); -1 when it cannot
   be opened for reading or is a directory, *fsize then unchanged. */
long ZEB_GetFileSize(const char *filename, long *fsize);
/* Copies the text after the last backslash of `path` (all of it when there is none, the empty
   text when it ends in one) into `filename`, cut to 259 bytes at a character boundary, and
   returns `filename`; null when `filename` is null. The two may be the same buffer. */
char *ZEB_Extract_Filename_only(const char *path, char *filename);
/* Copies the extension of the file name, dot included, into `ext`: the part from the last dot of
   the last component, when that dot is not its first character (setup.ini gives .ini,
   archive.tar.gz gives .gz, .profile and README give the empty text). An extension longer than
   259 bytes gives the empty text. Returns `ext`; null when `ext` is null. */
char *ZEB_Get_FileExtension(const char *filename, char *ext);
/* Replaces the extension of the name in `filename` by `ext` (dot included), or appends `ext`
   when there is none (setup.ini with .bak becomes setup.bak, README with .txt README.txt).
   Leaves the name unchanged when it has no file name (empty, or ending in a backslash) and when
   the result would be longer than both 259 bytes and the name as it was: `filename` must hold
   260 bytes, or the name it holds. Returns `filename`. */
char *ZEB_change_extension(char *filename, const char *ext);
/* The length of the stream in bytes, its position left where it was; -1 when the stream cannot
   tell or seek its position (a pipe) or is null. */
long ZEB_Get_FileLength(FILE *fp);
/* The little-endian unsigned value of `byte` (1 to 4) bytes at `offset` bytes from the stream's
   position; bytes 0x34 0x12 with byte 2 give 0x1234. The position is left where it was (an end
   of file the read met is cleared). Bytes missing at the end of the stream count as 0; nothing
   readable there, a size outside 1 .. 4, a position before the start or a null stream give 0. */
long ZEB_Get_File_val_cap(FILE *fp, int byte, long offset);

#ifdef __cplusplus
}
#endif

#endif /* ZEBLIB_H */
