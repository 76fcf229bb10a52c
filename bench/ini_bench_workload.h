// ini_bench_workload.h - the settings every peer of the INI benchmark loads and saves: a
// deterministic mix of ints, doubles and strings (some near the 80-byte line piece, some
// Korean in CP949) under a few dozen sections, in random key order, and the program variables
// that receive them.
#ifndef ZEB_BENCH_INI_WORKLOAD_H
#define ZEB_BENCH_INI_WORKLOAD_H

#include <array>
#include <string>
#include <vector>

namespace zeb_bench {

enum class Kind { Int, Double, String };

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

// Where a load puts the values: the program's variables.
struct Variables {
    explicit Variables(std::size_t count) : ints(count), doubles(count), strings(count) {}
    std::vector<int> ints;
    std::vector<double> doubles;
    std::vector<std::array<char, 100>> strings;

    // Sum of the ints and the doubles' integer parts: equal for peers that loaded the same.
    long long checksum() const;
};

}  // namespace zeb_bench

#endif
