// SPDX-License-Identifier: MIT
// IniEdit.h - what a settings tool needs of a store beyond the registry's ten operations: how
// an item is stored, which sections and items there are, and removing items and sections. Only
// code built from lib/ini's own objects (the zebini tool, tests) uses these; libZebLib exports
// none of them.
//
// Names are looked up as everywhere in the store (IniNames.h): without regard to ASCII letter
// case and surrounding blanks. A file may name a section twice, or an item twice in a section:
// lookups see the first of each, in list order, as the registry's Load does.
#ifndef ZEB_INI_INIEDIT_H
#define ZEB_INI_INIEDIT_H

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "IniStore.h"

namespace zeb::ini {

// An item as the store holds it.
struct ItemView {
    std::string_view name;
    std::string_view value;  // as in the file: escaped when quoted, the quotes removed
    bool quoted = false;
    const char *comment = nullptr;  // the comment lines before it, or null; lives with the store
};

// The item that Ini_GetStringCopy would decode, or nullopt when there is none. The views live
// as long as the item.
std::optional<ItemView> findItemView(IniStore store, std::string_view section,
                                     std::string_view item) noexcept;

// Gives the item that lookups find the comment (null: none); false when there is no such item.
// A Put makes a new item without a comment: this carries an old one over.
bool setItemComment(IniStore store, std::string_view section, std::string_view item,
                    const char *comment) noexcept;

// The sections' names in list order, each name once (as first spelt). Throws std::bad_alloc.
std::vector<std::string_view> sectionNames(IniStore store);

// The names of the items of the section that lookups find, in list order, each name once;
// nullopt when there is no such section. Throws std::bad_alloc.
std::optional<std::vector<std::string_view>> itemNames(IniStore store, std::string_view section);

// Removes every item of that name from every section of that name; the number removed.
std::size_t removeItems(IniStore store, std::string_view section, std::string_view item) noexcept;

// Removes every section of that name, with its items and comments; the number removed.
std::size_t removeSections(IniStore store, std::string_view section) noexcept;

}  // namespace zeb::ini

#endif
