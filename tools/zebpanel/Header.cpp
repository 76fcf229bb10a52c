// SPDX-License-Identifier: MIT
// Header.cpp - zebpanel header: the C header of a program's panel, control and menu constants,
// made from the "constant" names of its panel files, with the prototypes of the callbacks they
// name (with C linkage, which is how the engine finds them).
//
// A panel's constant is its name; a control's is the panel's name, "_", its own; a menu bar's is
// its name, and each menu and item adds "_" and its own to its parent's. Whatever has no constant
// (or sits under a menu or panel without one) gets no line.
#include <filesystem>
#include <map>
#include <sstream>

#include "Commands.h"
#include "Files.h"
#include "Generated.h"
#include "PanelFiles.h"

namespace zebpanel {
namespace {

// HeaderText builds the header body in text_. It remembers each constant it has written and
// records any conflict in failed_. header() calls section, define and menuItems for each file,
// then calls callbacks once over all files. It reads text() only if failed() is false.
class HeaderText {
public:
    void section(const std::string &title) { text_ << "\n/* " << title << " */\n"; }

    // The first value of a name is kept. Any second define of that name is a fault, even with the
    // same value. For example, panel MAIN with control OK, plus a panel named MAIN_OK, both make
    // MAIN_OK; the second one is reported with both numbers and gets no line.
    void define(const std::string &name, int value) {
        const auto [it, fresh] = values_.emplace(name, value);
        if (!fresh) {
            complain("header: the constant " + name + " is made twice (" +
                     std::to_string(it->second) + " and " + std::to_string(value) + ")");
            failed_ = true;
            return;
        }
        text_ << "#define " << name << ' ' << value << '\n';
    }

    // The walk is depth first, and each name extends its parent's name. For example, bar BAR, menu
    // FILE and item OPEN give BAR_FILE_OPEN. A separator, or an item without a constant, skips
    // that item and everything under it.
    void menuItems(const std::vector<rte::ui::MenuItemDef> &items, const std::string &parent) {
        for (const rte::ui::MenuItemDef &item : items) {
            if (item.separator || item.constant.isEmpty()) continue;
            const std::string name = parent + '_' + ascii(item.constant);
            define(name, item.id);
            menuItems(item.items, name);
        }
    }

    // Names are deduplicated while keeping the order of first appearance. A name repeated with the
    // same kind gets one prototype and no complaint. A name repeated with a different kind cannot
    // have one prototype, so it is a fault.
    void callbacks(const std::vector<Callback> &all) {
        std::map<std::string, CallbackKind> seen;
        std::ostringstream lines;
        for (const Callback &c : all) {
            const auto [it, fresh] = seen.emplace(c.name, c.kind);
            if (!fresh) {
                if (it->second != c.kind) {
                    complain("header: " + c.name +
                             " is named as callbacks of two different forms (panel, control or "
                             "menu)");
                    failed_ = true;
                }
                continue;
            }
            lines << prototype(c) << '\n';
        }
        // With no callbacks at all, the header gets no callback block and no ZEBPANEL_CALLBACK
        // macro.
        if (seen.empty()) return;
        // ZEBPANEL_CALLBACK is defined only if it is not already defined, so an including file can
        // define its own beforehand.
        text_ << "\n/* The callbacks the panel files name. The engine finds them by name, so they "
                 "have C\n   linkage and stay visible in a program built with hidden symbols. */\n"
                 "#ifndef ZEBPANEL_CALLBACK\n#if defined(__GNUC__)\n"
                 "#define ZEBPANEL_CALLBACK __attribute__((visibility(\"default\")))\n"
                 "#else\n#define ZEBPANEL_CALLBACK\n#endif\n#endif\n"
                 "#ifdef __cplusplus\nextern \"C\" {\n#endif\n"
              << lines.str() << "#ifdef __cplusplus\n}\n#endif\n";
    }

    std::string text() const { return text_.str(); }
    bool failed() const { return failed_; }

private:
    // Menu breaks out of the switch to the return after it, as would any value outside the three
    // cases.
    static std::string prototype(const Callback &c) {
        switch (c.kind) {
            case CallbackKind::Panel:
                return "ZEBPANEL_CALLBACK int " + c.name +
                       "(int panel, int event, void *callbackData, int eventData1, "
                       "int eventData2);";
            case CallbackKind::Control:
                return "ZEBPANEL_CALLBACK int " + c.name +
                       "(int panel, int control, int event, void *callbackData, int eventData1, "
                       "int eventData2);";
            case CallbackKind::Menu:
                break;
        }
        return "ZEBPANEL_CALLBACK void " + c.name +
               "(int menuBar, int menuItem, void *callbackData, int panel);";
    }

    std::ostringstream text_;
    // Maps each defined constant to its first value, for the duplicate check and its message.
    std::map<std::string, int> values_;
    bool failed_ = false;
};

}  // namespace

// Each file is read and checked in turn. The first file that is unreadable or has faults ends the
// command before anything is written. Constants go into sections in file order. Callbacks are
// gathered from every file first, so that duplicates are found across files.
int header(std::span<char *const> args) {
    const auto parsed = outputArgs("header", args);
    if (!parsed) return kFailed;
    HeaderText out;
    std::vector<Callback> callbacks;
    for (const std::string &path : parsed->inputs) {
        bool unreadable = false;
        const auto file = readPanelFileAt(path, &unreadable);
        if (!file) return unreadable ? kFailed : kFaults;
        const std::string name = std::filesystem::path(path).filename().string();
        for (const rte::ui::PanelDef &panel : file->panels) {
            // A panel without a constant also drops all of its controls, because their names are
            // built from the panel's name.
            if (panel.constant.isEmpty()) continue;
            const std::string panelName = ascii(panel.constant);
            out.section(name + ": panel " + panelName);
            out.define(panelName, panel.id);
            for (const rte::ui::ControlDef &control : panel.controls)
                if (!control.constant.isEmpty())
                    out.define(panelName + '_' + ascii(control.constant), control.id);
        }
        for (const rte::ui::MenuBarDef &bar : file->menuBars) {
            if (bar.constant.isEmpty()) continue;
            out.section(name + ": menu bar");
            out.define(ascii(bar.constant), bar.id);
            out.menuItems(bar.menus, ascii(bar.constant));
        }
        const auto more = callbacksOf(*file);
        callbacks.insert(callbacks.end(), more.begin(), more.end());
    }
    out.callbacks(callbacks);
    // A conflict in any file returns before the header is written, so the output keeps its
    // previous contents.
    if (out.failed()) return kFaults;
    const std::string guard = includeGuard(parsed->output, parsed->inputs.front(), "_H");
    const std::string text = generatedNote(parsed->inputs) + "#ifndef " + guard + "\n#define " +
                             guard + "\n" + out.text() + "\n#endif\n";
    return writeWhole(parsed->output, text) ? kDone : kFailed;
}

}  // namespace zebpanel
