// SPDX-License-Identifier: MIT
// IniItemIndex.cpp - the hash tables of a store's sections and items (see IniItemIndex.h).
#include "IniItemIndex.h"

namespace zeb::ini {

namespace {

int compareToKey(const Section &section, const NameKey &key) noexcept {
    return compareNames(section.prefix, section.nameView(), key.prefix, key.name);
}

int compareToKey(const Item &item, const NameKey &key) noexcept {
    return compareNames(item.prefix, item.nameView(), key.prefix, key.name);
}

// The slot for which isThat holds, searched from the hash's slot on, or the free slot where
// it would go. Table is a vector of slots, const for searches.
template <class Table, class IsThat>
auto &probe(Table &table, std::uint64_t hash, IsThat &&isThat) noexcept {
    const std::size_t mask = table.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask)
        if (table[at].section == nullptr || isThat(table[at])) return table[at];
}

template <class Table>
auto &sectionSlot(Table &sections, const NameKey &name) noexcept {
    return probe(sections, nameHash(name.prefix, name.name),
                 [&](const auto &slot) { return compareToKey(*slot.section, name) == 0; });
}

template <class Table>
auto &itemSlot(Table &items, const Section *section, const NameKey &name) noexcept {
    // The section's address mixed into the name's hash: one table holds every section's items.
    const std::uint64_t hash = nameHash(name.prefix, name.name) ^
                               (reinterpret_cast<std::uintptr_t>(section) * 0x9E3779B97F4A7C15u);
    return probe(items, hash, [&](const auto &slot) {
        return slot.section == section && compareToKey(*slot.item, name) == 0;
    });
}

}  // namespace

std::vector<ItemIndex::Slot> ItemIndex::emptyTable(std::size_t entries) {
    std::size_t size = 16;
    while (size < entries + entries / 4) size *= 2;
    return std::vector<Slot>(size);
}

ItemIndex::ItemIndex(const IniStoreRec &store) : sections_(emptyTable(store.sections.size())) {
    // Lists are walked in their order, so the first of each name takes the slot.
    std::size_t itemCount = 0;
    std::vector<const Section *> indexed;
    for (const Section &section : store.sections) {
        Slot &slot = sectionSlot(sections_, NameKey(section.nameView(), section.prefix));
        if (slot.section != nullptr) continue;
        slot.section = &section;
        indexed.push_back(&section);
        itemCount += section.items.size();
    }
    items_ = emptyTable(itemCount);
    for (const Section *section : indexed) {
        for (const Item &item : section->items) {
            Slot &slot = itemSlot(items_, section, NameKey(item.nameView(), item.prefix));
            if (slot.section == nullptr) slot = {section, &item};
        }
    }
}

const Item *ItemIndex::find(const NameKey &section, const NameKey &item) const noexcept {
    const Slot &found = sectionSlot(sections_, section);
    if (found.section == nullptr || found.section->items.empty()) return nullptr;
    return itemSlot(items_, found.section, item).item;
}

}  // namespace zeb::ini
