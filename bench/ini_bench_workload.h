// SPDX-License-Identifier: MIT
// ini_bench_workload.h - the settings every peer of the INI benchmark loads and saves: a
// deterministic mix of ints, doubles and strings (some near the 80-byte line piece, some
// Korean in CP949) under a few dozen sections, in random key order, and the program variables
// that receive them.
#ifndef ZEB_BENCH_INI_WORKLOAD_H
#define ZEB_BENCH_INI_WORKLOAD_H

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zeb_bench {

enum class Kind : unsigned char { Int, Double, String };

struct Setting {
    std::string section;
    std::string key;
    Kind kind;
    int intValue;
    double doubleValue;
    std::string stringValue;  // CP949 bytes, never longer than 80 bytes once escaped
};

// `count` settings in random order; the same for a given count on every run.
std::vector<Setting> makeWorkload(int count);

// What a program knows of a setting before it reads any file: where it lives and its type.
// Fixed arrays rather than pointers, so that a program's table of them is plain read-only data
// that the loader does not have to relocate.
struct SettingName {
    char section[12];
    char key[16];
    Kind kind;
};

// The names of `settings`; throws std::length_error for a name that does not fit.
std::vector<SettingName> namesOf(const std::vector<Setting> &settings);

// Where a load puts the values: the program's variables, one of the setting's type for each
// setting (an int, a double or a 100-byte text buffer), reached by the setting's index.
class Variables {
public:
    explicit Variables(std::span<const SettingName> names);
    int &intAt(std::size_t setting) { return ints_[slot_[setting]]; }
    double &doubleAt(std::size_t setting) { return doubles_[slot_[setting]]; }
    std::array<char, 100> &textAt(std::size_t setting) { return strings_[slot_[setting]]; }

    // Every variable to the value of its setting.
    void fill(const std::vector<Setting> &settings);
    // The numbers to 0, so that a load shows whether it set them.
    void clearNumbers();
    // Sum of the ints and the doubles' integer parts: equal for peers that loaded the same.
    long long checksum() const;

private:
    std::vector<std::uint32_t> slot_;  // setting index -> index in the vector of its type
    std::vector<int> ints_;
    std::vector<double> doubles_;
    std::vector<std::array<char, 100>> strings_;
};

}  // namespace zeb_bench

#endif
