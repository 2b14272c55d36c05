// A fixture project of the build's tests: files written into a folder, configured with the
// generator and compiler of this build, and built with cmake.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace fixtureproject {

// Path below the project's root -> content.
using Files = QMap<QString, QString>;

inline bool writeTree(const QString &root, const Files &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + '/' + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(it.value().toUtf8()) != it.value().toUtf8().size() || !file.flush())
            return false;
    }
    return true;
}

struct Run
{
    bool ok = false;
    QString output;
};

inline Run runCmake(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TESSIVO_CMAKE_COMMAND), args);
    if (!p.waitForFinished(300000))
        return {false, "cmake did not finish: " + args.join(' ')};
    return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAll())};
}

// The project at `source` configured into `build` with this build's generator and compiler, and
// `options` (-D...) besides.
inline Run configure(const QString &source, const QString &build, const QStringList &options = {})
{
    return runCmake(QStringList{"-S", source, "-B", build, "-G", TESSIVO_CMAKE_GENERATOR,
                                "-DCMAKE_MAKE_PROGRAM=" TESSIVO_CMAKE_MAKE_PROGRAM,
                                "-DCMAKE_CXX_COMPILER=" TESSIVO_CXX_COMPILER}
                    + options);
}

} // namespace fixtureproject
