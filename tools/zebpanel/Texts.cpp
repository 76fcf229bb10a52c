// SPDX-License-Identifier: MIT
// Texts.cpp - zebpanel texts: a program's texts, written in UTF-8, as a C header of CP949 string
// macros. The program's sources stay UTF-8 and ASCII-only in their strings, and the texts reach
// the engine as the CP949 it takes with any C compiler, with no execution character set to set.
//
// The texts file: one text a line, NAME "text"; NAME a C identifier; in the text \" \\ \n \t
// stand for a quote, a backslash, a line break and a tab. Blank lines and lines whose first
// non-blank character is # are skipped, as is a # comment after the text.
#include <QList>
#include <QStringDecoder>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <variant>

#include "Commands.h"
#include "Files.h"
#include "Generated.h"
#include "core/cp949_utf8.h"

namespace zebpanel {
namespace {

struct Text {
    std::string name;
    std::string utf8;
};

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

void skipBlanks(std::string_view line, std::size_t &at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
}

// One line's text, or the reason it has none.
std::variant<Text, std::string> parseLine(std::string_view line) {
    std::size_t at = 0;
    skipBlanks(line, at);
    const std::size_t nameStart = at;
    while (at < line.size() && isNameChar(line[at])) ++at;
    Text text{std::string(line.substr(nameStart, at - nameStart)), {}};
    if (text.name.empty() || std::isdigit(static_cast<unsigned char>(text.name.front())))
        return std::string("a line starts with the text's name, a C identifier");
    skipBlanks(line, at);
    if (at == line.size() || line[at] != '"')
        return "the text of " + text.name + " is missing (NAME \"text\")";
    for (++at;; ++at) {
        if (at == line.size()) return "the text of " + text.name + " has no closing quote";
        const char c = line[at];
        if (c == '"') break;
        if (c != '\\') {
            text.utf8 += c;
            continue;
        }
        if (++at == line.size()) return "the text of " + text.name + " has no closing quote";
        switch (line[at]) {
            case '"':
            case '\\':
                text.utf8 += line[at];
                break;
            case 'n':
                text.utf8 += '\n';
                break;
            case 't':
                text.utf8 += '\t';
                break;
            default:
                return "\\" + std::string(1, line[at]) +
                       " is not an escape of a text (\\\" \\\\ \\n \\t)";
        }
    }
    ++at;
    skipBlanks(line, at);
    if (at < line.size() && line[at] != '#')
        return "after the text of " + text.name + " only a # comment may follow";
    return text;
}

// The CP949 bytes of a text, or the reason it has none.
std::variant<std::string, std::string> cp949Of(const Text &text) {
    // Stateless: a sequence cut off at the end of the text is an error, not one to be continued.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString unicode = decode(QByteArrayView(text.utf8.data(), std::ssize(text.utf8)));
    if (decode.hasError())
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      "the text of " + text.name + " is not UTF-8");
    for (const char32_t c : unicode.toUcs4())
        if (!rte::cp949Encodes(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return std::variant<std::string, std::string>(
                std::in_place_index<1>,
                "the text of " + text.name + " holds " + code + ", which CP949 does not have");
        }
    return std::variant<std::string, std::string>(std::in_place_index<0>,
                                                  rte::utf8ToCp949Exact(text.utf8).value_or(""));
}

}  // namespace

int texts(std::span<char *const> args) {
    const auto parsed = outputArgs("texts", args);
    if (!parsed) return kFailed;
    if (parsed->inputs.size() != 1) {
        complain("texts: one texts file at a time");
        return kFailed;
    }
    const std::string &path = parsed->inputs.front();
    const auto bytes = readWhole(path);
    if (!bytes) return kFailed;
    std::string_view rest = *bytes;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // a byte-order mark

    std::ostringstream defines;
    std::set<std::string> names;
    bool faults = false;
    const auto fault = [&](int line, const std::string &what) {
        std::cerr << path << ':' << line << ": " << what << '\n';
        faults = true;
    };
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        std::size_t first = 0;
        skipBlanks(line, first);
        if (first == line.size() || line[first] == '#') continue;

        const auto text = parseLine(line);
        if (const auto *why = std::get_if<std::string>(&text)) {
            fault(number, *why);
            continue;
        }
        const Text &t = std::get<Text>(text);
        if (!names.insert(t.name).second) {
            fault(number, t.name + " is named twice");
            continue;
        }
        const auto cp949 = cp949Of(t);
        if (cp949.index() == 1) {
            fault(number, std::get<1>(cp949));
            continue;
        }
        defines << "#define " << t.name << ' ' << cString(std::get<0>(cp949)) << '\n';
    }
    if (faults) return kFaults;
    const std::string guard = includeGuard(parsed->output, path, "_H");
    const std::string text = generatedNote(parsed->inputs) +
                             "/* Each text is CP949; the texts file holds them in UTF-8. */\n"
                             "#ifndef " +
                             guard + "\n#define " + guard + "\n\n" + defines.str() + "\n#endif\n";
    return writeWhole(parsed->output, text) ? kDone : kFailed;
}

}  // namespace zebpanel
