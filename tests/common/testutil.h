// Small tools shared by the test suites.
#pragma once

#include <QByteArray>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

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

} // namespace testutil
