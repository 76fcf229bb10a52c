// SPDX-License-Identifier: MIT
// IniStore.cpp - creating and releasing a store, finding sections and items, and the typed Put
// and Get operations (see IniStore.h and IniStoreRec.h).
#include "IniStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "IniEscape.h"
#include "IniLines.h"
#include "IniNumbers.h"
#include "IniStoreRec.h"

using zeb::ini::Item;
using zeb::ini::NameKey;
using zeb::ini::Section;

namespace zeb::ini {

const Section *findSection(IniStoreRec &store, const NameKey &key) noexcept {
    // Consecutive lookups usually stay in one section: try the last one found first.
    if (store.lastFound != nullptr &&
        compareNames(store.lastFound->prefix, store.lastFound->nameView(), key.prefix, key.name) ==
            0)
        return store.lastFound;
    const Section *found = nullptr;
    if (store.sorting) {
        const auto it = store.sections.lower_bound(key);
        if (it != store.sections.end() &&
            compareNames(it->prefix, it->nameView(), key.prefix, key.name) == 0)
            found = &*it;
    } else {
        for (const Section &section : store.sections) {
            if (compareNames(section.prefix, section.nameView(), key.prefix, key.name) == 0) {
                found = &section;
                break;
            }
        }
    }
    if (found != nullptr) store.lastFound = found;
    return found;
}

const Item *findItem(const Section &section, const NameKey &key) noexcept {
    if (section.sorting) {
        const auto it = section.items.lower_bound(key);
        if (it != section.items.end() &&
            compareNames(it->prefix, it->nameView(), key.prefix, key.name) == 0)
            return &*it;
        return nullptr;
    }
    for (const Item &item : section.items)
        if (compareNames(item.prefix, item.nameView(), key.prefix, key.name) == 0) return &item;
    return nullptr;
}

int intOf(const Item &item, int &value) noexcept {
    if (trim(item.valueView()).empty()) return 0;
    return parseInt(item.value, value) ? 1 : INI_ERR_INVALID_INTEGER;
}

int doubleOf(const Item &item, double &value) noexcept {
    if (trim(item.valueView()).empty()) return 0;
    return parseDouble(item.value, value) ? 1 : INI_ERR_INVALID_DOUBLE;
}

const std::string &decodedValue(IniStoreRec &store, const Item &item) {
    std::string &decoded = store.decodeBuffer;
    decoded.clear();
    // The buffer grows in steps of 1024 bytes and is kept for the next call.
    const std::size_t wanted = (std::size_t{item.valueSize} / 1024 + 1) * 1024;
    if (decoded.capacity() < wanted) decoded.reserve(wanted);
    appendDecoded(item.valueView(), decoded);
    return decoded;
}

const Section &addSection(IniStoreRec &store, std::string_view trimmedName, const char *comment) {
    if (trimmedName.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    Section section(&store.arena, store.sorting);
    section.setName(store.arena.copy(trimmedName), trimmedName.size());
    section.comment = comment;
    section.arrival = store.takeArrival();
    return *store.sections.insert(std::move(section));
}

void sortItems(const Section &section) {
    if (section.sorting) return;
    // Sorting the detached nodes and appending them in order costs n log n comparisons of
    // neighbouring memory, much less than n descents of the growing tree.
    std::vector<ItemList::node_type> nodes;
    std::vector<std::uint32_t> order;
    nodes.reserve(section.items.size());
    order.reserve(section.items.size());
    while (!section.items.empty()) {
        order.push_back(static_cast<std::uint32_t>(nodes.size()));
        nodes.push_back(section.items.extract(section.items.begin()));
    }
    const ListOrder byName(true);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return byName(nodes[a].value(), nodes[b].value());
    });
    ItemList sorted(byName, section.items.get_allocator());
    for (const std::uint32_t index : order) sorted.insert(sorted.end(), std::move(nodes[index]));
    section.items = std::move(sorted);
    section.sorting = true;
}

}  // namespace zeb::ini

