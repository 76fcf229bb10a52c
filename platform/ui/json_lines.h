// SPDX-License-Identifier: MIT
// json_lines.h - where each value of a JSON text starts, by line, so that a fault found in the
// parsed document can name the line a person would open the file at.
#ifndef RTE_UI_JSON_LINES_H
#define RTE_UI_JSON_LINES_H

#include <QString>
#include <map>
#include <span>

namespace rte::ui {

// The line (from 1) of every value and of every object key, by its path: "" is the document,
// "/panels/0" the first element of the top-level "panels" array, "/panels/0/id" the key "id" of
// that object. Keys are taken as written between their quotes (escapes are not decoded).
class JsonLines {
public:
    // Scans a text that is already known to be valid JSON; a malformed text ends the scan early,
    // leaving the lines found so far.
    explicit JsonLines(std::span<const unsigned char> text);

    // The line of `path`, or 0 when the path is not in the text.
    int line(const QString &path) const;

private:
    std::map<QString, int> lines_;
};

// The line (from 1) that holds the byte at `offset` of `text` (for the JSON reader's own errors).
int lineAtOffset(std::span<const unsigned char> text, qsizetype offset);

}  // namespace rte::ui

#endif
