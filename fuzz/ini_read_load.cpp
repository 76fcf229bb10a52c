// SPDX-License-Identifier: MIT
// Fuzz target "ini": any bytes as an INI file, read into a sorting and a non-sorting store,
// loaded through a registry, and written back and read again; and the same bytes (up to the
// first NUL) as a string value, which must come back unchanged from the store and the file.
// Run it with ASAN_OPTIONS=max_malloc_fill_size=0: filling every fresh block costs more than
// the target itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "IniStore.h"
#include "ZebLib.h"
#include "fuzz_support.h"

namespace {

const std::string &workDirectory() {
    static const zeb_fuzz::WorkDirectory directory("zeb-fuzz-ini");
    return directory.path();
}

void writeFile(const std::string &path, const std::uint8_t *data, std::size_t size) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// Reads the file into a store of either kind and asks for values.
void readAndGet(const std::string &input, int sorting) {
    IniStore store = Ini_New(sorting);
    if (Ini_ReadFromFile(store, input.c_str()) != 0) std::abort();
    int i = 0;
    double d = 0;
    char *copy = nullptr;
    Ini_GetInt(store, "A", "k", &i);
    Ini_GetDouble(store, "a", "K", &d);
    if (Ini_GetStringCopy(store, " A ", "k", &copy) == 1) std::free(copy);
    Ini_PutString(store, "A", "k", "replaced");
    Ini_Dispose(store);
}

void loadThroughRegistry(const std::string &input) {
    static char text[100];
    static char general[100];
    int number = 0;
    double real = 0;
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 4);
    ini.AddItemString(&ini, "A", 0, text, "k", "", 0, 0);
    ini.AddItemString(&ini, "General", 0, general, "strSTRING", "", 0, 0);
    ini.AddItemInt(&ini, "A", 0, &number, "K", 0, 0, 0);
    ini.AddItemDouble(&ini, "Option", 0, &real, "numOptTime", 0.0, 0, 0);
    if (ini.Load(&ini, input.c_str(), 0) != 1) std::abort();
    if (std::strlen(text) >= 100 || std::strlen(general) >= 100) std::abort();
    ZEB_INI_Finish(&ini);
}

bool containsIgnoringCase(std::string_view text, std::string_view word) {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        std::size_t k = 0;
        while (k < word.size() && fold(text[at + k]) == fold(word[k])) ++k;
        if (k == word.size()) return true;
    }
    return false;
}

// The file read into a sorting store, with the string value put into a section of its own,
// written out and read back: the string must come back exactly (escaping, pieces, quoting),
// unless the file itself names that section and so may add pieces of its own to it.
void writeAndReadBack(const std::string &input, const std::string &output, std::string_view bytes) {
    constexpr std::string_view kSection = "zebRoundTrip";
    const std::string value(bytes.data(), strnlen(bytes.data(), bytes.size()));
    IniStore store = Ini_New(1);
    if (Ini_ReadFromFile(store, input.c_str()) != 0) std::abort();
    Ini_PutString(store, kSection.data(), "value", value.c_str());
    char *copy = nullptr;
    if (Ini_GetStringCopy(store, kSection.data(), "value", &copy) != 1 || value != copy)
        std::abort();
    std::free(copy);
    if (Ini_WriteToFile(store, output.c_str()) != 0) std::abort();
    Ini_Dispose(store);
    store = Ini_New(1);
    if (Ini_ReadFromFile(store, output.c_str()) != 0) std::abort();
    if (Ini_GetStringCopy(store, kSection.data(), "value", &copy) != 1) std::abort();
    if (!containsIgnoringCase(bytes, kSection) && value != copy) std::abort();
    std::free(copy);
    Ini_Dispose(store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string input = workDirectory() + "/input.ini";
    const std::string output = workDirectory() + "/output.ini";
    writeFile(input, data, size);
    readAndGet(input, 1);
    readAndGet(input, 0);
    loadThroughRegistry(input);
    writeAndReadBack(input, output, {reinterpret_cast<const char *>(data), size});
    return 0;
}
