// SPDX-License-Identifier: MIT
// zebini - reads and changes ZEBVORNIX's settings files from a shell or a script.
//
//   zebini get FILE SECTION KEY
//   zebini set [--string|--number] [--drop-unreadable] FILE SECTION KEY VALUE
//   zebini unset [--drop-unreadable] FILE SECTION [KEY]
//   zebini list FILE [SECTION]
//   zebini check FILE
//
// Arguments and output are in the terminal's encoding, the files in CP949 with CR LF, written
// by the program's own store code and its crash-safe save. Options are words beginning with
// "--" up to a "--"; any other word, "-5" included, is an operand, so that negative numbers
// need no quoting. Exit statuses: SettingsFile.h.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "SettingsFile.h"
#include "TerminalText.h"

namespace {

using namespace zebini;

// Printed alone on standard error when no command is given, and ahead of kHelp on standard output
// for --help.
constexpr const char *kUsage =
    "Usage: zebini get FILE SECTION KEY\n"
    "       zebini set [--string|--number] [--drop-unreadable] FILE SECTION KEY VALUE\n"
    "       zebini unset [--drop-unreadable] FILE SECTION [KEY]\n"
    "       zebini list FILE [SECTION]\n"
    "       zebini check FILE\n";

constexpr const char *kHelp =
    "Reads and changes the settings files of ZEBVORNIX (CP949 text with CR LF line ends),\n"
    "speaking the terminal's encoding on the command line.\n"
    "\n"
    "Commands:\n"
    "  get     print the value of KEY in SECTION\n"
    "  set     give KEY in SECTION the value VALUE; creates the file when it is missing\n"
    "  unset   remove KEY from SECTION, or the whole SECTION\n"
    "  list    print the section names, or the keys of SECTION, one a line\n"
    "  check   name the first line of FILE that the program cannot read\n"
    "\n"
    "Options:\n"
    "  --string   (set) store VALUE as a text\n"
    "  --number   (set) store VALUE as a number; refused when it is none\n"
    "  --drop-unreadable\n"
    "             (set, unset) write FILE even when it holds lines that the program cannot\n"
    "             read (those check names); they are left out. Without it such a file is\n"
    "             not written, and the first such line is shown.\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --         end of options: the words after it are operands\n"
    "\n"
    "Without --string or --number, set keeps the kind the key has; a new key becomes a\n"
    "number when VALUE is one. Files are written whole through a temporary file, as\n"
    "ZEBVORNIX writes them: sorted, with its escapes, and through symbolic links.\n"
    "\n"
    "set and unset wait for each other: changes run one at a time, none is lost. They do\n"
    "not wait for a running ZEBVORNIX, which writes all its settings when its options are\n"
    "applied and when it ends: change a running program's settings in its options.\n"
    "\n"
    "Exit status: 0 done, 1 not found (get, list), 2 usage or bad input (check: a line\n"
    "that cannot be read; set, unset: a file with such lines), 3 the file cannot be read\n"
    "or written, 4 another zebini kept the file's folder busy for 10 seconds.\n";

// Every usage mistake goes through here, so each one ends with the same hint and exit status 2
// (kBadInput).
int usageError(const std::string &message) {
    std::fprintf(stderr, "zebini: %s\nTry 'zebini --help' for more.\n", message.c_str());
    return kBadInput;
}

// parse fills this and run reads it; operands[0] is the command word and the rest are that
// command's operands in order.
struct Arguments {
    std::vector<std::string> operands;
    ValueKind kind = ValueKind::Auto;
    UnreadableLines unreadable = UnreadableLines::Refuse;
    bool help = false;
    bool version = false;
};

// Reads the words; a usage error's message, or empty.
std::string parse(int argc, char **argv, Arguments &args) {
    // Options stay open until the first "--". After it, every word is an operand, so `zebini get
    // -- f s --help` looks up a key named "--help".
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (options && word == "--") {
            options = false;
        } else if (options && (word == "--help" || (i == 1 && word == "-h"))) {
            args.help = true;
        } else if (options && word == "--version") {
            args.version = true;
        } else if (options && (word == "--string" || word == "--number")) {
            const ValueKind kind = word == "--string" ? ValueKind::String : ValueKind::Number;
            // Giving the same kind twice is accepted. Mixing the two is refused, whichever comes
            // first.
            if (args.kind != ValueKind::Auto && args.kind != kind)
                return "--string and --number exclude each other";
            args.kind = kind;
        } else if (options && word == "--drop-unreadable") {
            args.unreadable = UnreadableLines::Drop;
        } else if (options && word.starts_with("--")) {
            return "unknown option '" + std::string(word) + "'";
        } else {
            args.operands.emplace_back(word);
        }
    }
    // An empty message means the words parsed. main tells success from failure by this alone.
    return {};
}

