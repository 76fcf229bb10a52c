/*
 * ZebLib.h - the exported interface of ZebLib: a settings registry over an INI text store, a
 * date-time record with calendar functions, input-method placement, monitor and panel placement,
 * and file and path helpers.
 *
 * Valid C and C++. Every text is a NUL-terminated CP949 string; every output buffer belongs to
 * the caller. Records are owned by the caller, prepared by their family's initialiser and
 * released by its finisher. Results: 1 success, 0 failure, unless a function says otherwise.
 */
#ifndef ZEBLIB_H
#define ZEBLIB_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- INI text store handle ---------------------------------------------------------------- */
typedef struct IniStoreRec *IniStore;

/* ---- Settings registry -------------------------------------------------------------------- */
#define ZEB_INI_TYPE_INT 4
#define ZEB_INI_TYPE_DOUBLE 10
#define ZEB_INI_TYPE_STRING 11

typedef struct ZEB_INI_Item_s {
    void *p_data;      /* the bound variable: int, double or char[100] as `type` says */
    char section[100];
    char key[100];
    int type;
    int panel;         /* bound control; 0 or less: none */
    int control;
    int group;
} ZEB_INI_Item_s;

typedef struct ZEB_INI_s ZEB_INI_s;
struct ZEB_INI_s {
    int numMax;
    int numItem;
    ZEB_INI_Item_s *p_item;
    IniStore hIni;
    char ProjectDir[260];
    char IniPathDefault[260];
    char IniPathUser[260];

    int (*Init)(ZEB_INI_s *p_obj, int num);
    int (*Finish)(ZEB_INI_s *p_obj);
    void (*Reset)(ZEB_INI_s *p_obj);
    int (*ApplyCtrl)(ZEB_INI_s *p_obj, int group);
    int (*Save)(ZEB_INI_s *p_obj, const char *path, int group);
    int (*Load)(ZEB_INI_s *p_obj, const char *path, int group);
    void (*AddItemString)(ZEB_INI_s *p_obj, const char *section, int group, char *p_data,
                          const char *key, const char *def, int panel, int control);
    void (*AddItemInt)(ZEB_INI_s *p_obj, const char *section, int group, int *p_data,
                       const char *key, int def, int panel, int control);
    void (*AddItemDouble)(ZEB_INI_s *p_obj, const char *section, int group, double *p_data,
                          const char *key, double def, int panel, int control);
};

int ZEB_INI_Initialize(ZEB_INI_s *p_obj);
int ZEB_INI_Initialize2(ZEB_INI_s *p_obj, int num);
int ZEB_INI_Finish(ZEB_INI_s *p_obj);

/* ---- Date-time record --------------------------------------------------------------------- */
typedef struct ZEB_DateTime_s ZEB_DateTime_s;
struct ZEB_DateTime_s {
    unsigned short year;
    signed char month, day, hour, minute, second, wday;
    short yday;
    signed char isdst;
    long ltime;
    unsigned int reserved;

