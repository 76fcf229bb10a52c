// SPDX-License-Identifier: MIT
// IniStoreRec.h - what an INI store holds, for the files that implement it.
//
// Sections and items live in ordered trees (std::pmr::multiset) whose nodes and texts come from
// the store's arena. A list that sorts is ordered by name (IniNames.h) and, among equal names,
// by arrival; a search for a name is a bisection of that order (lower_bound). A list that does
// not sort is ordered by arrival alone. Arrival is a number the store hands out in increasing
// order; an item that replaces another in an unsorted list takes over its number, and with it
// its place. Reading collects a file's items in arrival order, joins the " Line" pieces, and
// then re-threads the nodes into name order (no copying), so reading and putting both cost
// n log n however the names arrive.
#ifndef ZEB_INI_INISTORERECPP_H
#define ZEB_INI_INISTORERECPP_H

#include <cstdint>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>

#include "IniArena.h"
#include "IniNames.h"
#include "IniStore.h"

namespace zeb::ini {

// Elements of an ordered tree are const to the tree; their fields that are not part of the
// order (and the name while a list is ordered by arrival only) are changed in place.
struct Item {
    mutable const char *name = "";   // trimmed, NUL-terminated, in the arena
    mutable const char *value = "";  // as in the file, quotes removed
    mutable const char *comment = nullptr;
    mutable std::uint32_t nameSize = 0;
    mutable std::uint32_t valueSize = 0;
    mutable std::uint32_t arrival = 0;
    mutable bool quoted = false;
    mutable std::uint64_t prefix = kNoPrefix;  // namePrefix(name)

    std::string_view nameView() const noexcept { return {name, nameSize}; }
    std::string_view valueView() const noexcept { return {value, valueSize}; }
    void setName(const char *text, std::size_t size) const noexcept {
        name = text;
        nameSize = static_cast<std::uint32_t>(size);
        prefix = namePrefix({text, size});
    }
};

// A name to search for, already trimmed.
struct NameKey {
    explicit NameKey(std::string_view trimmed) noexcept
        : name(trimmed), prefix(namePrefix(trimmed)) {}
    NameKey(std::string_view trimmed, std::uint64_t knownPrefix) noexcept
        : name(trimmed), prefix(knownPrefix) {}
    std::string_view name;
    std::uint64_t prefix;
};

// Order of a list: by name then arrival (sorting), or by arrival alone.
class ListOrder {
public:
    using is_transparent = void;
    explicit ListOrder(bool byName = false) noexcept : byName_(byName) {}
    bool byName() const noexcept { return byName_; }

    template <class T>
    bool operator()(const T &a, const T &b) const noexcept {
        if (byName_) {
            const int c = compareNames(a.prefix, a.nameView(), b.prefix, b.nameView());
            if (c != 0) return c < 0;
        }
        return a.arrival < b.arrival;
    }
    // Searches by name are only made in lists that sort.
    template <class T>
    bool operator()(const T &a, const NameKey &key) const noexcept {
        return compareNames(a.prefix, a.nameView(), key.prefix, key.name) < 0;
    }
    template <class T>
    bool operator()(const NameKey &key, const T &b) const noexcept {
        return compareNames(key.prefix, key.name, b.prefix, b.nameView()) < 0;
    }

private:
    bool byName_;
};

using ItemList = std::pmr::multiset<Item, ListOrder>;

struct Section {
    Section(std::pmr::memory_resource *memory, bool sortsItems)
        : items(ListOrder(sortsItems), memory), sorting(sortsItems) {}

    mutable const char *name = "";
    mutable const char *comment = nullptr;
    mutable std::uint32_t nameSize = 0;
    mutable std::uint32_t arrival = 0;
    mutable ItemList items;
    mutable bool sorting;
    mutable std::uint64_t prefix = kNoPrefix;  // namePrefix(name)

    std::string_view nameView() const noexcept { return {name, nameSize}; }
    void setName(const char *text, std::size_t size) const noexcept {
        name = text;
        nameSize = static_cast<std::uint32_t>(size);
        prefix = namePrefix({text, size});
    }
};

using SectionList = std::pmr::multiset<Section, ListOrder>;

}  // namespace zeb::ini

struct IniStoreRec {
    explicit IniStoreRec(bool sorts)
        : sections(zeb::ini::ListOrder(sorts), &arena), sorting(sorts) {}

    zeb::ini::Arena arena;  // first member: it outlives everything allocated from it
    zeb::ini::SectionList sections;
    bool sorting;
    const zeb::ini::Section *lastFound = nullptr;
    const char *headerComment = nullptr;
    const char *trailerComment = nullptr;
    std::string decodeBuffer;  // reused by Ini_GetStringCopy
    std::string scratch;       // reused for escaping and joining
    std::uint32_t nextArrival = 0;

    std::uint32_t takeArrival() noexcept { return nextArrival++; }
};

namespace zeb::ini {

// The section of that name: the last-found one when it matches, else the first of that name in
// list order (found by bisection when the store sorts). Null if none.
const Section *findSection(IniStoreRec &store, const NameKey &key) noexcept;

// The first item of that name in the section, or null.
const Item *findItem(const Section &section, const NameKey &key) noexcept;

// Adds a new empty section at its place (name order, or the end). Throws std::bad_alloc.
const Section &addSection(IniStoreRec &store, std::string_view trimmedName, const char *comment);

// Ini_PutInt, Ini_PutDouble and Ini_PutString for a section and an item name already trimmed
// and fit for a file (nameFault finds nothing in either), as a caller that checked them passes
// them. 0 or INI_ERR_OUT_OF_MEMORY (nothing added).
int putInt(IniStoreRec &store, std::string_view section, std::string_view item, int value) noexcept;
int putDouble(IniStoreRec &store, std::string_view section, std::string_view item,
              double value) noexcept;
int putString(IniStoreRec &store, std::string_view section, std::string_view item,
              const char *value) noexcept;

// An item's value as Ini_GetInt and Ini_GetDouble take it: 1 when stored; 0 when blank;
// INI_ERR_INVALID_INTEGER or INI_ERR_INVALID_DOUBLE as they say.
int intOf(const Item &item, int &value) noexcept;
int doubleOf(const Item &item, double &value) noexcept;

// An item's string value decoded, in the store's reused buffer (valid until the next call; NUL
// after its end). Throws std::bad_alloc.
const std::string &decodedValue(IniStoreRec &store, const Item &item);

// Makes a section sort its items by name: its nodes are re-threaded, no item is copied.
// Throws std::bad_alloc (the section then still holds every item, unsorted).
void sortItems(const Section &section);

}  // namespace zeb::ini

#endif