namespace {

std::string_view nameOf(const char *text) noexcept {
    return text == nullptr ? std::string_view{} : zeb::ini::trim(text);
}

// The common end of the three Put operations: `item` replaces every item of its name in the
// section, which is created when missing. Throws std::bad_alloc, leaving the store as it was
// (a section created for the item is removed again).
void putItem(IniStoreRec &store, std::string_view sectionName, Item item) {
    const Section *section = zeb::ini::findSection(store, NameKey(sectionName));
    if (section == nullptr) {
        const Section &created = zeb::ini::addSection(store, sectionName, nullptr);
        try {
            item.arrival = store.takeArrival();
            created.items.insert(item);
        } catch (...) {
            store.sections.erase(store.sections.find(created));
            throw;
        }
        store.lastFound = &created;
        return;
    }
    zeb::ini::ItemList &items = section->items;
    const NameKey key(item.nameView(), item.prefix);
    if (section->sorting) {
        // The new item goes in first (after any of its name), so that running out of memory
        // leaves the old ones in place; then they go.
        item.arrival = store.takeArrival();
        const auto inserted = items.insert(item);
        items.erase(items.lower_bound(key), inserted);
        return;
    }
    // Unsorted: the new item takes the place of the first one it replaces, or goes last.
    auto first = items.end();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (zeb::ini::compareNames(it->prefix, it->nameView(), key.prefix, key.name) == 0) {
            first = it;
            break;
        }
    }
    item.arrival = first != items.end() ? first->arrival : store.takeArrival();
    const auto inserted = items.insert(item);  // after `first`: equal arrival goes behind
    for (auto it = first; it != items.end();) {
        if (it != inserted &&
            zeb::ini::compareNames(it->prefix, it->nameView(), key.prefix, key.name) == 0)
            it = items.erase(it);
        else
            ++it;
    }
}

// Puts the value under names already trimmed and fit for a file. 0 or INI_ERR_OUT_OF_MEMORY
// (nothing added).
int putTrimmed(IniStoreRec &store, std::string_view sectionName, std::string_view itemName,
               std::string_view value, bool quoted) noexcept {
    try {
        if (itemName.size() > std::numeric_limits<std::uint32_t>::max() ||
            value.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::bad_alloc();
        Item item;
        item.setName(store.arena.copy(itemName), itemName.size());
        item.value = store.arena.copy(value);
        item.valueSize = static_cast<std::uint32_t>(value.size());
        item.quoted = quoted;
        putItem(store, sectionName, item);
        return 0;
    } catch (const std::bad_alloc &) {
        return INI_ERR_OUT_OF_MEMORY;
    } catch (const std::length_error &) {
        return INI_ERR_OUT_OF_MEMORY;
    }
}

int putText(IniStore store, const char *section, const char *name, std::string_view value,
            bool quoted) noexcept {
    if (store == nullptr) return INI_ERR_NULL_POINTER;
    // A name that a file cannot hold would be written as a line that reads as something else,
    // or as nothing: the value would be lost, or lines injected, without a word. Such a name
    // counts as none.
    const std::string_view sectionName = nameOf(section);
    const std::string_view itemName = nameOf(name);
    using zeb::ini::NameFault;
    using zeb::ini::NameUse;
    if (zeb::ini::nameFault(sectionName, NameUse::Section) != NameFault::None ||
        zeb::ini::nameFault(itemName, NameUse::Item) != NameFault::None)
        return INI_ERR_NULL_POINTER;
    return putTrimmed(*store, sectionName, itemName, value, quoted);
}

// A string value escaped into the store's scratch text. 0 or INI_ERR_OUT_OF_MEMORY.
int escapeIntoScratch(IniStoreRec &store, const char *value) noexcept {
    try {
        store.scratch.clear();
        zeb::ini::appendEscaped(value == nullptr ? "" : value, store.scratch);
        return 0;
    } catch (const std::bad_alloc &) {
        return INI_ERR_OUT_OF_MEMORY;
    } catch (const std::length_error &) {
        return INI_ERR_OUT_OF_MEMORY;
    }
}

// The value text of an item, or null when the section or item is missing.
const Item *lookUp(IniStoreRec &store, const char *section, const char *name) noexcept {
    const Section *found = zeb::ini::findSection(store, NameKey(nameOf(section)));
    return found == nullptr ? nullptr : zeb::ini::findItem(*found, NameKey(nameOf(name)));
}

}  // namespace

