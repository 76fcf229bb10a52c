// SPDX-License-Identifier: MIT
// TerminalText.h - the two encodings zebini speaks: the terminal's (its arguments and output,
// as the locale's LC_CTYPE says) and CP949 (the settings files). Conversions are exact: a
// character that the other side cannot hold is an error, never a substitute or a silent drop.
//
// The C and POSIX locales name ASCII as their character set; there zebini takes UTF-8 instead,
// so that a script run without a locale (cron, a service) still reads and writes Korean values.
#ifndef ZEBINI_TERMINALTEXT_H
#define ZEBINI_TERMINALTEXT_H

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace zebini {

// Why a conversion failed, and where.
struct ConversionError {
    enum class Kind { NotInSource, NotInTarget } kind;
    std::size_t offset = 0;  // byte offset in the input of the character that failed
};

class TerminalText {
public:
    // Uses the locale's character set; call after setlocale(LC_ALL, "").
    TerminalText();
    ~TerminalText();
    TerminalText(const TerminalText &) = delete;
    TerminalText &operator=(const TerminalText &) = delete;

    // False when iconv knows one of the two character sets not.
    bool ready() const noexcept;
    const std::string &codeset() const noexcept { return codeset_; }

    // Terminal text to CP949: the bytes, or why not (NotInSource: not valid terminal text;
    // NotInTarget: a character CP949 lacks).
    std::optional<ConversionError> toCp949(std::string_view text, std::string &out) const;

    // CP949 to terminal text (NotInSource: not CP949; NotInTarget: the terminal cannot show it).
    std::optional<ConversionError> fromCp949(std::string_view text, std::string &out) const;

    // True when the bytes are CP949 text.
    bool isCp949(std::string_view text) const;

    // The terminal character that starts at `offset` of terminal text, and its Unicode code
    // point when known (0 when not), for messages about a character CP949 lacks.
    std::string characterAt(std::string_view text, std::size_t offset, unsigned &codePoint) const;

private:
    std::string codeset_;
    iconv_t toCp949_;
    iconv_t fromCp949_;
    iconv_t cp949ToUtf8_;
    iconv_t toUtf32_;
};

}  // namespace zebini

#endif
