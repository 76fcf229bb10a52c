// cp949_utf8.cpp - CP949 <-> UTF-8 through glibc iconv.
#include "core/cp949_utf8.h"

#include <iconv.h>
#include <algorithm>
#include <cerrno>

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

    // Converts all of `in`; an unconvertible sequence is dropped and `replacement` written in
    // its place, so a damaged text still converts as far as it can.
    std::string convert(std::string_view in, std::string_view replacement, SkipLength skip) {
        if (!valid()) return std::string(in);
        std::string out;
        out.reserve(in.size() * 3 / 2);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[1024];
        while (srcLeft > 0) {
            char *dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // EILSEQ, or EINVAL for a sequence cut off at the end.
                const std::size_t n = std::min(skip(static_cast<unsigned char>(*src)), srcLeft);
                src += n;
                srcLeft -= n;
                out.append(replacement);
            }
        }
        return out;
    }

private:
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

}  // namespace

std::string cp949ToUtf8(std::string_view cp949) {
    thread_local Converter toUtf8("UTF-8", "CP949");
    return toUtf8.convert(cp949, "\xEF\xBF\xBD", oneByte);
}

std::string utf8ToCp949(std::string_view utf8) {
    thread_local Converter fromUtf8("CP949", "UTF-8");
    return fromUtf8.convert(utf8, "?", utf8SequenceLength);
}

}  // namespace rte