IniStore Ini_New(int automaticSorting) {
    return new (std::nothrow) IniStoreRec(automaticSorting != 0);
}

void Ini_Dispose(IniStore store) {
    delete store;
}

int Ini_PutInt(IniStore store, const char *section, const char *item, int value) {
    char text[zeb::ini::kNumberTextSize];
    return putText(store, section, item, zeb::ini::formatInt(value, text), false);
}

int Ini_PutDouble(IniStore store, const char *section, const char *item, double value) {
    char text[zeb::ini::kNumberTextSize];
    return putText(store, section, item, zeb::ini::formatDouble(value, text), false);
}

int Ini_PutString(IniStore store, const char *section, const char *item, const char *value) {
    if (store == nullptr) return INI_ERR_NULL_POINTER;
    if (const int escaped = escapeIntoScratch(*store, value); escaped != 0) return escaped;
    return putText(store, section, item, store->scratch, true);
}

namespace zeb::ini {

int putInt(IniStoreRec &store, std::string_view section, std::string_view item,
           int value) noexcept {
    char text[kNumberTextSize];
    return putTrimmed(store, section, item, formatInt(value, text), false);
}

int putDouble(IniStoreRec &store, std::string_view section, std::string_view item,
              double value) noexcept {
    char text[kNumberTextSize];
    return putTrimmed(store, section, item, formatDouble(value, text), false);
}

int putString(IniStoreRec &store, std::string_view section, std::string_view item,
              const char *value) noexcept {
    if (const int escaped = escapeIntoScratch(store, value); escaped != 0) return escaped;
    return putTrimmed(store, section, item, store.scratch, true);
}

}  // namespace zeb::ini

int Ini_GetInt(IniStore store, const char *section, const char *item, int *value) {
    if (store == nullptr || value == nullptr) return INI_ERR_NULL_POINTER;
    const Item *found = lookUp(*store, section, item);
    return found == nullptr ? 0 : zeb::ini::intOf(*found, *value);
}

int Ini_GetDouble(IniStore store, const char *section, const char *item, double *value) {
    if (store == nullptr || value == nullptr) return INI_ERR_NULL_POINTER;
    const Item *found = lookUp(*store, section, item);
    return found == nullptr ? 0 : zeb::ini::doubleOf(*found, *value);
}

int Ini_GetStringCopy(IniStore store, const char *section, const char *item, char **copy) {
    if (copy == nullptr) return INI_ERR_NULL_POINTER;
    *copy = nullptr;
    if (store == nullptr) return INI_ERR_NULL_POINTER;
    const Item *found = lookUp(*store, section, item);
    if (found == nullptr) return 0;
    const std::string *decoded = nullptr;
    try {
        decoded = &zeb::ini::decodedValue(*store, *found);
    } catch (const std::bad_alloc &) {
        return INI_ERR_OUT_OF_MEMORY;
    } catch (const std::length_error &) {
        return INI_ERR_OUT_OF_MEMORY;
    }
    auto *result = static_cast<char *>(std::malloc(decoded->size() + 1));
    if (result == nullptr) return INI_ERR_OUT_OF_MEMORY;
    std::memcpy(result, decoded->data(), decoded->size());
    result[decoded->size()] = '\0';
    *copy = result;
    return 1;
}
