// SPDX-License-Identifier: MIT
// ZEB_INI_InnerFunc.cpp - the settings registry: a table of items, each binding a section and
// key of an INI file to a program variable (int, double or a 100-byte text buffer), optionally
// to the control that shows it, and to a group number.
//
// Group filter: group 0 selects every item, any other value exactly the items of that group.
// Items of group 50000 and above are load-only: Save never writes them. Every Load and Save
// makes a fresh INI store (sorting for Save, in file order for Load) and disposes of it before
// returning; nothing is kept between calls. Save writes only the selected items, so the file
// holds exactly them afterwards.
//
// A string buffer holds 100 bytes: loaded texts and defaults are cut to 99 bytes at a character
// boundary, and so are section and key names at registration. A full table or a failed table
// allocation ends the program after a message box, with exit status 0: registrations happen at
// start-up, and a program that cannot keep its settings must not run on with half of them.
//
// A section or key name that is empty once its surrounding white space is gone is no name: the
// store trims names, and no line of a file gives an empty one back. Registration stores such a
// name as empty. Nor is a name that a file cannot hold as itself (a line end in it, "=" in a
// key, a key beginning with ";" or "[", a key of a long value's piece form: IniLines.h). Save
// and Load both pass over an item without a usable section and key, so Save never writes a
// value that Load cannot read back, nor a line the caller did not mean.
#include "ZEB_INI_InnerFunc.h"

#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

#include <rte.h>

#include "IniItemIndex.h"
#include "IniLines.h"
#include "IniNames.h"
#include "IniStore.h"
#include "IniStoreRec.h"
#include "ShowInControl.h"
#include "common/cp949.h"

namespace {

constexpr int kLoadOnlyGroup = 50000;
constexpr std::size_t kTextSize = 100;  // string buffers, section and key fields

bool selected(const ZEB_INI_Item_s &item, int group) noexcept {
    return group == 0 || item.group == group;
}

[[noreturn]] void endProgram(const char *title, const char *message) {
    MessagePopup(title, message);
    std::exit(0);
}

void copyText(char *target, const char *text) noexcept {
    zeb::cp949::copyBounded(target, kTextSize, text == nullptr ? "" : text);
}

// A section or key name as passed, cut to the field, or empty when nothing but blanks is left.
// The cut comes first: 99 blanks and a letter are blanks only once cut.
void copyName(char *target, const char *name) noexcept {
    copyText(target, name);
    if (zeb::ini::trim(target).empty()) target[0] = '\0';
}

// True, with both names trimmed, when the item has a section and a key that a file can hold:
// Save and Load pass over any other item. The fields are checked at each use, not at
// registration, since the caller owns the record and may refill them.
bool usableNames(const ZEB_INI_Item_s &item, std::string_view &section,
                 std::string_view &key) noexcept {
    using zeb::ini::NameFault;
    using zeb::ini::NameUse;
    if (zeb::ini::nameFault(item.section, NameUse::Section) != NameFault::None ||
        zeb::ini::nameFault(item.key, NameUse::Item) != NameFault::None)
        return false;
    section = zeb::ini::trim(item.section);
    key = zeb::ini::trim(item.key);
    return true;
}

// Fills the next entry and returns it; ends the program when the table is full.
ZEB_INI_Item_s &addItem(ZEB_INI_s *p_obj, const char *section, int group, void *p_data,
                        const char *key, int type, int panel, int control) {
    if (p_obj->numItem >= p_obj->numMax || p_obj->p_item == nullptr)
        endProgram("INI Error", "Exceed maximum ini space!");
    ZEB_INI_Item_s &item = p_obj->p_item[p_obj->numItem];
    item.p_data = p_data;
    copyName(item.section, section);
    copyName(item.key, key);
    item.type = type;
    item.panel = panel;
    item.control = control;
    item.group = group;
    ++p_obj->numItem;
    return item;
}

// Puts one item's current value into the store under its names, checked and trimmed.
void putItem(IniStoreRec &store, const ZEB_INI_Item_s &item, std::string_view section,
             std::string_view key) {
    switch (item.type) {
        case ZEB_INI_TYPE_INT:
            zeb::ini::putInt(store, section, key, *static_cast<const int *>(item.p_data));
            break;
        case ZEB_INI_TYPE_DOUBLE:
            zeb::ini::putDouble(store, section, key, *static_cast<const double *>(item.p_data));
            break;
        case ZEB_INI_TYPE_STRING:
            zeb::ini::putString(store, section, key, static_cast<const char *>(item.p_data));
            break;
        default:
            break;
    }
}

// Sets one item's variable from the value found for it; a malformed value leaves it as it is
// (a double takes what the conversion made of a malformed number), and so does running out of
// memory while decoding a string.
void getItem(IniStoreRec &store, const ZEB_INI_Item_s &item, const zeb::ini::Item &found) {
    switch (item.type) {
        case ZEB_INI_TYPE_INT:
            zeb::ini::intOf(found, *static_cast<int *>(item.p_data));
            break;
        case ZEB_INI_TYPE_DOUBLE:
            zeb::ini::doubleOf(found, *static_cast<double *>(item.p_data));
            break;
        case ZEB_INI_TYPE_STRING:
            try {
                // Up to the first NUL the decoding holds, as a C string is copied.
                copyText(static_cast<char *>(item.p_data),
                         zeb::ini::decodedValue(store, found).c_str());
            } catch (const std::bad_alloc &) {
            } catch (const std::length_error &) {
            }
            break;
        default:
            break;
    }
}

// Sets the variables of the selected items that have a section and a key from the store, in
// table order (of two items bound to one variable the later wins). Throws std::bad_alloc
// before any variable is set.
void getItems(IniStoreRec &store, const ZEB_INI_s &obj, int group) {
    if (store.sections.empty()) return;  // a file without sections sets nothing
    const zeb::ini::ItemIndex index(store);
    for (int i = 0; i < obj.numItem; ++i) {
        const ZEB_INI_Item_s &item = obj.p_item[i];
        std::string_view section;
        std::string_view key;
        if (!selected(item, group) || !usableNames(item, section, key)) continue;
        const zeb::ini::Item *found =
            index.find(zeb::ini::NameKey(section), zeb::ini::NameKey(key));
        if (found != nullptr) getItem(store, item, *found);
    }
}

}  // namespace

