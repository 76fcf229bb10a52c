// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA35_INI_Save.cpp - saves every setting to the user file, and tells the user when
// that fails, so that no change is lost without a word. Apply, OK and the shutdown save here.
#include "ZEBVORNIX.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <rte.h>

#include "ZEBVORNIX_u_SettingsPlace.h"

namespace {

// The system's own text for an errno value, in English whatever the locale: the message box
// shows CP949, and a translated text would come in the locale's encoding.
std::string reasonText(int error) {
    if (error == 0) return "unknown error";
    const char *text = strerrordesc_np(error);
    return text ? text : "error " + std::to_string(error);
}

// One modal box per failed save; without a display the engine writes it to standard error.
void tellNotSaved(const char *label, const std::string &path, const std::string &reason) {
    std::string message = TXT_NOT_SAVED;
    if (label != nullptr)
        message += std::string(label) + ": " + zebvornix::pathForMessage(path) + "\n";
    message += TXT_REASON + reason;
    MessagePopup(TXT_TITLE_ERROR, message.c_str());
}

}  // namespace

// 1 when the file was written; 0 when it was not, after the user has been told which file or
// folder and why. The program goes on either way: the settings stay in force for this run.
int Proc_INI_Save(void) {
    ZEB_INI_s *ini = &glovar.ini;
    const zebvornix::SettingsPlace &place = zebvornix::currentSettingsPlace();
    if (ini->IniPathUser[0] == '\0') {
        if (place.missing == zebvornix::NoUserFile::PathTooLong)
            tellNotSaved(TXT_FOLDER, place.folder, reasonText(ENAMETOOLONG));
        else
            tellNotSaved(nullptr, "", TXT_NO_SETTINGS_FOLDER);
        return 0;
    }
    std::string failedFolder;
    if (const int error = zebvornix::prepareSettingsFolder(place, &failedFolder); error != 0) {
        tellNotSaved(TXT_FOLDER, failedFolder, reasonText(error));
        return 0;
    }
    // A user file that gave no setting is kept under another name first; one that cannot be
    // kept is not written over (the user has been told).
    if (!Proc_INI_KeepDamagedUserFile(ini->IniPathUser)) return 0;
    // The registry leaves the cause of a failed write in errno.
    errno = 0;
    if (ini->Save(ini, ini->IniPathUser, INI_GROUP_ALL) == 1) return 1;
    const int error = errno;
    tellNotSaved(TXT_FILE, ini->IniPathUser, reasonText(error));
    return 0;
}
