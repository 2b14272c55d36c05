// Files written whole or not at all: a file beside the target takes every byte, and only when every
// write and the final flush succeeded does it replace the target. On any failure the target stays
// byte for byte as it was. Failures are the caller's to log, with errorString().
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

class WholeFile
{
public:
    // Nothing replaces the target before commit(); a WholeFile destroyed uncommitted leaves no trace.
    explicit WholeFile(const QString &path);
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // False when the file cannot be created. mode: WriteOnly, with Text for platform line ends in
    // what is written through device().
    bool open(QIODevice::OpenMode mode = QIODevice::WriteOnly);
    // The device for writers that write on their own: every write goes through write().
    QIODevice *device() { return &m_device; }
    // False once any write failed; later writes do nothing.
    bool write(const QByteArray &bytes);
    bool write(const char *data, qint64 size);
    // Writes out what is buffered: false (the file given up) when any write() so far failed.
    bool flush();
    // flush(), then the file replaces the target: false when either failed.
    bool commit();

    bool failed() const { return m_failed; }
    QString fileName() const { return m_out->fileName(); }
    // Why the file was given up; empty while nothing failed.
    QString errorString() const { return m_error; }
    // Why, in translated words (disk full, permission denied...); empty while nothing failed.
    QString reason() const;

private:
    // Hands what a device user writes to write(): a short or failed write is never lost on the way
    // (a stream that sees one short write stops writing, and QSaveFile never hears of it).
    class Device : public QIODevice
    {
    public:
        explicit Device(WholeFile &owner) : m_owner(owner) {}

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 size) override;

    private:
        WholeFile &m_owner;
    };

    // Writes out the buffer: false when a flush gets nothing out.
    bool writeOut();
    // Gives the file up, keeping the first reason; false.
    bool fail();

    QSaveFile m_file;
    // A target that is no regular file (a device, a pipe) is written in place: a save file would
    // replace the node itself.
    QFile m_inPlace;
    QFileDevice *m_out = &m_file;
    Device m_device{*this};
    bool m_failed = false;
    QString m_error;
    int m_errno = 0; // the system's error number at the failure
};

// bytes as the whole file at path; false (the reason in *error) when it was not written.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
