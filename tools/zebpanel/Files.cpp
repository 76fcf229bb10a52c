// SPDX-License-Identifier: MIT
// Files.cpp - reading inputs and writing outputs for every subcommand.
#include "Files.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace zebpanel {

// Every message goes to standard error with the same prefix, so a build log shows which tool
// spoke. Results stay on standard output or in the output file.
void complain(std::string_view what) {
    std::cerr << "zebpanel: " << what << '\n';
}

// A folder is turned away before the open so that it gets its own message. If is_directory fails
// (for example on a missing path), it returns false, and the open below then reports the errno
// reason.
std::optional<std::string> readWhole(const std::string &path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        complain(path + ": is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        complain(path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file inserts nothing, which sets failbit only on `bytes` and never badbit on `in`.
    // So an empty file yields an empty string, not a failure.
    if (in.bad()) {
        complain(path + ": cannot be read");
        return std::nullopt;
    }
    return std::move(bytes).str();
}

// Arguments are read left to right, and a later -o or --output replaces an earlier one. For
// example, {"-o", "x.h", "a.panel", "b.panel"} gives output "x.h" and inputs a.panel and b.panel.
// A lone "-" is too short to be an option, so it counts as an input.
std::optional<OutputArgs> outputArgs(std::string_view command, std::span<char *const> args) {
    OutputArgs out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "-o" || arg == "--output") {
            if (i + 1 == args.size()) {
                complain(std::string(command) + ": " + std::string(arg) + " needs a file name");
                return std::nullopt;
            }
            out.output = args[++i];
        } else if (arg.starts_with("--output=")) {
            // 9 is the length of "--output=". Written as "--output=" with nothing after it, this
            // sets an empty output path.
            out.output = arg.substr(9);
        } else if (arg.size() > 1 && arg.front() == '-') {
            complain(std::string(command) + ": unknown option " + std::string(arg));
            return std::nullopt;
        } else {
            out.inputs.emplace_back(arg);
        }
    }
    if (out.inputs.empty()) {
        complain(std::string(command) + ": no input file (see zebpanel --help)");
        return std::nullopt;
    }
    return out;
}

bool writeWhole(const std::string &path, std::string_view text) {
    if (path == "-") {
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
        std::cout.flush();
        if (!std::cout) complain("standard output: cannot be written");
        return static_cast<bool>(std::cout);
    }
    // An output that already says this is left alone, so a build that reruns the step does not
    // rebuild everything that includes it.
    if (const auto old = [&]() -> std::optional<std::string> {
            std::ifstream in(path, std::ios::binary);
            if (!in) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        old && *old == text)
        return true;
    // The temporary file sits beside the target, so the rename stays within one filesystem. For
    // example, "out/a.h" uses "out/.a.h.XXXXXX", and a bare "a.h" uses ".a.h.XXXXXX" in the
    // current folder.
    const std::filesystem::path target(path);
    std::string temp =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    if (target.parent_path().empty()) temp = "." + target.filename().string() + ".XXXXXX";
    // mkstemp replaces the XXXXXX in `temp` in place, so `temp` then holds the real name that the
    // rename and the cleanup use.
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        complain(path + ": " + std::strerror(errno));
        return false;
    }
    std::size_t done = 0;
    // write may store fewer bytes than asked or be interrupted, so the loop resumes from `done`.
    // It retries on EINTR and stops on any other error or a zero return.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Readable as any generated source is (mkstemp makes it private to the user).
    int error = done == text.size() ? 0 : (errno ? errno : EIO);
    // Each step runs only if all before it succeeded, and the first error is the one reported. The
    // rename comes last, so the target is replaced only by a complete file.
    if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    const bool ok = error == 0;
    if (!ok) {
        complain(path + ": " + std::strerror(error));
        // On failure the temporary file is deleted. The target keeps its old contents, or stays
        // absent.
        std::remove(temp.c_str());
    }
    return ok;
}

}  // namespace zebpanel
