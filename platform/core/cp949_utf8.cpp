// SPDX-License-Identifier: MIT
// cp949_utf8.cpp - CP949 <-> UTF-8 through glibc iconv.
#include "core/cp949_utf8.h"

#include <iconv.h>
#include <algorithm>
#include <bitset>

#include "common/iconv_convert.h"

namespace rte {
namespace {

// How many input bytes to drop when a sequence cannot be converted.
using SkipLength = std::size_t (*)(unsigned char lead);

std::size_t oneByte(unsigned char) {
    return 1;
}

std::size_t utf8SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// One conversion direction, opened once per thread (iconv descriptors are not shareable) and
// reset before each use.
class Converter {
public:
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts all of `in`. With a replacement, an unconvertible sequence is dropped and the
    // replacement written in its place, so a damaged text still converts as far as it can;
    // without one, such a sequence fails the whole conversion.
    std::optional<std::string> convert(std::string_view in,
                                       std::optional<std::string_view> replacement,
                                       SkipLength skip) {
        if (!valid()) {
            if (!replacement) return std::nullopt;
            return std::string(in);
        }
        std::string out;
        out.reserve(in.size() * 3 / 2);
        while (const auto failed = zeb::text::convertUntilFailure(cd_, in, out)) {
            if (!replacement) return std::nullopt;
            out.append(*replacement);
            const std::size_t n =
                std::min(skip(static_cast<unsigned char>(in[*failed])), in.size() - *failed);
            in.remove_prefix(*failed + n);
        }
        return out;
    }

private:
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

Converter &toUtf8() {
    thread_local Converter converter("UTF-8", "CP949");
    return converter;
}

Converter &fromUtf8() {
    thread_local Converter converter("CP949", "UTF-8");
    return converter;
}

// The UTF-8 form of a code point (U+10FFFF at most).
std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

bool encodesAlone(char32_t c) {
    const auto bytes = fromUtf8().convert(utf8Of(c), std::nullopt, utf8SequenceLength);
    return bytes && !bytes->empty();
}

}  // namespace

std::string cp949ToUtf8(std::string_view cp949) {
    return *toUtf8().convert(cp949, "\xEF\xBF\xBD", oneByte);
}

std::string utf8ToCp949(std::string_view utf8) {
    return *fromUtf8().convert(utf8, "?", utf8SequenceLength);
}

std::optional<std::string> utf8ToCp949Exact(std::string_view utf8) {
    return fromUtf8().convert(utf8, std::nullopt, utf8SequenceLength);
}

bool cp949Encodes(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (c > 0xFFFF) return encodesAlone(c);
    // Asked about every character of every text a user changes: each answer in the Basic
    // Multilingual Plane (where all of CP949 lies) is worked out once per thread and kept.
    thread_local std::bitset<0x10000> known, encoded;
    if (!known[c]) {
        encoded[c] = encodesAlone(c);
        known[c] = true;
    }
    return encoded[c];
}

}  // namespace rte
