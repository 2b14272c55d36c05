// The program's version: 2.7.0 for Tessivo, 2.4.0 for TessivoXE.
#pragma once

struct AppVersion {
    int major;
    int minor;
    int patch;
};

AppVersion appVersion();

// The executable's own version resource, as the platform hands it to the framework (the file
// version: four numbers with points between them): its first three numbers into version. False,
// version unchanged, when there is none. Start-up does not call it.
bool readExecutableVersion(AppVersion &version);
