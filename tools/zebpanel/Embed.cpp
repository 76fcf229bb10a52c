// SPDX-License-Identifier: MIT
// Embed.cpp - zebpanel embed: a C source that carries files (panel files, pictures) inside the
// program. Each is a byte array registered with the engine under its file name before main runs
// (a constructor function), so LoadPanel and the canvas pictures find it there. The source is C
// and C++ alike.
#include <filesystem>

#include "Commands.h"
#include "Files.h"
#include "Generated.h"

namespace zebpanel {
namespace {

// The bytes as a C initializer, 16 to a line.
void appendBytes(std::string &out, const std::string &bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += (i % 16 == 0) ? "\n   " : "";
        out += " 0x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
        out += ',';
    }
    out += "\n    0x00};\n";
}

}  // namespace

int embed(std::span<char *const> args) {
    const auto parsed = outputArgs("embed", args);
    if (!parsed) return kFailed;
    std::string text = generatedNote(parsed->inputs) + "#include <rte.h>\n";
    std::string registrations;
    for (std::size_t i = 0; i < parsed->inputs.size(); ++i) {
        const std::string &path = parsed->inputs[i];
        const auto bytes = readWhole(path);
        if (!bytes) return kFailed;
        const std::string array = "zebpanel_file_" + std::to_string(i);
        const std::string name = std::filesystem::path(path).filename().string();
        text += "\nstatic const unsigned char " + array + "[] = {";
        appendBytes(text, *bytes);
        registrations += "    RTE_RegisterEmbeddedFile(" + cString(name) + ", " + array + ", " +
                         std::to_string(bytes->size()) + ");\n";
    }
    text += "\n__attribute__((constructor)) static void zebpanel_register_files(void) {\n" +
            registrations + "}\n";
    return writeWhole(parsed->output, text) ? kDone : kFailed;
}

}  // namespace zebpanel