extern "C" {

// Makes an empty table for `num` items, releasing an earlier one. Always 1.
int ZEB_INI_InnerFunc_Init(ZEB_INI_s *p_obj, int num) {
    ZEB_INI_InnerFunc_Finish(p_obj);
    // With no capacity there is no table at all: Finish, which frees only a table of positive
    // capacity, would otherwise lose it.
    if (num > 0) {
        void *table = std::calloc(static_cast<std::size_t>(num) + 1, sizeof(ZEB_INI_Item_s));
        if (table == nullptr)
            endProgram("에러", "메모리가 할당되지 않습니다.\n프로그램을 종료합니다.");
        p_obj->p_item = static_cast<ZEB_INI_Item_s *>(table);
    } else {
        p_obj->p_item = nullptr;
        num = 0;
    }
    p_obj->numMax = num;
    p_obj->numItem = 0;
    return 1;
}

// Releases the table; does nothing while there is none (capacity 0). Always 1.
int ZEB_INI_InnerFunc_Finish(ZEB_INI_s *p_obj) {
    if (p_obj->numMax <= 0) return 1;
    std::free(p_obj->p_item);
    p_obj->p_item = nullptr;
    p_obj->numItem = 0;
    p_obj->numMax = 0;
    return 1;
}

// Forgets every item; the table and its capacity stay.
void ZEB_INI_InnerFunc_Reset(ZEB_INI_s *p_obj) {
    p_obj->numItem = 0;
}

// Shows each selected item's value in its control, converted to the type of the control's value
// (items without a control are skipped). Returns the number of registered items.
int ZEB_INI_InnerFunc_ApplyCtrl(ZEB_INI_s *p_obj, int group) {
    for (int i = 0; i < p_obj->numItem; ++i) {
        const ZEB_INI_Item_s &item = p_obj->p_item[i];
        if (!selected(item, group) || item.panel <= 0 || item.control <= 0) continue;
        zeb::ini::showInControl(item);
    }
    return p_obj->numItem;
}

// Replaces the file at `path` by the selected items below group 50000 that have a section and
// a key (not blank). 1 when the file was written; 0 when it was not (the old file is then left
// whole), with errno holding the cause, so that a program can tell its user why.
int ZEB_INI_InnerFunc_Save(ZEB_INI_s *p_obj, const char *path, int group) {
    p_obj->hIni = Ini_New(1);
    if (p_obj->hIni == nullptr) return 0;
    for (int i = 0; i < p_obj->numItem; ++i) {
        const ZEB_INI_Item_s &item = p_obj->p_item[i];
        std::string_view section;
        std::string_view key;
        if (item.group >= kLoadOnlyGroup || !selected(item, group) ||
            !usableNames(item, section, key))
            continue;
        putItem(*p_obj->hIni, item, section, key);
    }
    const int written = Ini_WriteToFile(p_obj->hIni, path);
    const int cause = errno;  // disposing of the store must not hide why the write failed
    Ini_Dispose(p_obj->hIni);
    p_obj->hIni = nullptr;
    if (written == 0) return 1;
    errno = cause;
    return 0;
}

// Sets the variables of the selected items that have a section and a key from the file at
// `path`. 1 when it was read; 0 when it could not be (missing, unreadable, out of memory), every
// variable then as it was.
int ZEB_INI_InnerFunc_Load(ZEB_INI_s *p_obj, const char *path, int group) {
    // The file's order is kept: nothing is written from this store, and the first section and
    // item of each name, which the lookups take, are the same in either order.
    p_obj->hIni = Ini_New(0);
    if (p_obj->hIni == nullptr) return 0;
    bool read = Ini_ReadFromFile(p_obj->hIni, path) == 0;
    if (read) {
        try {
            getItems(*p_obj->hIni, *p_obj, group);
        } catch (const std::bad_alloc &) {
            read = false;  // no room to look the names up: no variable was set yet
        }
    }
    Ini_Dispose(p_obj->hIni);
    p_obj->hIni = nullptr;
    return read ? 1 : 0;
}

void ZEB_INI_InnerFunc_AddItemString(ZEB_INI_s *p_obj, const char *section, int group, char *p_data,
                                     const char *key, const char *def, int panel, int control) {
    addItem(p_obj, section, group, p_data, key, ZEB_INI_TYPE_STRING, panel, control);
    copyText(p_data, def);
}

void ZEB_INI_InnerFunc_AddItemInt(ZEB_INI_s *p_obj, const char *section, int group, int *p_data,
                                  const char *key, int def, int panel, int control) {
    addItem(p_obj, section, group, p_data, key, ZEB_INI_TYPE_INT, panel, control);
    *p_data = def;
}

void ZEB_INI_InnerFunc_AddItemDouble(ZEB_INI_s *p_obj, const char *section, int group,
                                     double *p_data, const char *key, double def, int panel,
                                     int control) {
    addItem(p_obj, section, group, p_data, key, ZEB_INI_TYPE_DOUBLE, panel, control);
    *p_data = def;
}

}  // extern "C"