int run(const Arguments &args) {
    // Without even a command word, the usage text goes to standard error.
    if (args.operands.empty()) {
        std::fputs(kUsage, stderr);
        return kBadInput;
    }
    const std::string &command = args.operands[0];
    // The operands after the command word. For `get f s k` the vector holds 4 words, so count is
    // 3.
    const std::size_t count = args.operands.size() - 1;
    const auto operand = [&](std::size_t n) -> const std::string & { return args.operands[n]; };
    // Gives null when the operand was left out. runUnset then removes the whole section, and
    // runList lists the section names.
    const auto optional = [&](std::size_t n) -> const std::string * {
        return n < args.operands.size() ? &args.operands[n] : nullptr;
    };
    // The option checks run before the converters are opened, so misplaced options get a usage
    // error even where conversion is not ready. They also run before the command is known: `zebini
    // foo --string` reports the option, not the unknown command.
    if (args.kind != ValueKind::Auto && command != "set")
        return usageError("--string and --number belong to set");
    if (args.unreadable == UnreadableLines::Drop && command != "set" && command != "unset")
        return usageError("--drop-unreadable belongs to set and unset");

    // Built only after main has called setlocale, because its constructor reads the locale's
    // character set.
    TerminalText terminal;
    if (!terminal.ready())
        return fail(kBadInput, "cannot convert between " + terminal.codeset() + " and CP949");

    if (command == "get") {
        if (count != 3) return usageError("get takes FILE SECTION KEY");
        return runGet(terminal, operand(1), operand(2), operand(3));
    }
    if (command == "set") {
        if (count != 4) return usageError("set takes FILE SECTION KEY VALUE");
        return runSet(terminal, operand(1), operand(2), operand(3), operand(4), args.kind,
                      args.unreadable);
    }
    if (command == "unset") {
        if (count != 2 && count != 3) return usageError("unset takes FILE SECTION [KEY]");
        return runUnset(terminal, operand(1), operand(2), optional(3), args.unreadable);
    }
    if (command == "list") {
        if (count != 1 && count != 2) return usageError("list takes FILE [SECTION]");
        return runList(terminal, operand(1), optional(2));
    }
    if (command == "check") {
        if (count != 1) return usageError("check takes FILE");
        return runCheck(terminal, operand(1));
    }
    // Reached only after TerminalText is ready, so an unknown command on a system without CP949
    // reports the conversion failure instead.
    return usageError("unknown command '" + command + "'");
}

}  // namespace

int main(int argc, char **argv) {
    // Must come first: without it the C locale stays in effect and TerminalText falls back to
    // UTF-8.
    std::setlocale(LC_ALL, "");
    Arguments args;
    // A parse error returns before help or version is looked at, so `zebini --help --bogus` is a
    // usage error.
    if (const std::string error = parse(argc, argv, args); !error.empty()) return usageError(error);
    int status = kDone;
    // Help wins over version, and both win over any command: `zebini get --help` prints help and
    // runs nothing.
    if (args.help) {
        std::fputs(kUsage, stdout);
        std::fputs("\n", stdout);
        std::fputs(kHelp, stdout);
    } else if (args.version) {
        std::printf("zebini (ZEBVORNIX) %s\n", ZEB_PROJECT_VERSION);
    } else {
        status = run(args);
    }
    // Output that did not reach its reader is a failure too (a full disk behind a redirection).
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "zebini: cannot write to standard output: %s\n", std::strerror(errno));
        // Keeps the command's own failure status. Only a run that otherwise succeeded becomes
        // kFileError (3) here.
        return status == kDone ? kFileError : status;
    }
    return status;
}
