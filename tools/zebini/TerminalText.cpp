// SPDX-License-Identifier: MIT
// TerminalText.cpp - exact conversions between the terminal's encoding and CP949 (see
// TerminalText.h), through iconv.
#include "TerminalText.h"

#include <langinfo.h>

#include <algorithm>

#include "common/iconv_convert.h"

namespace zebini {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

std::string terminalCodeset() {
    const char *codeset = nl_langinfo(CODESET);
    const std::string_view name = codeset == nullptr ? "" : codeset;
    if (name.empty() || name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII")
        return "UTF-8";
    return std::string(name);
}

void close(iconv_t converter) {
    if (converter != kNoConverter) iconv_close(converter);
}

// Converts the whole text with `converter` into `out`: nullopt, or the offset of the first
// character it could not convert (iconv says EILSEQ both for input it cannot decode and for a
// character the target lacks; the callers tell the two apart).
std::optional<std::size_t> convert(iconv_t converter, std::string_view text, std::string &out) {
    out.clear();
    return zeb::text::convertUntilFailure(converter, text, out);
}

}  // namespace

TerminalText::TerminalText()
    : codeset_(terminalCodeset()),
      toCp949_(iconv_open("CP949", codeset_.c_str())),
      fromCp949_(iconv_open(codeset_.c_str(), "CP949")),
      cp949ToUtf8_(iconv_open("UTF-8", "CP949")),
      toUtf32_(iconv_open("UTF-32BE", codeset_.c_str())) {}

TerminalText::~TerminalText() {
    close(toCp949_);
    close(fromCp949_);
    close(cp949ToUtf8_);
    close(toUtf32_);
}

bool TerminalText::ready() const noexcept {
    return toCp949_ != kNoConverter && fromCp949_ != kNoConverter && cp949ToUtf8_ != kNoConverter &&
           toUtf32_ != kNoConverter;
}

std::optional<ConversionError> TerminalText::toCp949(std::string_view text,
                                                     std::string &out) const {
    std::optional<std::size_t> failed = convert(toCp949_, text, out);
    if (!failed) {
        // iconv drops some characters without a word (the Unicode tag characters): what does
        // not come back unchanged was not held, and counts as a character CP949 lacks.
        std::string back;
        if (!convert(fromCp949_, out, back) && back == text) return std::nullopt;
        const auto differs = std::mismatch(text.begin(), text.end(), back.begin(), back.end());
        std::size_t at = static_cast<std::size_t>(differs.first - text.begin());
        // Back to the start of the character (UTF-8 continuation bytes are 10xxxxxx).
        if (codeset_ == "UTF-8")
            while (at > 0 && at < text.size() &&
                   (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
                --at;
        failed = at;
    }
    // Either the terminal text itself is broken there, or CP949 has no such character.
    std::string unused;
    const bool valid = !convert(toUtf32_, text, unused).has_value();
    return ConversionError{
        valid ? ConversionError::Kind::NotInTarget : ConversionError::Kind::NotInSource, *failed};
}

std::optional<ConversionError> TerminalText::fromCp949(std::string_view text,
                                                       std::string &out) const {
    const std::optional<std::size_t> failed = convert(fromCp949_, text, out);
    if (!failed) return std::nullopt;
    return ConversionError{
        isCp949(text) ? ConversionError::Kind::NotInTarget : ConversionError::Kind::NotInSource,
        *failed};
}

bool TerminalText::isCp949(std::string_view text) const {
    std::string unused;
    return !convert(cp949ToUtf8_, text, unused).has_value();
}

std::string TerminalText::characterAt(std::string_view text, std::size_t offset,
                                      unsigned &codePoint) const {
    codePoint = 0;
    if (offset >= text.size()) return {};
    // One character fits four bytes of UTF-32: iconv stops after it with E2BIG.
    iconv(toUtf32_, nullptr, nullptr, nullptr, nullptr);
    char *in = const_cast<char *>(text.data() + offset);
    std::size_t inLeft = text.size() - offset;
    unsigned char code[4] = {};
    char *outAt = reinterpret_cast<char *>(code);
    std::size_t outLeft = sizeof code;
    iconv(toUtf32_, &in, &inLeft, &outAt, &outLeft);
    const auto used = static_cast<std::size_t>(in - (text.data() + offset));
    if (outLeft != 0 || used == 0) return std::string(text.substr(offset, 1));
    codePoint = (unsigned{code[0]} << 24) | (unsigned{code[1]} << 16) | (unsigned{code[2]} << 8) |
                unsigned{code[3]};
    return std::string(text.substr(offset, used));
}

}  // namespace zebini
