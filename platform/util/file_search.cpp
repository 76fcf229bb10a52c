// SPDX-License-Identifier: MIT
// file_search.cpp - GetFirstFile: the first entry of a directory whose name matches a pattern
// and whose kind and attributes were asked for.
//
// The pattern is the last component of the search path; '*' and '?' are its only wildcards
// (every other character, '[' and '\' included, stands for itself), and, as in the shell, a
// wildcard never matches the dot that starts a hidden name. Without wildcards the search path
// names one entry, which is examined directly, so "." and "/" can be found too. Among several
// matches the first in byte order is returned, so the answer does not depend on the order in
// which the file system lists a directory.
//
// Attributes select entries as in the classic call: a directory is returned only when
// `directory` is asked for; a file when `normal` is, or when it carries an asked-for attribute
// (read-only, hidden). System and archive attributes do not exist here.
#include <dirent.h>
#include <fnmatch.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rte.h"
#include "util/file_attributes.h"
#include "util/path_buffer.h"
#include "util/system_error.h"

namespace {

constexpr int kNothingMatches = -1;

struct Wanted {
    bool normal = false;
    bool readOnly = false;
    bool hidden = false;
    bool directory = false;

    bool accepts(const rte::util::EntryAttributes &a) const {
        switch (a.kind) {
            case rte::util::EntryKind::Directory:
                return directory;
            case rte::util::EntryKind::File:
                return normal || (readOnly && a.readOnly) || (hidden && a.hidden);
            case rte::util::EntryKind::Other:
                break;
        }
        return false;
    }
};

struct SearchPath {
    std::string directory;  // where to look ("." for a bare pattern)
    std::string pattern;    // the last component
};

SearchPath splitSearchPath(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {".", std::string(path)};
    return {std::string(slash == 0 ? "/" : path.substr(0, slash)),
            std::string(path.substr(slash + 1))};
}

bool hasWildcard(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

// fnmatch also treats '[' and '\' specially; escape them so they stand for themselves.
std::string toFnmatchPattern(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size());
    for (const char c : pattern) {
        if (c == '[' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// The search path names one entry: is it there, and is it wanted?
int findExact(const char *searchPath, const Wanted &wanted, char *fileName) {
    rte::util::EntryAttributes attrs;
    const int result = rte::util::examinePath(searchPath, attrs);
    if (result == RTE_ERR_FILE_NOT_FOUND) {
        // Nothing by that name, or no directory to hold it: only the first is "no match".
        const SearchPath parts = splitSearchPath(searchPath);
        rte::util::EntryAttributes parent;
        const int parentResult = rte::util::examinePath(parts.directory.c_str(), parent);
        if (parentResult != RTE_SUCCESS) return parentResult;
        return parent.kind == rte::util::EntryKind::Directory ? kNothingMatches
                                                              : RTE_ERR_FILE_NOT_FOUND;
    }
    if (result != RTE_SUCCESS) return result;
    if (!wanted.accepts(attrs)) return kNothingMatches;
    return rte::util::storePath(rte::util::lastComponent(searchPath), fileName);
}

int findByPattern(const SearchPath &search, const Wanted &wanted, char *fileName) {
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(search.directory.c_str()), closedir);
    if (!dir) return rte::util::lastSystemError();
    const std::string pattern = toFnmatchPattern(search.pattern);
    const std::string prefix = search.directory == "/" ? "/" : search.directory + "/";
    std::optional<std::string> best;
    while (const dirent *entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (fnmatch(pattern.c_str(), entry->d_name, FNM_PERIOD) != 0) continue;
        if (best && name >= *best) continue;
        rte::util::EntryAttributes attrs;
        // An entry that vanished or cannot be examined since the listing is simply not found.
        if (rte::util::examinePath((prefix + entry->d_name).c_str(), attrs) != RTE_SUCCESS)
            continue;
        if (wanted.accepts(attrs)) best = std::string(name);
    }
    if (!best) return kNothingMatches;
    return rte::util::storePath(*best, fileName);
}

}  // namespace

extern "C" {

RTE_API int GetFirstFile(const char *searchPath, int normal, int readOnly, int system, int hidden,
                         int archive, int directory, char fileName[RTE_MAX_PATHNAME_LEN]) {
    if (searchPath == nullptr || fileName == nullptr || searchPath[0] == '\0')
        return RTE_ERR_INVALID_ARGUMENT;
    fileName[0] = '\0';
    const Wanted wanted{normal != 0, readOnly != 0, hidden != 0, directory != 0};
    const SearchPath search = splitSearchPath(searchPath);
    if (!hasWildcard(search.pattern)) return findExact(searchPath, wanted, fileName);
    return findByPattern(search, wanted, fileName);
}

}  // extern "C"
