// SPDX-License-Identifier: MIT
// Fuzz target "ini_registry": the settings registry's Save followed by Load, with fuzzed section
// and key names, groups and int, double and string values. Every item is registered with its
// value as the default, the registry saves (all groups, or one), the variables are overwritten,
// and the registry loads the file back. Then, for every item:
//   - an item with a blank section or key, or whose name no saved item carries, keeps the value
//     it was overwritten with;
//   - any other item holds the value of the last saved item of the same name (names compare
//     without regard to ASCII case and surrounding blanks), when that item has its type: an int
//     exactly, a double as its 16 significant digits read back, a string exactly.
// Save and Load must both succeed. The check is made when every saved name is one the file
// format can carry; a name it cannot (a line break, an "=" or a leading ";" or "[" in a key, a
// key that reads as a piece of a split value, a CP949 lead byte left without its second byte) is
// outside the format, and then only the absence of faults is checked.
//
// Input: a byte choosing the group to save, then items: a byte of type and group, a section
// (or the previous item's), a key, and the value (4 bytes, 8 bytes, or a length and the text).
// Run it with ASAN_OPTIONS=max_malloc_fill_size=0, as the "ini" target.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <ZebLib.h>

#include "fuzz_support.h"

namespace {

constexpr int kMaxItems = 24;
constexpr std::size_t kTextSize = 100;  // string buffers, section and key fields
constexpr int kGroups[] = {0, 7, 8, 50000};

[[noreturn]] void fail(const char *what) {
    zeb_fuzz::fail("ini_registry", what);
}

const std::string &settingsPath() {
    static const zeb_fuzz::WorkDirectory directory("zeb-fuzz-ini-registry");
    static const std::string path = directory.path() + "/settings.ini";
    return path;
}

bool isLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}
bool isBlank(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Start offsets of the characters of a CP949 text (a lead byte with the byte after it is one).
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        pos += isLead(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    }
    return starts;
}

// The name without surrounding white space; a blank second byte of a character is no blank.
std::string_view trimmed(std::string_view name) {
    std::size_t begin = 0;
    while (begin < name.size() && isBlank(static_cast<unsigned char>(name[begin]))) ++begin;
    name.remove_prefix(begin);
    std::size_t end = 0;
    for (const std::size_t pos : characterStarts(name)) {
        const bool pair = isLead(static_cast<unsigned char>(name[pos])) && pos + 1 < name.size();
        if (pair || !isBlank(static_cast<unsigned char>(name[pos]))) end = pos + (pair ? 2 : 1);
    }
    return name.substr(0, end);
}

// The form in which two names are equal exactly when the registry takes them for one name.
std::string canonical(std::string_view name) {
    std::string result(trimmed(name));
    for (const std::size_t pos : characterStarts(result)) {
        const bool pair =
            isLead(static_cast<unsigned char>(result[pos])) && pos + 1 < result.size();
        if (!pair && result[pos] >= 'a' && result[pos] <= 'z') result[pos] -= 'a' - 'A';
    }
    return result;
}

bool endsInLoneLeadByte(std::string_view text) {
    const std::vector<std::size_t> starts = characterStarts(text);
    return !starts.empty() && starts.back() == text.size() - 1 &&
           isLead(static_cast<unsigned char>(text.back()));
}

// Whether " Line" followed by digits alone ends the name anywhere: a piece of a split value.
bool looksLikePiece(std::string_view name) {
    constexpr std::string_view kMarker = " Line";
    for (std::size_t at = name.find(kMarker); at != std::string_view::npos;
         at = name.find(kMarker, at + 1)) {
        const std::string_view digits = name.substr(at + kMarker.size());
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
            return true;
    }
    return false;
}

bool sectionFitsTheFormat(std::string_view name) {
    const std::string_view t = trimmed(name);
    return t.find_first_of("\r\n") == std::string_view::npos && !endsInLoneLeadByte(t);
}

bool keyFitsTheFormat(std::string_view name) {
    const std::string_view t = trimmed(name);
    return !t.empty() && t.find_first_of("\r\n=") == std::string_view::npos && t.front() != ';' &&
           t.front() != '[' && !endsInLoneLeadByte(t) && !looksLikePiece(t);
}

// What a double becomes when written with 16 significant digits and read back.
double throughText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.16g", value);
    return std::strtod(text, nullptr);
}

bool sameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Item {
    int type = ZEB_INI_TYPE_INT;
    int group = 0;
    std::string section, key;  // as passed to the registry (up to the first NUL)
    int intValue = 0;
    double doubleValue = 0;
    std::string text;
};

