// SPDX-License-Identifier: MIT
// ini_bench_workload.cpp - see ini_bench_workload.h.
#include "ini_bench_workload.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace zeb_bench {

// Every field is drawn from one generator in a fixed order, so adding, removing or reordering a
// draw changes every later setting, and with it the files and checksums of all peers.
std::vector<Setting> makeWorkload(int count) {
    // The seed depends on the count, so 10 000 and 200 000 settings are different sequences, yet
    // each is the same on every run.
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
        // Of the ten picks, 0 to 3 give an int, 4 to 6 a double and 7 to 9 a string: about 40, 30
        // and 30 percent.
        s.kind = pick < 4 ? Kind::Int : pick < 7 ? Kind::Double : Kind::String;
        s.intValue = static_cast<int>(random()) - 1000000000;
        // A 32-bit draw scaled down by 2 to the power k, with k from 0 to 39: for example 1000
        // with k = 3 gives 125.
        s.doubleValue = std::ldexp(static_cast<double>(random()), -static_cast<int>(random() % 40));
        if (s.kind == Kind::String) {
            const unsigned shape = random() % 6;
            if (shape == 0) {
                // Shape 0 of six is a run of 60 to 78 copies of one lower-case letter; shape 1 is
                // five Korean words, each followed by a blank; the rest are "value " and a number.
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

std::vector<SettingName> namesOf(const std::vector<Setting> &settings) {
    std::vector<SettingName> names(settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting &s = settings[i];
        SettingName &n = names[i];
        // The check uses >= because the arrays must keep room for the closing zero. The vector's
        // elements start zeroed, so the copies below need no terminator.
        if (s.section.size() >= sizeof n.section || s.key.size() >= sizeof n.key)
            throw std::length_error("setting name too long: " + s.section + "/" + s.key);
        std::copy(s.section.begin(), s.section.end(), n.section);
        std::copy(s.key.begin(), s.key.end(), n.key);
        n.kind = s.kind;
    }
    return names;
}

Variables::Variables(std::span<const SettingName> names) : slot_(names.size()) {
    // Sized once: vectors that grew step by step would leave freed, already touched blocks on
    // the heap, which a later load could fill without its peak memory showing it.
    std::uint32_t counts[3] = {0, 0, 0};
    // Slots count per kind: the kinds Int, Double, Int give the slots 0, 0 and 1.
    for (std::size_t i = 0; i < names.size(); ++i)
        slot_[i] = counts[static_cast<int>(names[i].kind)]++;
    ints_.resize(counts[static_cast<int>(Kind::Int)]);
    doubles_.resize(counts[static_cast<int>(Kind::Double)]);
    strings_.resize(counts[static_cast<int>(Kind::String)]);
}

void Variables::fill(const std::vector<Setting> &settings) {
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting &s = settings[i];
        switch (s.kind) {
            case Kind::Int:
                intAt(i) = s.intValue;
                break;
            case Kind::Double:
                doubleAt(i) = s.doubleValue;
                break;
            case Kind::String:
                // snprintf cuts the text at 99 bytes and always ends it with a zero.
                std::snprintf(textAt(i).data(), textAt(i).size(), "%s", s.stringValue.c_str());
                break;
        }
    }
}

void Variables::clearNumbers() {
    std::fill(ints_.begin(), ints_.end(), 0);
    std::fill(doubles_.begin(), doubles_.end(), 0.0);
}

long long Variables::checksum() const {
    long long sum = 0;
    for (int v : ints_) sum += v;
    // Each double is cut toward zero, so 2.9 adds 2.
    for (double v : doubles_) sum += static_cast<long long>(v);
    return sum;
}

}  // namespace zeb_bench
