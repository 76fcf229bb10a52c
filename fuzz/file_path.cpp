// SPDX-License-Identifier: MIT
// Fuzz target "file_path": the file family's name and stream helpers on any input. Names go to
// ZEB_Extract_Filename_only, ZEB_Get_FileExtension and ZEB_change_extension, each output into a
// heap buffer of exactly the size the caller is told to provide (260 bytes, or the name's own
// buffer when that is larger), so a sanitizer build catches any byte written past it, and each
// result is checked against what a backslash-separated path means. The rest of the input is an
// open stream for ZEB_Get_FileLength and ZEB_Get_File_val_cap, which must leave its position
// alone and read exactly the little-endian bytes at the offset.
//
// Input: a control byte (value width, how the offset is chosen), two bytes of offset, two bytes
// of stream position, then the name, a NUL, the extension, a NUL and the stream's bytes.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <ZebLib.h>

#include "fuzz_support.h"

namespace {

constexpr std::size_t kPathBuffer = 260;  // every working text of the family

[[noreturn]] void fail(const char *what) {
    zeb_fuzz::fail("file_path", what);
}

bool isLead(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x81 && u <= 0xFE;
}

// The longest start of `text` of at most `limit` bytes that does not split a CP949 character.
std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t step = isLead(text[pos]) && pos + 1 < text.size() ? 2 : 1;
        if (pos + step > limit) break;
        pos += step;
    }
    return text.substr(0, pos);
}

std::string_view lastComponent(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The extension as the family defines it: from the last dot of the last component, a dot in
// its first position excepted.
std::string_view extensionOf(std::string_view path) {
    const std::string_view name = lastComponent(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot);
}

// A buffer that holds `text`, of `size` bytes (at least the text and its terminator).
std::vector<char> bufferWith(std::string_view text, std::size_t size) {
    std::vector<char> buffer(size, '\x7F');
    std::memcpy(buffer.data(), text.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

std::string_view textIn(const std::vector<char> &buffer) {
    const void *end = std::memchr(buffer.data(), '\0', buffer.size());
    if (end == nullptr) fail("output not terminated within its buffer");
    return {buffer.data(),
            static_cast<std::size_t>(static_cast<const char *>(end) - buffer.data())};
}

void checkFileName(const std::string &name) {
    const std::string_view expected = cutAtCharacter(lastComponent(name), kPathBuffer - 1);
    std::vector<char> out(kPathBuffer, '\x7F');
    if (ZEB_Extract_Filename_only(name.c_str(), out.data()) != out.data()) fail("name: result");
    if (textIn(out) != expected) fail("name: not the last component");
    // In place: the path's own buffer receives its file name.
    std::vector<char> same = bufferWith(name, std::max(name.size() + 1, kPathBuffer));
    ZEB_Extract_Filename_only(same.data(), same.data());
    if (textIn(same) != expected) fail("name in place differs");
}

void checkExtension(const std::string &name) {
    std::string_view expected = extensionOf(name);
    if (expected.size() >= kPathBuffer) expected = {};  // given whole or not at all
    std::vector<char> out(kPathBuffer, '\x7F');
    if (ZEB_Get_FileExtension(name.c_str(), out.data()) != out.data()) fail("extension: result");
    if (textIn(out) != expected) fail("extension: wrong text");
    std::vector<char> same = bufferWith(name, std::max(name.size() + 1, kPathBuffer));
    ZEB_Get_FileExtension(same.data(), same.data());
    if (textIn(same) != expected) fail("extension in place differs");
}

// A new extension: a dot and nothing that would start another extension or component.
bool isPlainExtension(std::string_view ext) {
    return !ext.empty() && ext.front() == '.' && ext.find('.', 1) == std::string_view::npos &&
           ext.find('\\') == std::string_view::npos;
}

void checkChangeExtension(const std::string &name, const std::string &ext) {
    // The caller's buffer holds a path (260 bytes) or the name it already holds.
    const std::size_t size = std::max(name.size() + 1, kPathBuffer);
    std::vector<char> buffer = bufferWith(name, size);
    if (ZEB_change_extension(buffer.data(), ext.c_str()) != buffer.data()) fail("change: result");
    const std::string result(textIn(buffer));

    const bool noFileName = lastComponent(name).empty();
    const std::size_t keep = name.size() - extensionOf(name).size();
    const bool fits = keep + ext.size() <= size - 1;
    const std::string expected = noFileName || !fits ? name : name.substr(0, keep) + ext;
    if (result != expected) fail("change: wrong result");

    if (result != name && isPlainExtension(ext)) {
        if (extensionOf(result) != ext) fail("change: the new extension is not found");
        std::vector<char> again = bufferWith(result, size);
        ZEB_change_extension(again.data(), ext.c_str());
        if (textIn(again) != result) fail("change: not idempotent");
    }
}

// The stream helpers on a stream over `bytes`, positioned at `position` when that lies within.
void checkStream(std::string_view bytes, long position, int width, long offset) {
    std::vector<char> content(bytes.begin(), bytes.end());
    FILE *fp = fmemopen(content.data(), content.size(), "rb");
    if (fp == nullptr) return;
    std::fseek(fp, position, SEEK_SET);  // fails beyond the end: the stream stays at 0
    const long at = std::ftell(fp);

    if (ZEB_Get_FileLength(fp) != static_cast<long>(content.size())) fail("stream: length");
    if (std::ftell(fp) != at) fail("stream: length moved the position");

    long expected = 0;
    long target = 0;
    if (width >= 1 && width <= 4 && !__builtin_add_overflow(at, offset, &target) && target >= 0) {
        const long length = static_cast<long>(content.size());
        for (long i = width - 1; i >= 0; --i) {
            const bool within = target < length && i < length - target;
            const auto byte = within ? static_cast<unsigned char>(content[target + i]) : 0u;
            expected = expected << 8 | byte;
        }
    }
    const long value = ZEB_Get_File_val_cap(fp, width, offset);
    if (value != expected) fail("stream: value at the offset");
    if (value < 0 || (width >= 1 && width < 4 && value >= (1L << (8 * width))))
        fail("stream: value wider than its bytes");
    if (std::ftell(fp) != at) fail("stream: value read moved the position");
    std::fclose(fp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    zeb_fuzz::InputReader in(data, size);
    const std::uint8_t control = in.byte();
    const auto offsetBits = static_cast<std::int16_t>(in.bytes(2));
    const auto position = static_cast<long>(in.bytes(2) % 512);
    const std::string_view rest = in.rest();
    const std::size_t nameEnd = std::min(rest.find('\0'), rest.size());
    const std::string name(rest.substr(0, nameEnd));
    const std::string_view afterName = rest.substr(std::min(nameEnd + 1, rest.size()));
    const std::size_t extEnd = std::min(afterName.find('\0'), afterName.size());
    const std::string ext(afterName.substr(0, extEnd));
    const std::string_view streamBytes = afterName.substr(std::min(extEnd + 1, afterName.size()));

    checkFileName(name);
    checkExtension(name);
    checkChangeExtension(name, ext);

    const int width = control % 7 - 1;  // -1 .. 5: the valid 1 .. 4 and a bad one on each side
    const long extremes[] = {LONG_MIN, LONG_MAX, -position - 1, offsetBits};
    const long offset = extremes[std::min((control >> 3) & 7, 3)];
    checkStream(streamBytes, position, width, offset);
    return 0;
}
