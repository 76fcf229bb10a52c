// SPDX-License-Identifier: MIT
/* ini_process_spawn.c - starts the programs of the whole-process INI benchmark in turn, round
   after round, and reports each run to ini_process_bench.

   It is a separate small C program because of how the kernel reports a child's peak resident
   size (wait4's ru_maxrss): it is at least the high-water mark of the process the child was
   started from, since exec records the peak of the image it replaces. Started straight from the
   benchmark, which holds the workload and links the library, every program would seem as large
   as the benchmark; started from here, statically linked, the floor is this program's own few
   hundred kilobytes.

   usage: ini_process_spawn ROUNDS ARGUMENT PROGRAM...
          ini_process_spawn ROUNDS -- PROGRAM [ARGUMENT...] [-- PROGRAM [ARGUMENT...]]...
   Runs every PROGRAM with ARGUMENT (in the second form, each with its own arguments) once to
   warm the page cache, then ROUNDS rounds of all of them in order, and prints one line per run
   of the rounds:
     INDEX STATUS WALL_MS CPU_MS PEAK_KIB OUTPUT
   INDEX counts the programs from 0, STATUS is 1 for exit status 0 (else 0), OUTPUT is the first
   line the program printed ("-" when none). */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static double msSince(const struct timespec *start) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - start->tv_sec) * 1e3 +
           (double)(now.tv_nsec - start->tv_nsec) / 1e6;
}

static double ms(struct timeval t) {
    return (double)t.tv_sec * 1e3 + (double)t.tv_usec / 1e3;
}

/* One run; prints its line when `index` is not negative. Returns 0, or -1 when it could not
   start the program. */
static int runOnce(int index, char **argv) {
    char *program = argv[0];
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child;
    const int spawned = posix_spawnp(&child, program, &actions, NULL, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        fprintf(stderr, "ini_process_spawn: cannot start %s\n", program);
        return -1;
    }
    char output[256];
    size_t used = 0;
    for (ssize_t n; (n = read(fds[0], output + used, sizeof output - 1 - used)) > 0;) {
        used += (size_t)n;
        if (used == sizeof output - 1) used = 0; /* only a short first line matters */
    }
    close(fds[0]);
    output[used] = '\0';
    int status = 0;
    struct rusage usage;
    memset(&usage, 0, sizeof usage);
    wait4(child, &status, 0, &usage);
    const double wall = msSince(&start);
    if (index < 0) return 0;
    output[strcspn(output, "\n")] = '\0';
    printf("%d %d %.3f %.3f %ld %s\n", index, WIFEXITED(status) && WEXITSTATUS(status) == 0, wall,
           ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss,
           output[0] != '\0' ? output : "-");
    return 0;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr,
                "usage: %s ROUNDS ARGUMENT PROGRAM...\n"
                "       %s ROUNDS -- PROGRAM [ARGUMENT...] [-- PROGRAM [ARGUMENT...]]...\n",
                argv[0], argv[0]);
        return 2;
    }
    const int rounds = atoi(argv[1]);
    /* Each command is an argument vector ending in NULL: in the first form a program and the
       one argument, in the second a run of words that the next "--" (made NULL) ends. */
    char **commands[argc];
    char *pairs[argc][3];
    int count = 0;
    if (strcmp(argv[2], "--") == 0) {
        for (int i = 2; i < argc; ++i) {
            if (strcmp(argv[i], "--") != 0) continue;
            argv[i] = NULL;
            if (i + 1 < argc && strcmp(argv[i + 1], "--") != 0) commands[count++] = &argv[i + 1];
        }
    } else {
        for (int p = 3; p < argc; ++p) {
            pairs[count][0] = argv[p];
            pairs[count][1] = argv[2];
            pairs[count][2] = NULL;
            commands[count] = pairs[count];
            ++count;
        }
    }
    for (int c = 0; c < count; ++c)
        if (runOnce(-1, commands[c]) != 0) return 1;
    for (int round = 0; round < rounds; ++round)
        for (int c = 0; c < count; ++c)
            if (runOnce(c, commands[c]) != 0) return 1;
    return 0;
}
