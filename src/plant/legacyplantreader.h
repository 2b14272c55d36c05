// The reader of plant files of the older tagged format, as the plant file reader sees it. The
// reader itself lives above the plant; the shell installs a factory for it.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "apperrors.h"

class Plant;

class LegacyPlantReader
{
public:
    virtual ~LegacyPlantReader() = default;
    // Opens and checks the file and reads its header: 0, else an AppErrorCode.
    virtual AppErrorCode readHeader() = 0;
    // The rest of the file into plant: 0, else the AppErrorCode of the first failing section; what
    // was read before stays in plant.
    virtual AppErrorCode readPlant(Plant &plant) = 0;
    // After a file read and converted whole: the warning box ("LegacyFileZDQ7", Ok only) that asks
    // the user to check the import, through the prompt.
    virtual void reportImported();
};

// A reader on the file at path.
using LegacyPlantReaderFactory = std::function<std::unique_ptr<LegacyPlantReader>(const QString &path)>;

// The factory Plant::readConfigFile uses for older plant files; none installed refuses them with 260.
void setLegacyPlantReaderFactory(LegacyPlantReaderFactory factory);

// Older plant files are read only under configuration presets 3 to 6.
bool legacyPlantFilesAllowed(int configNumber);
// The preset such a file is read under: 6 gives 3 and 5 gives 4; any other stays.
int legacyReadingPreset(int configNumber);
