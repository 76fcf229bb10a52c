// SPDX-License-Identifier: MIT
// ini_save_probe - saves a settings file through the registry, as the program does at exit, and
// nothing else: the child whose calls the durable-save test records. Usage: ini_save_probe FILE.
// Exit status 0 when the registry reports the file written.
#include <string>

#include "ZebLib.h"

int main(int argc, char **argv) {
    if (argc != 2) return 2;
    // Enough text for several of the writer's 16 KiB writes, so that "after the last write" is
    // not the same as "after the first".
    constexpr int kItems = 1000;
    static char texts[kItems][100];
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, kItems);
    for (int i = 0; i < kItems; ++i) {
        const std::string key = "key" + std::to_string(i);
        ini.AddItemString(&ini, "General", 0, texts[i], key.c_str(),
                          "a value long enough to fill the buffer", 0, 0);
    }
    const int result = ini.Save(&ini, argv[1], 0);
    ZEB_INI_Finish(&ini);
    return result == 1 ? 0 : 1;
}