    int (*Init)(ZEB_DateTime_s *p_zebdt);
    int (*Finish)(ZEB_DateTime_s *p_zebdt);
    void (*Reset)(ZEB_DateTime_s *p_zebdt);
    int (*fwrite)(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
    int (*fread)(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
    void (*GetFromltime)(ZEB_DateTime_s *p_zebdt, long ltime);
    void (*GetUTCFromltime)(ZEB_DateTime_s *p_zebdt, long ltime);
    void (*GetUTCCurrent)(ZEB_DateTime_s *p_zebdt);
    void (*GetCurrent)(ZEB_DateTime_s *p_zebdt);
    void (*GetFromString)(ZEB_DateTime_s *p_zebdt, const char *str, int mode);
    void (*PutString)(ZEB_DateTime_s *p_zebdt, char *str, int mode);
    void (*PutDateString)(ZEB_DateTime_s *p_zebdt, char *str, int mode);
    void (*PutTimeString)(ZEB_DateTime_s *p_zebdt, char *str, int mode);
};

int ZEB_DateTime_Initialize(ZEB_DateTime_s *p_obj);
int ZEB_DateTime_Finish(ZEB_DateTime_s *p_obj);
void ZEB_DateTime_Reset(ZEB_DateTime_s *p_zebdt);
void ZEB_DateTime_Get(ZEB_DateTime_s *p_zebdt, long ltime);
void ZEB_DateTime_GetUTC(ZEB_DateTime_s *p_zebdt, long ltime);
void ZEB_DateTime_Get_Current(ZEB_DateTime_s *p_zebdt);
void ZEB_DateTime_GetUTC_Current(ZEB_DateTime_s *p_zebdt);
int fwrite_ZEB_DateTime(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
int fread_ZEB_DateTime(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);

/* ---- Calendar and date-time text utilities ------------------------------------------------ */
int ZEB_GetWeekday(int year, int month, int day);
long ZEB_Calc_Integrated_YMD(int year, int month, int day);
void ZEB_Extract_YMD_from_Integrated_YMD(long iymd, int *year, int *month, int *day);
int ZEB_DateTime_Get_PrevDay(ZEB_DateTime_s *curr_datetime, ZEB_DateTime_s *prev_datetime);
int ZEB_DateTime_Get_NextDay(ZEB_DateTime_s *curr_datetime, ZEB_DateTime_s *next_datetime);
void ZEB_DateTime_GetString(ZEB_DateTime_s *p_zebdt, const char *str, int mode);
void ZEB_DateTime_Generate_String(ZEB_DateTime_s *p_zebdt, char *str, int mode);
int ZEB_DateTime_Compare(ZEB_DateTime_s *p_zebdt1, ZEB_DateTime_s *p_zebdt2);
void ZEB_DateTime_CalcAge(ZEB_DateTime_s *p_zebdtlast, ZEB_DateTime_s *p_zebdtfirst,
                          ZEB_DateTime_s *p_zebdtAge);
int ZEB_DateTime_GetFileDateTime(ZEB_DateTime_s *p_zebdt, const char *filepath);
int ZEB_DateTime_SetFileDateTime(ZEB_DateTime_s *p_zebdt, const char *filepath);

/* ---- Input-method composition window ------------------------------------------------------ */
void ZEB_IMM_AdjustIMMPosition(int panel, int control, int event);
void ZEB_IMM_AdjustIMMPosition2(int panel, int control, int event, int offset_x, int offset_y);
void ZEB_IMM_Reset1(void);
void ZEB_IMM_Reset2(void);

/* ---- Monitors and panel placement --------------------------------------------------------- */
typedef struct ZEB_MonitorInfo_s {
    int id;
    int sysHandle;
    int height;
    int width;
    int top;
    int left;
} ZEB_MonitorInfo_s;

typedef struct ZEB_MonitorList_s {
    int numTotalData;
    int numMonitor;
    int index;
    ZEB_MonitorInfo_s *p_info;
    int top;
    int left;
    int bottom;
    int right;
} ZEB_MonitorList_s;

void ZEB_Monitor_Initialize(ZEB_MonitorList_s *p_list, int numTotalData);
void ZEB_Monitor_GetAllMonitorInfo(ZEB_MonitorList_s *p_list);
void ZEB_Monitor_Finish(ZEB_MonitorList_s *p_list);
int ZEB_MovePanelCenter(int Basepanel, int panel);
int ZEB_MovePanelCenter2(int Basepanel, int panel, int mode);
int ZEB_DisplayPanelCenter(int Basepanel, int panel, int mode);
void ZEB_ViewLogo(int panel, int mode);
void ZEB_ViewLogo_delay(int panel, double t);
void ZEB_NoErrorProc(void);

/* ---- File and path utilities (the backslash is the only path separator) ------------------- */
int ZEB_isFile(const char *path);
int ZEB_isDirectory(const char *path);
int ZEB_isFolder(const char *path);
int ZEB_ConfirmDirectory(const char *path);
int ZEB_ConfirmFolder(const char *path);
int ZEB_File_isExist(const char *filepath);
int ZEB_File_MoveBak(const char *filepath, int flag_overwrite);
long ZEB_GetFileSize(const char *filename, long *fsize);
char *ZEB_Extract_Filename_only(const char *path, char *filename);
char *ZEB_Get_FileExtension(const char *filename, char *ext);
char *ZEB_change_extension(char *filename, const char *ext);
long ZEB_Get_FileLength(FILE *fp);
long ZEB_Get_File_val_cap(FILE *fp, int byte, long offset);

#ifdef __cplusplus
}
#endif

#endif /* ZEBLIB_H */
