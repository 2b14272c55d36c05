// The program's version, defined once for Tessivo and TessivoXE. Only sources built once per
// program (the application object, its language and title part and the program entry) include
// this header: the value depends on TESSIVO_EDITION_XE. Everything else asks the application object.
#pragma once

struct AppVersion {
    int major;
    int minor;
    int patch;
};

#ifdef TESSIVO_EDITION_XE
constexpr AppVersion kAppVersion = {2, 4, 0};
#else
constexpr AppVersion kAppVersion = {2, 7, 0};
#endif
