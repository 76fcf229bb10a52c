// ini_bench_workload.cpp - see ini_bench_workload.h.
#include "ini_bench_workload.h"

#include <cmath>
#include <random>

namespace zeb_bench {

std::vector<Setting> makeWorkload(int count) {
    std::mt19937 random(20261216u + static_cast<unsigned>(count));
    // "설정값" and "한글" in CP949.
    const std::string korean[] = {"\xBC\xB3\xC1\xA4\xB0\xAA", "\xC7\xD1\xB1\xDB"};
    std::vector<Setting> settings;
    settings.reserve(static_cast<std::size_t>(count));
    const int sections = 48;
    for (int i = 0; i < count; ++i) {
        Setting s;
        s.section = "Section" + std::to_string(random() % sections);
        s.key = "key" + std::to_string(i) + "_" + std::to_string(random() % 1000);
        const unsigned pick = random() % 10;
        s.kind = pick < 4 ? Kind::Int : pick < 7 ? Kind::Double : Kind::String;
        s.intValue = static_cast<int>(random()) - 1000000000;
        s.doubleValue = std::ldexp(static_cast<double>(random()), -static_cast<int>(random() % 40));
        if (s.kind == Kind::String) {
            const unsigned shape = random() % 6;
            if (shape == 0) {
                s.stringValue.assign(60 + random() % 19, 'a' + static_cast<char>(random() % 26));
            } else if (shape == 1) {
                for (int k = 0; k < 5; ++k) s.stringValue += korean[random() % 2] + " ";
            } else {
                s.stringValue = "value " + std::to_string(random());
            }
        }
        settings.push_back(std::move(s));
    }
    return settings;
}

long long Variables::checksum() const {
    long long sum = 0;
    for (int v : ints) sum += v;
    for (double v : doubles) sum += static_cast<long long>(v);
    return sum;
}

}  // namespace zeb_bench
