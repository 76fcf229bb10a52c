// SPDX-License-Identifier: MIT
// IniItemIndex.h - many lookups in one store at the cost of a probe or two each: the first
// section of each name in the store's list order and, in it, the first item of each name (what
// findSection and findItem find, in a sorting store as in one that keeps arrival order) go
// into hash tables by name, built in one pass over the store. The registry's Load looks up
// every registered setting this way instead of making two searches for each.
#ifndef ZEB_INI_INIITEMINDEX_H
#define ZEB_INI_INIITEMINDEX_H

#include <cstdint>
#include <vector>

#include "IniStoreRec.h"

namespace zeb::ini {

class ItemIndex {
public:
    // Indexes the store, which must not change while the index is in use. Throws
    // std::bad_alloc.
    explicit ItemIndex(const IniStoreRec &store);

    // The item of that name in the section of that name (both trimmed), or null.
    const Item *find(const NameKey &section, const NameKey &item) const noexcept;

private:
    // Open addressing, at most four fifths full, so that a search probes a few neighbouring
    // slots at most and the tables stay small; a slot without a section is free.
    struct Slot {
        const Section *section = nullptr;
        const Item *item = nullptr;  // null in the table of sections
    };
    static std::vector<Slot> emptyTable(std::size_t entries);

    std::vector<Slot> sections_;
    std::vector<Slot> items_;
};

}  // namespace zeb::ini

#endif
