// SPDX-License-Identifier: MIT
// IniWriteToFile.cpp - writing a store to a file, through ReplacingFile so that the target is
// replaced whole or not at all. Every line ends in CR LF; the layout is:
//   header comment, empty line
//   for each section: its comment, "[name]", for each item its comment and its line(s), empty line
//   trailer comment
// A value longer than 80 bytes is written as "<name> Line0001 = ...", "<name> Line0002 = ..."
// pieces of 80 bytes, 79 where the 80th would start a double-byte character, so that every line
// stays within the 255 bytes that reading keeps and no character is split.
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

#include "IniStore.h"
#include "IniStoreRec.h"
#include "ReplacingFile.h"

namespace zeb::ini {
namespace {

constexpr std::size_t kPieceSize = 80;
constexpr std::string_view kLineEnd = "\r\n";

void writeLine(ReplacingFile &out, std::string &line) {
    line.append(kLineEnd);
    out.write(line);
    line.clear();
}

void writeComment(ReplacingFile &out, const char *comment, std::string &line) {
    if (comment == nullptr) return;
    line.append(comment);
    writeLine(out, line);
}

void writeValueLine(ReplacingFile &out, std::string_view name, std::string_view value, bool quoted,
                    std::string &line) {
    line.append(name);
    line.append(" = ");
    if (quoted) line.push_back('"');
    line.append(value);
    if (quoted) line.push_back('"');
    writeLine(out, line);
}

void writeItem(ReplacingFile &out, const Item &item, std::string &line) {
    writeComment(out, item.comment, line);
    const std::string_view value = item.valueView();
    if (value.size() <= kPieceSize) {
        writeValueLine(out, item.nameView(), value, item.quoted, line);
        return;
    }
    std::string pieceName;
    std::size_t at = 0;
    for (long k = 1; at < value.size(); ++k) {
        const std::size_t length = cp949::fitLength(value.substr(at), kPieceSize);
        char number[24];
        std::snprintf(number, sizeof number, "%04ld", k);
        pieceName.assign(item.nameView()).append(" Line").append(number);
        writeValueLine(out, pieceName, value.substr(at, length), item.quoted, line);
        at += length;
    }
}

void writeStore(ReplacingFile &out, const IniStoreRec &store) {
    std::string line;
    if (store.headerComment != nullptr) {
        writeComment(out, store.headerComment, line);
        writeLine(out, line);
    }
    for (const Section &section : store.sections) {
        writeComment(out, section.comment, line);
        line.push_back('[');
        line.append(section.nameView());
        line.push_back(']');
        writeLine(out, line);
        for (const Item &item : section.items) writeItem(out, item, line);
        writeLine(out, line);
    }
    writeComment(out, store.trailerComment, line);
}

}  // namespace

int writeStoreToFile(IniStore store, const char *path, TempKind kind) {
    if (store == nullptr || path == nullptr) {
        errno = EINVAL;
        return INI_ERR_NULL_POINTER;
    }
    int result = 0;
    int cause = 0;
    try {
        ReplacingFile out;
        result = out.open(path, kind);
        if (result == 0) {
            writeStore(out, *store);
            result = out.commit();
        }
        cause = out.cause();
    } catch (const std::bad_alloc &) {
        result = INI_ERR_OUT_OF_MEMORY;  // the temporary file went with `out`
        cause = ENOMEM;
    }
    // Set once `out` is gone, so that its clean-up cannot hide why the write failed.
    if (result != 0) errno = cause;
    return result;
}

}  // namespace zeb::ini

int Ini_WriteToFile(IniStore store, const char *path) {
    return zeb::ini::writeStoreToFile(store, path, zeb::ini::TempKind::Unnamed);
}
