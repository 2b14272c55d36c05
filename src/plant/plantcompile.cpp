// The compile of the plant into "CFG_IN.BIN" and "ModbusMap.csv", each output placed only when written whole.
#include "plantcompile.h"

#include <QDebug>

#include <string>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/interface.h"
#include "plant.h"
#include "wholefile.h"

namespace PlantCompile {

namespace {

// The result for `file` not made (no reason) or not written (why, in words).
Result failure(const QString &file, const QString &reason = QString())
{
    Result result;
    result.failed = file;
    result.reason = reason;
    return result;
}

// The result for a file that was not written, after logging why.
Result notWritten(const WholeFile &file)
{
    qCritical().noquote() << QStringLiteral("File not written: ") + file.fileName() + QStringLiteral(": ")
            + file.errorString();
    return failure(file.fileName(), file.reason());
}

} // namespace

QString cfgPath(const QString &folder)
{
    return folder + QLatin1String("/CFG_IN.BIN");
}

QString mapPath(const QString &folder)
{
    return folder + QLatin1String("/ModbusMap.csv");
}

Result compile(Plant &plant, const QString &folder, const Runner &run, const std::function<bool()> &proceed)
{
    const QString cfgName = cfgPath(folder);
    KRConf *image = KRConf::instance();
    image->set_default_all(KRData::VERSION_2602);

    // The plant goes into the image; nothing else may touch either meanwhile.
    bool copied = false;
    const std::function<void()> copy = [&plant, &copied] { copied = plant.copyTo(); };
    plant.setCompiling(true);
    if (run)
        run(copy);
    else
        copy();
    plant.setCompiling(false);
    if (!copied)
        return failure(cfgName);
    if (proceed && !proceed()) {
        qInfo().noquote() << QStringLiteral("Compile stopped before writing: ") + folder;
        Result stopped;
        stopped.stopped = true;
        return stopped;
    }

    // Both outputs are made and written out whole before either replaces its old file.
    std::vector<uint8_t> cfgBytes;
    const int rc = export_cfg_data(image, cfgBytes);
    if (rc > 0) {
        qCritical("Configuration file not made: %d", rc);
        return failure(cfgName);
    }
    WholeFile map(mapPath(folder));
    const bool withMap = plant.cpuSystem.isSIBEnabled(0);
    if (withMap) {
        std::string mapBytes;
        image->modbus().write_map(mapBytes);
        if (!(map.open() && map.write(mapBytes.data(), qint64(mapBytes.size())) && map.flush()))
            return notWritten(map);
    }
    WholeFile cfg(cfgName);
    if (!(cfg.open() && cfg.write(reinterpret_cast<const char *>(cfgBytes.data()), qint64(cfgBytes.size()))
          && cfg.flush()))
        return notWritten(cfg);
    if (withMap && !map.commit())
        return notWritten(map);
    if (!cfg.commit())
        return notWritten(cfg);
    Result done;
    done.written << cfgName;
    if (withMap)
        done.written << mapPath(folder);
    return done;
}

} // namespace PlantCompile