std::vector<Item> readItems(zeb_fuzz::InputReader &in) {
    static constexpr int kTypes[] = {ZEB_INI_TYPE_INT, ZEB_INI_TYPE_DOUBLE, ZEB_INI_TYPE_STRING};
    std::vector<Item> items;
    while (!in.empty() && items.size() < kMaxItems) {
        const std::uint8_t control = in.byte();
        Item item;
        item.type = kTypes[(control & 3) % 3];
        item.group = kGroups[(control >> 2) & 3];
        const auto name = [&] {
            const std::string_view bytes = in.text(in.byte() % 128);  // beyond 99: cut
            return std::string(bytes.substr(0, bytes.find('\0')));
        };
        item.section = (control & 0x40) && !items.empty() ? items.back().section : name();
        item.key = name();
        if (item.type == ZEB_INI_TYPE_INT) item.intValue = static_cast<int>(in.bytes(4));
        if (item.type == ZEB_INI_TYPE_DOUBLE) {
            const std::uint64_t bits = in.bytes(8);
            std::memcpy(&item.doubleValue, &bits, sizeof bits);
        }
        if (item.type == ZEB_INI_TYPE_STRING) {
            const std::string_view bytes = in.text(in.byte());
            item.text = bytes.substr(0, bytes.find('\0'));
        }
        items.push_back(std::move(item));
    }
    return items;
}

// The variables bound to the items: one of each kind per item, never moved.
struct Variables {
    std::array<int, kMaxItems> ints{};
    std::array<double, kMaxItems> doubles{};
    std::array<std::array<char, kTextSize>, kMaxItems> texts{};
};

void registerItems(ZEB_INI_s &ini, const std::vector<Item> &items, Variables &v) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        const char *section = item.section.c_str();
        const char *key = item.key.c_str();
        if (item.type == ZEB_INI_TYPE_INT)
            ini.AddItemInt(&ini, section, item.group, &v.ints[i], key, item.intValue, 0, 0);
        else if (item.type == ZEB_INI_TYPE_DOUBLE)
            ini.AddItemDouble(&ini, section, item.group, &v.doubles[i], key, item.doubleValue, 0,
                              0);
        else
            ini.AddItemString(&ini, section, item.group, v.texts[i].data(), key, item.text.c_str(),
                              0, 0);
    }
}

constexpr int kOverwrittenInt = 0x5EED;
constexpr double kOverwrittenDouble = -1234.5;
constexpr const char *kOverwrittenText = "\x01overwritten";

void overwrite(Variables &v) {
    v.ints.fill(kOverwrittenInt);
    v.doubles.fill(kOverwrittenDouble);
    for (auto &text : v.texts) std::strcpy(text.data(), kOverwrittenText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    zeb_fuzz::InputReader in(data, size);
    const int saveGroup = kGroups[in.byte() % 4 % 3];  // 0, 7 or 8
    const std::vector<Item> items = readItems(in);

    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, kMaxItems);
    static Variables v;
    registerItems(ini, items, v);
    const std::size_t n = items.size();

    // What was saved: each item's value as registered (a string cut to 99 bytes), and whether
    // Save wrote it.
    std::vector<std::string> names(n);
    std::vector<bool> named(n), saved(n);
    std::array<std::string, kMaxItems> savedTexts;
    bool allFit = true;
    for (std::size_t i = 0; i < n; ++i) {
        const ZEB_INI_Item_s &r = ini.p_item[i];
        if (strnlen(r.section, kTextSize) == kTextSize || strnlen(r.key, kTextSize) == kTextSize)
            fail("a registered name is not terminated within its field");
        named[i] = !trimmed(r.section).empty() && !trimmed(r.key).empty();
        saved[i] =
            named[i] && items[i].group < 50000 && (saveGroup == 0 || items[i].group == saveGroup);
        if (saved[i] && (!sectionFitsTheFormat(r.section) || !keyFitsTheFormat(r.key)))
            allFit = false;
        names[i] = canonical(r.section) + '\0' + canonical(r.key);
        savedTexts[i] = v.texts[i].data();
    }

    if (ini.Save(&ini, settingsPath().c_str(), saveGroup) != 1) fail("Save failed");
    overwrite(v);
    if (ini.Load(&ini, settingsPath().c_str(), 0) != 1) fail("Load failed");

    for (std::size_t i = 0; i < n; ++i) {
        if (strnlen(v.texts[i].data(), kTextSize) == kTextSize) fail("a string overran");
        if (!allFit) continue;
        std::size_t writer = n;  // the last saved item of the same name
        for (std::size_t j = 0; named[i] && j < n; ++j)
            if (saved[j] && names[j] == names[i]) writer = j;
        const int type = items[i].type;
        if (writer == n) {
            if (v.ints[i] != kOverwrittenInt || !sameDouble(v.doubles[i], kOverwrittenDouble) ||
                std::strcmp(v.texts[i].data(), kOverwrittenText) != 0)
                fail("an item no saved item names was loaded");
            continue;
        }
        if (items[writer].type != type) continue;  // another type's text: not a round trip
        if (type == ZEB_INI_TYPE_INT && v.ints[i] != items[writer].intValue)
            fail("an int did not load back");
        if (type == ZEB_INI_TYPE_DOUBLE &&
            !sameDouble(v.doubles[i], throughText(items[writer].doubleValue)))
            fail("a double did not load back as its 16 digits");
        if (type == ZEB_INI_TYPE_STRING && savedTexts[writer] != v.texts[i].data())
            fail("a string did not load back");
    }
    ZEB_INI_Finish(&ini);
    return 0;
}
