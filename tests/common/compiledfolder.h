// A folder a plant is compiled into: the bytes the library writes from the same plant, the old
// files put there first, and each file of the folder told as new, old or other.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/interface.h"
#include "plant.h"

namespace testutil {

inline constexpr char kCompiledCfg[] = "CFG_IN.BIN";
inline constexpr char kCompiledMap[] = "ModbusMap.csv";
inline const QByteArray kOldFileBytes("old file");

inline QByteArray compiledFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the library writes from the plant: the configuration file and the Modbus map.
struct LibraryOutput {
    QByteArray cfg;
    QByteArray map;
};

inline LibraryOutput libraryOutput(Plant &plant)
{
    KRConf *image = KRConf::instance();
    image->set_default_all(KRData::VERSION_2602);
    plant.copyTo();
    QTemporaryDir dir;
    const QByteArray cfgPath = QFile::encodeName(dir.filePath(QLatin1String(kCompiledCfg)));
    const QByteArray mapPath = QFile::encodeName(dir.filePath(QLatin1String(kCompiledMap)));
    LibraryOutput out;
    if (export_cfg(image, cfgPath.constData()) == 0)
        out.cfg = compiledFileBytes(QFile::decodeName(cfgPath));
    if (image->modbus().write_map(mapPath.constData()) == 0)
        out.map = compiledFileBytes(QFile::decodeName(mapPath));
    return out;
}

// Both outputs as old files in the folder; false when one could not be written.
inline bool putOldOutputs(const QString &folder)
{
    for (const char *name : {kCompiledCfg, kCompiledMap}) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write(kOldFileBytes) != qint64(kOldFileBytes.size()))
            return false;
    }
    return true;
}

// Each file of the folder, hidden ones too, as "name=old" or "name=other".
inline QString oldFilesText(const QString &folder)
{
    QStringList files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files << name + QLatin1Char('=') + (compiledFileBytes(QDir(folder).filePath(name)) == kOldFileBytes ? "old" : "other");
    return files.join(QLatin1Char(' '));
}

// Each file of the folder as "name=new", "name=old", "name=folder" or "name=other".
inline QString folderText(const QString &folder, const LibraryOutput &expected)
{
    QStringList entries;
    for (const QFileInfo &fi : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QString state = QStringLiteral("other");
        const QByteArray bytes = compiledFileBytes(fi.filePath());
        if (fi.isDir())
            state = QStringLiteral("folder");
        else if (bytes == kOldFileBytes)
            state = QStringLiteral("old");
        else if (bytes == (fi.fileName() == QLatin1String(kCompiledCfg) ? expected.cfg : expected.map))
            state = QStringLiteral("new");
        entries << fi.fileName() + QLatin1Char('=') + state;
    }
    return entries.join(QLatin1Char(' '));
}

} // namespace testutil
