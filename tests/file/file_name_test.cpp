// SPDX-License-Identifier: MIT
// ZEB_Extract_Filename_only, ZEB_Get_FileExtension and ZEB_change_extension: backslash-separated
// paths, CP949 names, and inputs longer than a working text.
#include <ZebLib.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

constexpr std::size_t kPathText = 260;

std::string repeat(const std::string &piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

std::string extract(const std::string &path) {
    char out[kPathText] = "garbage";
    EXPECT_EQ(ZEB_Extract_Filename_only(path.c_str(), out), out);
    return out;
}

std::string extension(const std::string &name) {
    char out[kPathText] = "garbage";
    EXPECT_EQ(ZEB_Get_FileExtension(name.c_str(), out), out);
    return out;
}

// The name in a buffer of its own length or a path's, whichever is larger, as callers hold it.
std::string changed(const std::string &name, const char *ext) {
    std::string buffer = name;
    buffer.resize(std::max(name.size() + 1, kPathText), '\0');
    EXPECT_EQ(ZEB_change_extension(buffer.data(), ext), buffer.data());
    return buffer.c_str();
}

struct TextCase {
    std::string input, expected;
};

void expectEach(std::string (*apply)(const std::string &), std::initializer_list<TextCase> cases) {
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(apply(c.input), c.expected);
    }
}

TEST(ExtractFilenameOnly, TakesTheTextAfterTheLastBackslash) {
    expectEach(extract,
               {
                   {"C:\\data\\setup.ini", "setup.ini"},
                   {"setup.ini", "setup.ini"},
                   {"dir/sub/file.txt", "dir/sub/file.txt"},  // a forward slash is no separator
                   {"\\\\server\\share\\a.b", "a.b"},
                   {"C:\\data\\", ""},
                   {"\\", ""},
                   {"", ""},
                   {"C:\\자료\\설정 파일.ini", "설정 파일.ini"},
                   // Longer than a working text: cut to 259 bytes, and never inside a character.
                   {"C:\\" + std::string(300, 'x'), std::string(259, 'x')},
                   {"C:\\" + repeat("가", 200), repeat("가", 129)},
               });
}

TEST(GetFileExtension, TakesTheLastDotOfTheFileName) {
    expectEach(
        extension,
        {
            {"C:\\data\\setup.ini", ".ini"},
            {"archive.tar.gz", ".gz"},
            {"a.b.c", ".c"},
            {"name.", "."},
            {".profile", ""},  // a leading dot starts the name
            {".ini", ""},
            {"C:\\data\\.ini", ""},
            {"README", ""},
            {"", ""},
            {"C:\\dir.d\\file", ""},        // the dot is in a directory
            {"dir/sub.d/file", ".d/file"},  // a forward slash is an ordinary character
            {"C:\\data\\", ""},             // no file name at all
            {"\\\\\\", ""},
            {"C:\\자료.d\\설정.ini", ".ini"},
            {"C:\\자료\\설정", ""},
            {"a." + std::string(258, 'e'), "." + std::string(258, 'e')},  // 259 bytes: whole
            {"a." + std::string(259, 'e'), ""},  // longer than a working text: none, never cut
        });
}

// Both take a name and fill a buffer, which may be the name's own.
TEST(NameParts, WorkInPlaceAndOnMissingArguments) {
    struct Case {
        const char *function;
        char *(*part)(const char *, char *);
        const char *inPlace;
    };
    for (const Case &c : {Case{"ZEB_Extract_Filename_only", ZEB_Extract_Filename_only, "setup.ini"},
                          Case{"ZEB_Get_FileExtension", ZEB_Get_FileExtension, ".ini"}}) {
        SCOPED_TRACE(c.function);
        char buffer[kPathText] = "C:\\data\\setup.ini";
        EXPECT_STREQ(c.part(buffer, buffer), c.inPlace);
        char out[kPathText] = "garbage";
        EXPECT_STREQ(c.part(nullptr, out), "");
        EXPECT_EQ(c.part("a\\b.ini", nullptr), nullptr);
    }
}

TEST(ChangeExtension, ReplacesOrAppends) {
    struct Case {
        std::string name;
        const char *ext;
        std::string expected;
    };
    const std::string longName(300, 'n');
    const Case cases[] = {
        {"setup.ini", ".bak", "setup.bak"},
        {"C:\\data\\setup.ini", ".bak", "C:\\data\\setup.bak"},
        {"README", ".txt", "README.txt"},
        {"a.b.c", ".d", "a.b.d"},
        {"name.", ".x", "name.x"},
        {"setup.ini", "", "setup"},
        {".profile", ".bak", ".profile.bak"},
        {"C:\\dir.d\\file", ".txt", "C:\\dir.d\\file.txt"},
        {"C:\\자료\\설정.ini", ".백업", "C:\\자료\\설정.백업"},
        {"", ".txt", ""},
        // Nothing to give an extension to: left as it is.
        {"C:\\data\\", ".txt", "C:\\data\\"},
        {"\\\\", ".txt", "\\\\"},
        // The result must fit a path buffer (259 bytes) or the name's own length.
        {std::string(255, 'f'), ".bak", std::string(255, 'f') + ".bak"},
        {std::string(256, 'f'), ".bak", std::string(256, 'f')},
        {longName + ".ini", ".bak", longName + ".bak"},
        {longName + ".i", ".bak", longName + ".i"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name + " -> " + c.ext);
        EXPECT_EQ(changed(c.name, c.ext), c.expected);
    }
}

TEST(ChangeExtension, HandlesMissingArguments) {
    char buffer[kPathText] = "setup.ini";
    EXPECT_STREQ(ZEB_change_extension(buffer, nullptr), "setup.ini");
    EXPECT_EQ(ZEB_change_extension(nullptr, ".bak"), nullptr);
}

}  // namespace
