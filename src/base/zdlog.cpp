/*
 * Turns Qt messages into lines of a log file. openLogFile() opens the stream, installs
 * logMessageHandler() and writes the banner; from then on a message passes through the handler,
 * which builds its line in a shared buffer under logMutex, until closeLogFile() closes the stream.
 * A second mutex guards the set of texts that are to appear once.
 */
#include "zdlog.h"

#include "hirestimer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <ctime>
#include <string>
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

std::mutex logMutex;

// The stream, the cached time stamp and the line buffer; never destroyed, so that messages sent
// during static destruction find a valid (closed or flushed) stream.
struct LogState {
    std::ofstream stream;
    std::time_t stampSecond = -1; // the second the stamp text holds
    char stamp[32] = {};
    size_t stampLength = 0;
    std::string line;
};

LogState &logState()
{
    static LogState *state = new LogState;
    return *state;
}

std::ofstream &logStream()
{
    return logState().stream;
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
// during static destruction, when Qt's calendars are gone and QDateTime formats nothing. The text
// is made once a second.
void appendTimeStamp(LogState &state)
{
    // The caller holds logMutex, as the cached text is shared. Comparing with != also renews the
    // stamp when the clock is set back.
    const std::time_t now = std::time(nullptr);
    if (now != state.stampSecond) {
        std::tm local{};
#ifdef _WIN32
        localtime_s(&local, &now);
#else
        localtime_r(&now, &local);
#endif
        state.stampLength = std::strftime(state.stamp, sizeof state.stamp, "%Y-%m-%dT%H:%M:%S", &local);
        state.stampSecond = now;
    }
    state.line.append(state.stamp, state.stampLength);
}

void appendLocation(std::string &line, const char *file, char separator, int number, const char *function)
{
    line += '[';
    line += file;
    line += separator;
    line += std::to_string(number);
    line += '\t';
    line += function;
    line += ']';
}

} // namespace

Q_LOGGING_CATEGORY(zdLog, "default")

void applyDefaultLogRules(const QString &extraRules)
{
    // Qt lets the last matching rule win, so extraRules can switch default.debug on again.
    QString rules = QStringLiteral("default.debug=false");
    if (!extraRules.isEmpty())
        rules += QLatin1Char('\n') + extraRules;
    QLoggingCategory::setFilterRules(rules);
}

namespace {

// Never held together with logMutex: firstLogOfText() has released it before its caller logs.
std::mutex onceMutex;

QSet<QString> &loggedOnce()
{
    static QSet<QString> *texts = new QSet<QString>;
    return *texts;
}

} // namespace

bool firstLogOfText(const QString &text)
{
    constexpr int kMaxTexts = 4096;
    std::lock_guard<std::mutex> lock(onceMutex);
    QSet<QString> &seen = loggedOnce();
    if (seen.contains(text))
        return false;
    // Keeps memory bounded: the 4097th different text empties the set and becomes its only entry,
    // so earlier texts can be logged again.
    if (seen.size() >= kMaxTexts)
        seen.clear();
    seen.insert(text);
    return true;
}

void openLogFile(const QString &versionText)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qDebug() << "LOG INTO" << folder;
    qInfo() << folder;

    // Leaves the handler and the stream as they were. When the folder exists but the file cannot
    // be opened, the handler is still installed and drops what it gets.
    if (!QDir().mkpath(folder))
        return;

    const QString path = folder + QLatin1Char('/') + QLatin1String(kLogFileName);
    {
        std::lock_guard<std::mutex> lock(logMutex);
        std::ofstream &stream = logStream();
        if (stream.is_open())
            stream.close();
        stream.clear();
        stream.imbue(std::locale::classic());
        openForAppend(stream, path);
        if (stream.is_open()) {
            // In append mode the position need not be at the end before the first write; the seek
            // makes tellp() give the file size.
            stream.seekp(0, std::ios::end);
            if (qint64(stream.tellp()) > kLogSizeLimit) {
                // Windows does not delete a file that is still open here. If the removal fails,
                // the second open goes on appending to the old file.
                stream.close();
                QFile::remove(path);
                stream.clear();
                openForAppend(stream, path);
            }
        }
    }

    {
        // A new log shows each lookup once again.
        std::lock_guard<std::mutex> lock(onceMutex);
        loggedOnce().clear();
    }
    qInstallMessageHandler(logMessageHandler);

    // Logged after both locks are released: the handler takes logMutex, which is not recursive,
    // and would deadlock.
    qInfo("%s", kStars);
    qInfo() << "**************\t\tAPPLICATION START:" << QCoreApplication::applicationName()
            << "\tv: " << qUtf8Printable(versionText) << "\t******************";
    qInfo("%s", kStars);
}

void closeLogFile()
{
    // The end banner needs the stream open and logMutex free, so it comes before the lock. The
    // handler stays installed afterwards and returns at its is_open() test.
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
    // Qt leaves file and function null where the message context is compiled out, as in release
    // builds by default.
    const char *file = context.file && *context.file ? context.file : "UNDEF";
    const char *function = context.function && *context.function ? context.function : "UNDEF";

    std::lock_guard<std::mutex> lock(logMutex);
    LogState &state = logState();
    if (!state.stream.is_open())
        return;

    std::string &line = state.line;
    line.clear();
    appendTimeStamp(state);
    line += '.';
    // Milliseconds since program load modulo 10000, not the fraction of the stamped second: 83456
    // gives .3456.
    line += std::to_string(logTimer.elapsedMs() % 10000);
    line += " - ";
    switch (type) {
    case QtDebugMsg:
        line += "Debug: ";
        appendLocation(line, file, '@', context.line, function);
        line += '\t';
        break;
    case QtWarningMsg:
        line += "Warning: ";
        appendLocation(line, file, '@', context.line, function);
        line += '\t';
        break;
    case QtCriticalMsg:
        line += "Critical: ";
        appendLocation(line, file, ':', context.line, function);
        break;
    case QtFatalMsg:
        line += "Fatal: ";
        appendLocation(line, file, ':', context.line, function);
        break;
    case QtInfoMsg:
        line += "Info: ";
        break;
    }
    line.append(text.constData(), size_t(text.size()));
    line += '\n';
    state.stream.write(line.data(), std::streamsize(line.size()));
    // Hands the line to the system at once, so that it outlives a crash of the process.
    state.stream.flush();
#ifdef TESSIVO_EDITION_XE
    // The earlier edition ends the process itself once the fatal line is written.
    if (type == QtFatalMsg)
        std::abort();
#endif
}

int logged(int code, const QString &text)
{
    // The location in the log line is this function's, not the caller's.
    qCritical().noquote() << text;
    return code;
}
