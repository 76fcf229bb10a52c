/* A program that uses ZebLib only for settings, dates and files: a file's existence, a date
   text and a small settings file read into variables, then it ends. It maps no window system. */
#include <ZebLib.h>

int main(int argc, char **argv) {
    ZEB_INI_s ini;
    ZEB_DateTime_s date;
    char text[64] = "";
    int number = 0, loaded;
    if (argc < 2) return 2;
    if (ZEB_File_isExist(argv[1]) != 1) return 1;
    ZEB_DateTime_Initialize(&date);
    date.GetFromltime(&date, 86400L * 365);
    date.PutString(&date, text, 0);
    date.Finish(&date);
    ZEB_INI_Initialize2(&ini, 1);
    ini.AddItemInt(&ini, "Probe", 0, &number, "intNumber", 0, 0, 0);
    loaded = ini.Load(&ini, argv[1], 0);
    ini.Finish(&ini);
    return loaded == 1 && number == 42 && text[0] != '\0' ? 0 : 1;
}
