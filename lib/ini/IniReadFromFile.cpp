// IniReadFromFile.cpp - reading an INI file into a store.
//
// Only a regular file is read (a FIFO or device could make reading wait or run for ever). The
// file is read in chunks of 2048 bytes and cut into lines at CR, LF or NUL (CR LF and LF CR
// are one line end); only the first 255 bytes of a line count, the rest is read and dropped, so
// no line, however long, costs more memory than that. Each line is a comment, a section header,
// an item line or unrecognised (IniStore.h). Comment lines gather into a pending comment that
// goes to the next section or item, or becomes the file's header or trailer comment. After the
// last line the " Line" pieces of long values are joined, and a sorting store re-threads the new
// sections' items into name order.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "IniStore.h"
#include "IniStoreRec.h"

namespace zeb::ini {
namespace {

constexpr std::size_t kChunkSize = 2048;
constexpr std::size_t kLineLimit = 255;
constexpr std::string_view kPieceMarker = " Line";

// Position of the first single-byte `c` in the text, stepping over double-byte characters.
std::size_t findChar(std::string_view text, char c) noexcept {
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos))
        if (text[pos] == c) return pos;
    return std::string_view::npos;
}

// Position of the last single-byte `c` in the text, or npos.
std::size_t findLastChar(std::string_view text, char c) noexcept {
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos))
        if (text[pos] == c) found = pos;
    return found;
}

// Position of the last occurrence of `word` that starts on a character boundary, or npos.
std::size_t findLastWord(std::string_view text, std::string_view word) noexcept {
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos))
        if (text.substr(pos, word.size()) == word) found = pos;
    return found;
}

// A piece of a split value: "<base> Line<digits>" with a number that fits a long. The marker
// is the last " Line" of the name, so that a name which holds " Line" itself ("Command Line")
// still has its long value written as pieces and joined again: the writer only appends.
struct Piece {
    std::string_view base;
    long number = 0;
};

bool parsePiece(std::string_view name, Piece &piece) noexcept {
    const std::size_t marker = findLastWord(name, kPieceMarker);
    if (marker == std::string_view::npos) return false;
    const std::string_view digits = name.substr(marker + kPieceMarker.size());
    if (digits.empty()) return false;
    long number = 0;
    for (const char d : digits) {
        if (d < '0' || d > '9') return false;
        if (number > (LONG_MAX - (d - '0')) / 10) return false;
        number = number * 10 + (d - '0');
    }
    piece.base = trim(name.substr(0, marker));
    piece.number = number;
    return true;
}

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
        char chunk[kChunkSize];
        char line[kLineLimit];
        std::size_t lineSize = 0;
        bool lineOpen = false;  // bytes (or a line end) seen since the last line was handled
        char lastEnd = 0;       // the line end just passed, to pair CR LF and LF CR
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0) {
                if (errno == EINTR) continue;
                if (lineOpen) handleLine({line, lineSize});
                return INI_ERR_READ;
            }
            if (got == 0) break;
            for (ssize_t i = 0; i < got; ++i) {
                const char c = chunk[i];
                if (c == '\r' || c == '\n' || c == '\0') {
                    if (lastEnd != 0 && !lineOpen && c != '\0' && c != lastEnd) {
                        lastEnd = 0;  // second half of CR LF or LF CR
                        continue;
                    }
                    handleLine({line, lineSize});
                    lineSize = 0;
                    lineOpen = false;
                    lastEnd = c == '\0' ? 0 : c;
                    continue;
                }
                lastEnd = 0;
                lineOpen = true;
                if (lineSize < kLineLimit) line[lineSize++] = c;
            }
        }
        if (lineOpen) handleLine({line, lineSize});
        return 0;
    }

    void handleLine(std::string_view line) {
        std::size_t start = 0;
        while (start < line.size() && isBlank(static_cast<unsigned char>(line[start]))) ++start;
        const std::string_view rest = line.substr(start);
        if (!rest.empty() && rest.front() == ';') {
            if (pending_.has_value()) {
                pending_->append("\r\n");
                pending_->append(line);
            } else {
                pending_.emplace(line);
            }
            return;
        }
        if (!rest.empty() && rest.front() == '[') {
            const std::size_t close = findLastChar(rest, ']');
            if (close != std::string_view::npos && trim(rest.substr(close + 1)).empty()) {
                const std::string_view name = trim(rest.substr(1, close - 1));
                if (!name.empty()) {
                    addSectionLine(name);
                    return;
                }
            }
            unrecognised();
            return;
        }
        const std::size_t separator = findChar(rest, '=');
        if (separator != std::string_view::npos) {
            const std::string_view name = trim(rest.substr(0, separator));
            const std::string_view value = trim(rest.substr(separator + 1));
            if (!name.empty() && !value.empty()) {
                addItemLine(name, value);
                return;
            }
        }
        unrecognised();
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
namespace {

// Opens a settings file for reading: only a regular file, and without ever waiting. A FIFO
// with no writer would hold a blocking open (and then every read) for ever, and a device such
// as /dev/zero never ends: both, and directories, are refused. O_NONBLOCK keeps the open
// itself from waiting; it is cleared again for the file, where it has no use. -1 on refusal.
int openSettingsFile(const char *path) noexcept {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace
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
