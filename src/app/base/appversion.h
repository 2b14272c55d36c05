// The program's version: 2.7.0 for Tessivo, 2.4.0 for TessivoXE.
#pragma once

struct AppVersion {
    int major;
    int minor;
    int patch;
};

AppVersion appVersion();
