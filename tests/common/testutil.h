// Small tools shared by the test suites.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace testutil {

// CRC-16/MODBUS computed bit by bit, independent of the library's table.
inline uint16_t crc16Modbus(const void *data, size_t n)
{
    const auto *p = static_cast<const uint8_t *>(data);
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

// Where two byte strings first differ, with the bytes around it; empty when they are equal.
inline QString firstByteDifference(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return QString();
    int at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const int from = at < 8 ? 0 : at - 8;
    return QStringLiteral("at byte %1 of %2 and %3: %4 against %5")
        .arg(at)
        .arg(actual.size())
        .arg(expected.size())
        .arg(QString::fromLatin1(actual.mid(from, 24).toHex(' ')), QString::fromLatin1(expected.mid(from, 24).toHex(' ')));
}

inline uint16_t crc16Modbus(const QByteArray &a)
{
    return crc16Modbus(a.constData(), size_t(a.size()));
}

// Redirects file descriptor 1 into a temporary file until take().
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file = std::tmpfile();
        m_saved = dup(1);
        if (m_file && m_saved >= 0)
            dup2(fileno(m_file), 1);
    }
    ~StdoutCapture()
    {
        take();
        if (m_file)
            std::fclose(m_file);
    }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    QByteArray take()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, 1);
            close(m_saved);
            m_saved = -1;
        }
        QByteArray out;
        if (!m_file)
            return out;
        std::rewind(m_file);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0)
            out.append(buf, int(n));
        return out;
    }

private:
    FILE *m_file = nullptr;
    int m_saved = -1;
};

// Runs `f` in a child process; true when the child died (did not end normally with status 0).
template <typename F>
bool diesInChild(F f)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        f();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Lets no file of this process grow beyond maxFileSize bytes: RLIMIT_FSIZE with SIGXFSZ ignored,
// so that a write past the limit fails with EFBIG, as on a full disk. For child jobs only.
inline bool limitFileSize(rlim_t maxFileSize)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{maxFileSize, maxFileSize};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Child jobs: the test program started again as a child process that runs one job (set up afresh,
// typically under limitFileSize) and hands back its answer. A fresh program, not a bare fork: a
// forked copy of a threaded program may inherit locks that its vanished threads held.
constexpr char kJobVar[] = "TESSIVO_TEST_JOB";
constexpr char kJobArgsVar[] = "TESSIVO_TEST_JOB_ARGS";
constexpr char kJobFdVar[] = "TESSIVO_TEST_JOB_FD";
constexpr char kJobArgSeparator = '\x1f';

// Parent side: runs job `name` with `args` in a child and answers what the job answered, or how the
// child ended when it did not end normally.
inline QByteArray runChildJob(const QString &name, const QStringList &args)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    // Everything the child needs is made before the fork: between fork and exec only system calls.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "TESSIVO_TEST_JOB", 16) != 0)
            env.emplace_back(*e);
    env.push_back(std::string(kJobVar) + '=' + name.toStdString());
    env.push_back(std::string(kJobArgsVar) + '=' + args.join(QLatin1Char(kJobArgSeparator)).toStdString());
    env.push_back(std::string(kJobFdVar) + '=' + std::to_string(fds[1]));
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = QCoreApplication::applicationFilePath().toStdString();
    char *argv[] = {program.data(), nullptr};
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);

    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (devNull >= 0)
            dup2(devNull, 1); // the job's debug output stays out of the test log
        execve("/proc/self/exe", argv, envp.data());
        syscall(SYS_exit_group, 127);
    }
    close(fds[1]);
    if (devNull >= 0)
        close(devNull);
    QByteArray text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        text.append(buf, int(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return text;
    return WIFSIGNALED(status) ? "child ended by signal " + QByteArray::number(WTERMSIG(status))
                               : "child failed with " + QByteArray::number(WEXITSTATUS(status));
}

// Child side, first thing in main() after the application object: when this program runs as a
// child job, runs jobs(name, args), hands back its answer and ends the process; else returns.
template <typename Jobs>
void runIfChildJob(Jobs jobs)
{
    const QByteArray name = qgetenv(kJobVar);
    if (name.isEmpty())
        return;
    alarm(300); // a job that hangs ends instead of holding the parent
    const QStringList args = QString::fromUtf8(qgetenv(kJobArgsVar)).split(QLatin1Char(kJobArgSeparator));
    const QByteArray answer = jobs(QString::fromUtf8(name), args);
    const int fd = qEnvironmentVariableIntValue(kJobFdVar);
    for (int done = 0; done < answer.size();) {
        const ssize_t n = write(fd, answer.constData() + done, size_t(answer.size() - done));
        if (n <= 0)
            syscall(SYS_exit_group, 3);
        done += int(n);
    }
    // No exit handlers and no leak report: the job's objects are left as they are.
    syscall(SYS_exit_group, 0);
}

// The critical messages of this process from now on (child jobs).
inline QStringList &criticalMessages()
{
    static QStringList messages;
    static const bool installed = [] {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type == QtCriticalMsg)
                messages << msg;
        });
        return true;
    }();
    Q_UNUSED(installed);
    return messages;
}

} // namespace testutil
