/*
 * Sends Qt's messages to a log file in the application data folder. openLogFile opens the file,
 * installs logMessageHandler and logs a start banner, which already passes through the handler.
 * From then on each message becomes a time-stamped entry, written under logMutex to the one shared
 * stream. closeLogFile logs the end banner before it closes the stream; the handler stays
 * installed and drops whatever comes while the stream is closed.
 */
#include "zdlog.h"

#include "hirestimer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <ctime>
#include <fstream>
#include <locale>
#include <mutex>

namespace {

const char kLogFileName[] = "zdq7.log";
const char kStars[] =
    "***************************************************************************************";
static_assert(sizeof(kStars) == 88, "87 asterisks");

// Counts from program load.
HiResTimer logTimer;

// Guards the stream. It is not recursive and the handler takes it, so nothing may be logged
// through Qt while it is held.
std::mutex logMutex;

// Never destroyed, so that messages sent during static destruction find a valid
// (closed or flushed) stream.
std::ofstream &logStream()
{
    static std::ofstream *stream = new std::ofstream;
    return *stream;
}

void openForAppend(std::ofstream &stream, const QString &path)
{
#ifdef _WIN32
    stream.open(reinterpret_cast<const wchar_t *>(path.utf16()), std::ios::out | std::ios::app);
#else
    stream.open(QFile::encodeName(path).constData(), std::ios::out | std::ios::app);
#endif
}

// The local time as the ISO date format gives it, from the C library: messages still come
// during static destruction, when Qt's calendars are gone and QDateTime formats nothing.
void writeTimeStamp(std::ofstream &stream)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // The stamp takes 19 characters; strftime returns that count without the NUL, and just that
    // many are written.
    char text[32];
    stream.write(text, std::streamsize(std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local)));
}

} // namespace

void openLogFile(const QString &versionText)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qDebug() << "LOG INTO" << folder;
    qInfo() << folder;

    if (!QDir().mkpath(folder))
        return;

    const QString path = folder + QLatin1Char('/') + QLatin1String(kLogFileName);
    {
        // The enclosing block releases the lock before the banner below, whose messages take it
        // again in the handler.
        std::lock_guard<std::mutex> lock(logMutex);
        std::ofstream &stream = logStream();
        if (stream.is_open())
            stream.close();
        stream.clear();
        stream.imbue(std::locale::classic());
        openForAppend(stream, path);
        if (stream.is_open()) {
            // After opening for append the position need not be the end yet, so the seek makes
            // tellp() give the file's size.
            stream.seekp(0, std::ios::end);
            // The size is checked only here, so the file may outgrow the limit during a run. The
            // old log is then deleted whole, after closing, since Windows does not remove a file
            // held open this way.
            if (qint64(stream.tellp()) > kLogSizeLimit) {
                stream.close();
                QFile::remove(path);
                stream.clear();
                openForAppend(stream, path);
            }
        }
    }

    qInstallMessageHandler(logMessageHandler);

    qInfo("%s", kStars);
    qInfo() << "**************\t\tAPPLICATION START:" << QCoreApplication::applicationName()
            << "\tv: " << qUtf8Printable(versionText) << "\t******************";
    qInfo("%s", kStars);
}

void closeLogFile()
{
    qInfo("%s", kStars);
    qInfo() << "**************\t\tAPPLICATION END:" << QCoreApplication::applicationName()
            << "\t******************";
    qInfo("%s", kStars);
    std::lock_guard<std::mutex> lock(logMutex);
    std::ofstream &stream = logStream();
    if (stream.is_open())
        stream.close();
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    // Qt leaves the context empty in release builds unless QT_MESSAGELOGCONTEXT is defined.
    const char *file = context.file && *context.file ? context.file : "UNDEF";
    const char *function = context.function && *context.function ? context.function : "UNDEF";

    std::lock_guard<std::mutex> lock(logMutex);
    std::ofstream &stream = logStream();
    if (!stream.is_open())
        return;

    writeTimeStamp(stream);
    // Not a fraction of the second above but the milliseconds since program load, modulo 10000 and
    // unpadded: 12345 gives ".2345", 10007 gives ".7".
    stream << '.' << (logTimer.elapsedMs() % 10000) << " - ";
    switch (type) {
    case QtDebugMsg:
        stream << "Debug: [" << file << '@' << context.line << '\t' << function << "]\t";
        break;
    case QtWarningMsg:
        stream << "Warning: [" << file << '@' << context.line << '\t' << function << "]\t";
        break;
    case QtCriticalMsg:
        stream << "Critical: [" << file << ':' << context.line << '\t' << function << ']';
        break;
    case QtFatalMsg:
        stream << "Fatal: [" << file << ':' << context.line << '\t' << function << ']';
        break;
    case QtInfoMsg:
        stream << "Info: ";
        break;
    }
    stream.write(text.constData(), text.size());
    // endl flushes every entry, so a fatal message has left the stream's buffer before Qt aborts
    // the program.
    stream << std::endl;
}
