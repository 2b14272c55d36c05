#include "wholefile.h"

#include <QFileInfo>

#include <cerrno>

#include "apperrors.h"

WholeFile::WholeFile(const QString &path) : m_file(path), m_inPlace(path)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        m_out = &m_inPlace;
}

bool WholeFile::open(QIODevice::OpenMode mode)
{
    m_failed = false;
    m_error.clear();
    errno = 0;
    // Line ends are made by the device; the file takes the bytes as they come.
    if (!m_out->open(QIODevice::WriteOnly))
        return fail();
    m_device.open(mode & (QIODevice::WriteOnly | QIODevice::Text));
    return true;
}

bool WholeFile::write(const QByteArray &bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool WholeFile::write(const char *data, qint64 size)
{
    if (m_failed || !m_out->isOpen())
        return false;
    for (qint64 done = 0; done < size;) {
        const qint64 n = m_out->write(data + done, size - done);
        if (n > 0) {
            done += n; // a short write goes on with the rest
            continue;
        }
        // Refused while its buffer went out: the buffer goes out first, or gives the reason.
        if (m_out->bytesToWrite() == 0 || !writeOut())
            return fail();
    }
    return true;
}

qint64 WholeFile::Device::writeData(const char *data, qint64 size)
{
    return m_owner.write(data, size) ? size : -1;
}

bool WholeFile::flush()
{
    if (m_failed || !m_out->isOpen())
        return false;
    // QSaveFile::commit() does not see a failure of the flush it runs itself: the buffer goes out here.
    return writeOut() || fail();
}

bool WholeFile::writeOut()
{
    // A flush that got part of the buffer out is tried again; one that got nothing out has failed,
    // and the file's error says why.
    qint64 left = m_out->bytesToWrite();
    while (!m_out->flush()) {
        const qint64 now = m_out->bytesToWrite();
        if (now == 0 || now >= left)
            return false;
        left = now;
    }
    return true;
}

bool WholeFile::commit()
{
    if (!flush())
        return false;
    m_device.close();
    if (m_out == &m_inPlace) {
        m_inPlace.close();
        return m_inPlace.error() == QFileDevice::NoError || fail();
    }
    return m_file.commit() || fail();
}

bool WholeFile::fail()
{
    if (!m_failed) {
        m_errno = errno;
        m_failed = true;
        m_error = m_out->errorString();
    }
    if (m_out == &m_file && m_file.isOpen())
        m_file.cancelWriting();
    else if (m_inPlace.isOpen())
        m_inPlace.close();
    return false;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    WholeFile file(path);
    const bool written = file.open() && file.write(bytes) && file.commit();
    if (error)
        *error = file.errorString();
    return written;
}

QString WholeFile::reason() const
{
    if (!m_failed)
        return QString();
    // A folder in the target's place is not always told by the system's error number.
    return systemErrorText(QFileInfo(fileName()).isDir() ? EISDIR : m_errno, m_error);
}
