// The folder export: every CSV file of the plant, then the topology file read back from them.
#include "plant.h"

#include "apperrors.h"
#include "csvfile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

// A file of the folder named by the translation of id.
QString csvPath(const QString &folder, const char *id)
{
    return QDir(folder).filePath(qtTrId(id) + QStringLiteral(".csv"));
}

} // namespace

bool Plant::exportToFolder(const QString &folderName, const CsvFrame &frame, const TopologyWriter &writeTopology)
{
    lastError = APP_ERR_NONE;
    // Without a trailing separator, so that the writers' "folder/name" paths stay clean.
    const QString folder = folderName.isEmpty() ? QString() : QDir::cleanPath(folderName);
    const QFileInfo target(folder);
    if (folder.isEmpty() || !target.isDir() || !target.isWritable()) {
        qCritical().noquote() << "Plant::exportToFolder: not a writable folder:" << folderName;
        if (frame.failure)
            frame.failure->note(folderName, systemErrorText(!target.exists() ? ENOENT : !target.isDir() ? ENOTDIR : EACCES,
                                                            QString()));
        lastError = APP_ERR_WRITE_FILE;
        return false;
    }
    // Each step is logged before it runs; a failed one does not stop the others.
    bool ok = true;
    const auto step = [&ok](const QString &what, const std::function<bool()> &write) {
        qInfo().noquote() << "Export:" << what;
        if (!write()) {
            qCritical().noquote() << "Export failed:" << what;
            ok = false;
        }
    };
    const auto file = [&](const char *id, const std::function<bool(const QString &)> &write) {
        const QString path = csvPath(folder, id);
        step(QFileInfo(path).fileName(), [&] { return write(path); });
    };

    file(QT_TRID_NOOP("CSV_PLANTGENPARAMETER"), [&](const QString &p) { return exportParametersCSV(p, frame); });
    file(QT_TRID_NOOP("CSV_AREASSYSTEM"), [&](const QString &p) { return areas.exportCSV(p, frame); });
    file(QT_TRID_NOOP("CSV_GROUPSSYSTEM"), [&](const QString &p) { return groups.exportCSV(p, frame); });
    if (repeaters.enabledCount() > 0)
        file(QT_TRID_NOOP("CSV_REPEATER"), [&](const QString &p) { return repeaters.exportCSV(p, frame); });
    file(QT_TRID_NOOP("CSV_CPUSSYSTEM"), [&](const QString &p) { return cpuSystem.exportCSV(p, frame); });
    int position = -1;
    while (const CPUDevice *cpu = cpuSystem.nextEnabledCPU(position)) {
        step(QStringLiteral("loops of CPU %1").arg(cpu->number()), [&] { return cpu->exportLoopsCSV(folder, frame); });
        if (cpu->annunciators().count() > 0)
            step(cpu->annunciatorsCSVName() + QStringLiteral(".csv"),
                 [&] { return cpu->exportAnnunciatorsCSV(folder, frame); });
        if (cpu->viewers().count() > 0)
            step(cpu->viewersCSVName() + QStringLiteral(".csv"), [&] { return cpu->exportViewersCSV(folder, frame); });
    }
    if (writeTopology)
        step(QStringLiteral("topology"), [&] { return writeTopology(folder); });

    if (!ok)
        lastError = APP_ERR_WRITE_FILE;
    return ok;
}
