/* The baseline of the start-up benchmark: a plain C program doing with the C library what
   startup_zeblib.c does with ZebLib (a file's existence, a date text, a small settings file read
   into variables), then ending. */
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

int main(int argc, char **argv) {
    struct stat st;
    char line[256], text[64];
    int number = 0;
    time_t t = 86400L * 365;
    struct tm tm;
    FILE *f;
    if (argc < 2) return 2;
    if (stat(argv[1], &st) != 0) return 1;
    localtime_r(&t, &tm);
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    f = fopen(argv[1], "r");
    if (!f) return 1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "intNumber = ", 12) == 0) sscanf(line + 12, "%d", &number);
    fclose(f);
    return number == 42 && text[0] != '\0' ? 0 : 1;
}
