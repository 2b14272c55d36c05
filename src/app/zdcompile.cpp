// Steps of the compile command: work run off the GUI thread while the window keeps painting, and
// output files put in place only when written whole.
#include "zdcompile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtConcurrent>

namespace {

// Swallows the input events of every object of the application while it lives.
class InputBlocker : public QObject
{
public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void runWithInputBlocked(const std::function<void()> &task)
{
    InputBlocker blocker;
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), task));
    if (!watcher.isFinished())
        loop.exec();
    watcher.waitForFinished();
}

WrittenFile writeToMemory(const std::function<int(const char *path)> &writer)
{
    WrittenFile result;
    QTemporaryFile temporary;
    if (!temporary.open()) {
        qCritical().noquote() << QStringLiteral("Temporary file not created: ") + temporary.errorString();
        return result;
    }
    temporary.close();
    const int rc = writer(QFile::encodeName(temporary.fileName()).constData());
    if (rc > 0) {
        qCritical("Writer failed: %d", rc);
        return result;
    }
    if (!temporary.open()) {
        qCritical().noquote() << QStringLiteral("Temporary file not read back: ") + temporary.errorString();
        return result;
    }
    result.bytes = temporary.readAll();
    result.ok = temporary.error() == QFileDevice::NoError;
    return result;
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCritical().noquote() << QStringLiteral("File not written: ") + path + QStringLiteral(": ")
                + file.errorString();
        return false;
    }
    return true;
}
