// SPDX-License-Identifier: MIT
// ZEB_File_MoveBak.cpp - move a file aside to its backup name (the whole name with ".bak"
// appended), asking the user before an existing backup is replaced.
//
// Results: 1 moved, 0 not moved, 2 no such file. After a 1 the file exists only under its
// backup name. If the rename fails after the old backup was deleted, the old backup is gone and
// the file keeps its name.
#include <ZebLib.h>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <rte.h>

#include "backslash_path.h"
#include "common/cp949.h"

namespace {

constexpr std::string_view kBackupSuffix = ".bak";
// The backup path must fit a working text with the suffix.
constexpr std::size_t kLongestPath = zeb::file::kPathTextSize - 1 - kBackupSuffix.size();
constexpr char kQuestionTitle[] = "질문";
constexpr char kQuestionFormat[] = "%s 라는 파일이 존재합니다. 덮어쓸까요?";

// Asks whether the existing backup may be replaced; true only for a yes.
bool userAllowsOverwrite(const char *backupPath) {
    // The name is cut (at a character boundary) so that the question fits its working text.
    constexpr std::size_t fixedLength = sizeof kQuestionFormat - 1 - 2;  // without "%s"
    char name[zeb::file::kPathTextSize - fixedLength];
    char extracted[zeb::file::kPathTextSize];
    zeb::cp949::copyBounded(name, sizeof name, ZEB_Extract_Filename_only(backupPath, extracted));
    char question[zeb::file::kPathTextSize];
    std::snprintf(question, sizeof question, kQuestionFormat, name);
    return ConfirmPopup(kQuestionTitle, question) == 1;
}

}  // namespace

extern "C" int ZEB_File_MoveBak(const char *filepath, int flag_overwrite) {
    if (filepath != nullptr && std::strlen(filepath) > kLongestPath) return 0;
    if (ZEB_File_isExist(filepath) != 1) return 2;

    char backup[zeb::file::kPathTextSize];
    std::snprintf(backup, sizeof backup, "%s%s", filepath, kBackupSuffix.data());

    if (ZEB_isFile(backup) == 1) {
        if (flag_overwrite == 0 && !userAllowsOverwrite(backup)) return 0;
        if (RTE_DeleteFile(backup) != 0) return 0;
    }
    // The rename never replaces an entry of the backup's name (for example one that appeared
    // since the check, or a directory): the move then fails and nothing is lost.
    return RenameFile(filepath, backup) == 0 ? 1 : 0;
}
