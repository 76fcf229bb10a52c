// SPDX-License-Identifier: MIT
// IniEdit.cpp - inspecting and removing items and sections (see IniEdit.h).
#include "IniEdit.h"

#include <set>

#include "IniStoreRec.h"

namespace zeb::ini {

namespace {

// Names ordered as the store compares them, to keep each name once.
struct NameOrder {
    // Looks up, comments, lists and removes the sections and items of an IniStore, always trimming
    // the given names and wrapping them in a NameKey first. forEachNamed is the shared walk: it
    // visits the contiguous run found by lower_bound when the list is ordered by name, or scans
    // the whole list otherwise. It hands each match to a callback that returns the next iterator,
    // so the callback may erase. The listing functions drop repeated names through a set ordered
    // by compareTrimmedNames, keeping first-seen order.
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return compareTrimmedNames(a, b) < 0;
    }
};

// Every element of `list` whose name equals the key: the whole run when the list is ordered by
// name, else each one found walking it. `action` gets an iterator and returns the next one.
template <class List, class Action>
void forEachNamed(List &list, const NameKey &key, Action action) {
    // In a name-ordered list the matches sit together from lower_bound on, so the loop stops at
    // the first name that differs instead of running to the end.
    if (list.key_comp().byName()) {
        for (auto it = list.lower_bound(key);
             it != list.end() &&
             compareNames(it->prefix, it->nameView(), key.prefix, key.name) == 0;)
            it = action(it);
        return;
    }
    for (auto it = list.begin(); it != list.end();) {
        if (compareNames(it->prefix, it->nameView(), key.prefix, key.name) == 0)
            it = action(it);
        else
            ++it;
    }
}

}  // namespace

std::optional<ItemView> findItemView(IniStore store, std::string_view section,
                                     std::string_view item) noexcept {
    if (store == nullptr) return std::nullopt;
    const Section *found = findSection(*store, NameKey(trim(section)));
    const Item *entry = found == nullptr ? nullptr : findItem(*found, NameKey(trim(item)));
    if (entry == nullptr) return std::nullopt;
    return ItemView{entry->nameView(), entry->valueView(), entry->quoted, entry->comment};
}

bool setItemComment(IniStore store, std::string_view section, std::string_view item,
                    const char *comment) noexcept {
    if (store == nullptr) return false;
    const Section *found = findSection(*store, NameKey(trim(section)));
    const Item *entry = found == nullptr ? nullptr : findItem(*found, NameKey(trim(item)));
    if (entry == nullptr) return false;
    // Only the pointer is stored, not the text, so the caller keeps the string alive while the
    // store uses it.
    entry->comment = comment;
    return true;
}

std::vector<std::string_view> sectionNames(IniStore store) {
    std::vector<std::string_view> names;
    // A name already in seen is skipped, so repeated sections appear once, at their first
    // position.
    std::set<std::string_view, NameOrder> seen;
    for (const Section &section : store->sections)
        if (seen.insert(section.nameView()).second) names.push_back(section.nameView());
    return names;
}

std::optional<std::vector<std::string_view>> itemNames(IniStore store, std::string_view section) {
    const Section *found = findSection(*store, NameKey(trim(section)));
    if (found == nullptr) return std::nullopt;
    std::vector<std::string_view> names;
    std::set<std::string_view, NameOrder> seen;
    for (const Item &item : found->items)
        if (seen.insert(item.nameView()).second) names.push_back(item.nameView());
    return names;
}

std::size_t removeItems(IniStore store, std::string_view section, std::string_view item) noexcept {
    if (store == nullptr) return 0;
    std::size_t removed = 0;
    const NameKey itemKey(trim(item));
    // Every section with the matching name is searched, and removed adds up the erased items
    // across all of them.
    forEachNamed(store->sections, NameKey(trim(section)), [&](auto it) {
        forEachNamed(it->items, itemKey, [&](auto entry) {
            ++removed;
            return it->items.erase(entry);
        });
        // The section stays in the store even when it is left empty.
        return std::next(it);
    });
    return removed;
}

std::size_t removeSections(IniStore store, std::string_view section) noexcept {
    if (store == nullptr) return 0;
    std::size_t removed = 0;
    forEachNamed(store->sections, NameKey(trim(section)), [&](auto it) {
        // The cached lookup is cleared before the erase so that it never points at a freed
        // section.
        if (store->lastFound == &*it) store->lastFound = nullptr;
        ++removed;
        return store->sections.erase(it);
    });
    return removed;
}

}  // namespace zeb::ini
