/*
 * Supplies the version built in for the edition and parses the one the platform reports for the
 * executable.
 */
#include "appversion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

AppVersion appVersion()
{
#ifdef TESSIVO_EDITION_XE
    return {2, 4, 0};
#else
    return {2, 7, 0};
#endif
}

bool readExecutableVersion(AppVersion &version)
{
    const QString text = QCoreApplication::applicationVersion();
    qInfo().noquote() << "RRR" << text.size() << QCoreApplication::applicationFilePath();
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    // Parsed into a local array first, so a bad part leaves version untouched: "2.7.x" fails at
    // the third number.
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok);
        if (!ok || numbers[i] < 0)
            return false;
    }
    version = {numbers[0], numbers[1], numbers[2]};
    return true;
}
