// SPDX-License-Identifier: MIT
// zeb_manpage, run by the build (never installed): makes a manual page from the source that
// documents the interface, so that the page cannot say anything else than the source says.
//   zeb_manpage header TEMPLATE HEADER PAGE [NAMES]    a library's page from its C header;
//                                                      NAMES gets its functions, one a line
//   zeb_manpage markdown TEMPLATE MARKDOWN PAGE        a page from a Markdown reference
// TEMPLATE is the page's own part (title line, name, synopsis, see also) with the roff comment
// line `.\" ==BODY==` where the generated body goes. Exit status 0 done, 1 an input cannot be read
// or an output written, 2 a wrong call.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "header_reader.h"
#include "markdown_reader.h"
#include "roff_writer.h"

namespace {

std::optional<std::string> readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Through a temporary file renamed over the target: a build that stops half-way leaves the old
// page or none, never part of one.
bool writeFile(const std::string &path, const std::string &text) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::remove(temporary.c_str());
    return !ec;
}

std::optional<std::string> fillTemplate(const std::string &page, const std::string &body) {
    const std::string marker = ".\\\" ==BODY==\n";
    const size_t at = page.find(marker);
    if (at == std::string::npos || (at > 0 && page[at - 1] != '\n')) return std::nullopt;
    return page.substr(0, at) + body + page.substr(at + marker.size());
}

int fail(const std::string &message) {
    std::cerr << "zeb_manpage: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char **argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < 5 || (mode == "header" && argc > 6) || (mode == "markdown" && argc != 5) ||
        (mode != "header" && mode != "markdown")) {
        std::cerr << "usage: zeb_manpage header TEMPLATE HEADER PAGE [NAMES]\n"
                     "       zeb_manpage markdown TEMPLATE MARKDOWN PAGE\n";
        return 2;
    }
    const std::optional<std::string> pageTemplate = readFile(argv[2]);
    if (!pageTemplate) return fail(std::string("cannot read ") + argv[2]);
    const std::optional<std::string> source = readFile(argv[3]);
    if (!source) return fail(std::string("cannot read ") + argv[3]);

    std::string body;
    std::string names;
    if (mode == "header") {
        const manpages::HeaderPage page = manpages::readHeader(*source);
        body = manpages::writeRoff(page.body);
        for (const std::string &name : page.functions) names += name + '\n';
    } else {
        body = manpages::writeRoff(manpages::readMarkdown(*source));
    }
    const std::optional<std::string> page = fillTemplate(*pageTemplate, body);
    if (!page) return fail(std::string(argv[2]) + " has no line .\\\" ==BODY==");
    if (!writeFile(argv[4], *page)) return fail(std::string("cannot write ") + argv[4]);
    if (argc == 6 && !writeFile(argv[5], names))
        return fail(std::string("cannot write ") + argv[5]);
    return 0;
}
