// SPDX-License-Identifier: MIT
// IniReadFromFile.cpp - reading an INI file into a store.
//
// Only a regular file is read (a FIFO or device could make reading wait or run for ever). The
// file is cut into lines, and each line is a comment, a section header, an item line or
// unrecognised, as IniLines.h says. Comment lines gather into a pending comment that
// goes to the next section or item, or becomes the file's header or trailer comment. After the
// last line the " Line" pieces of long values are joined, and a sorting store re-threads the new
// sections' items into name order.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "IniLines.h"
#include "IniStore.h"
#include "IniStoreRec.h"

namespace zeb::ini {
namespace {

class FileReader {
public:
    FileReader(IniStoreRec &store) : store_(store) {}

    // Reads the open file to its end; 0, -5002 or -12. What was read stays in the store.
    int read(int fd) {
        int result = 0;
        try {
            result = readLines(fd);
            if (pending_.has_value() && store_.trailerComment == nullptr)
                store_.trailerComment = store_.arena.copy(*pending_);
            joinPieces();
        } catch (const std::bad_alloc &) {
            result = INI_ERR_OUT_OF_MEMORY;
        } catch (const std::length_error &) {
            result = INI_ERR_OUT_OF_MEMORY;
        }
        // Whatever happened, sections of a sorting store must be in name order for bisection.
        if (store_.sorting)
            for (const Section *section : newSections_) sortItems(*section);
        return result;
    }

private:
    int readLines(int fd) {
        return forEachLine(fd, [this](const RawLine &line) { handleLine(line.text); });
    }

    void handleLine(std::string_view line) {
        const LineParts parts = classifyLine(line);
        switch (parts.kind) {
            case LineKind::Comment:
                if (pending_.has_value()) {
                    pending_->append("\r\n");
                    pending_->append(line);
                } else {
                    pending_.emplace(line);
                }
                return;
            case LineKind::Section:
                addSectionLine(parts.name);
                return;
            case LineKind::Item:
                addItemLine(parts.name, parts.value);
                return;
            case LineKind::Unrecognised:
                unrecognised();
                return;
        }
    }

    const char *takePending() {
        if (!pending_.has_value()) return nullptr;
        const char *comment = store_.arena.copy(*pending_);
        pending_.reset();
        return comment;
    }

    void addSectionLine(std::string_view name) {
        // Items are gathered in file order first: joining pieces needs it.
        const Section &section = addSection(store_, name, nullptr);
        section.items = ItemList(ListOrder(false), section.items.get_allocator());
        section.sorting = false;
        newSections_.push_back(&section);
        section.comment = takePending();
        current_ = &section;
    }

    void addItemLine(std::string_view name, std::string_view value) {
        if (current_ == nullptr) {
            pending_.reset();  // items before the first section are dropped, with their comment
            return;
        }
        Item item;
        const std::size_t last = lastCharStart(value);
        item.quoted = value.size() >= 2 && value.front() == '"' && last > 0 && value[last] == '"';
        if (item.quoted) value = value.substr(1, value.size() - 2);
        item.setName(store_.arena.copy(name), name.size());
        item.value = store_.arena.copy(value);
        item.valueSize = static_cast<std::uint32_t>(value.size());
        item.arrival = store_.takeArrival();
        item.comment = takePending();
        current_->items.insert(current_->items.end(), item);
    }

    void unrecognised() {
        if (pending_.has_value() && newSections_.empty() && store_.headerComment == nullptr)
            store_.headerComment = takePending();
    }

    // Joins every run of pieces: a piece numbered 1 and the pieces numbered otherwise that
    // follow it directly become one item named by the first piece's base name.
    void joinPieces() {
        for (const Section *section : newSections_) {
            ItemList &items = section->items;
            for (auto it = items.begin(); it != items.end();) {
                Piece first;
                if (!parsePiece(it->nameView(), first) || first.number != 1) {
                    ++it;
                    continue;
                }
                auto end = std::next(it);
                std::size_t total = it->valueSize;
                for (Piece next;
                     end != items.end() && parsePiece(end->nameView(), next) && next.number != 1;
                     ++end)
                    total += end->valueSize;
                if (total > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
                it->setName(store_.arena.copy(first.base), first.base.size());
                if (end != std::next(it)) {
                    char *joined = store_.arena.allocateText(total);
                    std::size_t at = 0;
                    for (auto piece = it; piece != end; ++piece) {
                        std::memcpy(joined + at, piece->value, piece->valueSize);
                        at += piece->valueSize;
                    }
                    joined[total] = '\0';
                    it->value = joined;
                    it->valueSize = static_cast<std::uint32_t>(total);
                    items.erase(std::next(it), end);
                }
                it = end;
            }
        }
    }

    IniStoreRec &store_;
    std::optional<std::string> pending_;
    const Section *current_ = nullptr;
    std::vector<const Section *> newSections_;
};

}  // namespace
}  // namespace zeb::ini

namespace zeb::ini {

int openSettingsFile(const char *path) noexcept {
    // A FIFO with no writer would hold a blocking open (and then every read) for ever, and a
    // device such as /dev/zero never ends: both, and directories, are refused. O_NONBLOCK keeps
    // the open itself from waiting; it is cleared again for the file, where it has no use.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace zeb::ini

int Ini_ReadFromFile(IniStore store, const char *path) {
    if (store == nullptr || path == nullptr) return INI_ERR_NULL_POINTER;
    const int fd = zeb::ini::openSettingsFile(path);
    if (fd < 0) return INI_ERR_CANNOT_OPEN;
    int result;
    try {
        zeb::ini::FileReader reader(*store);
        result = reader.read(fd);
    } catch (const std::bad_alloc &) {
        result = INI_ERR_OUT_OF_MEMORY;
    }
    ::close(fd);
    return result;
}
