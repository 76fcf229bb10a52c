// SPDX-License-Identifier: MIT
// platform_plugins.h - whether the Qt platform the program chose is installed. Qt ends the
// process when it cannot load the platform it was told to use, so the layer asks first.
#ifndef RTE_TOOLKIT_PLATFORM_PLUGINS_H
#define RTE_TOOLKIT_PLATFORM_PLUGINS_H

namespace rte {

// True when `platforms` (Qt's form: "name[:options][;name...]") names at least one platform
// whose plugin Qt would find, or is null (Qt's default). Otherwise says on standard error which
// platform is missing and which are there, and answers false.
bool platformPluginAvailable(const char *platforms);

}  // namespace rte

#endif
