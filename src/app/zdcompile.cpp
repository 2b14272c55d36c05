// The compile command's work run off the GUI thread while the window keeps painting.
#include "zdcompile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtConcurrent>

#include "KRData/KRConf.h"
#include "KRData/interface.h"
#include "plant.h"

namespace {

// Swallows the input events of every object of the application but those of one window while
// it lives.
class InputBlocker : public QObject
{
public:
    // A filter on the application object sees an event before its receiver does, so this one
    // filter covers every window of the GUI thread.
    explicit InputBlocker(const QWindow *open) : m_open(open) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (m_open && receiver) {
            if (receiver == m_open)
                return false;
            // The window sends input on to its items, so these must pass as well, or a control in
            // the open window would not react.
            const auto *item = qobject_cast<const QQuickItem *>(receiver);
            if (item && item->window() == m_open)
                return false;
        }
        // Input is dropped by type. Paint, timer and the watcher's own events must go through:
        // without the latter the loop in runWithInputBlocked would not end.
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

private:
    const QWindow *m_open;
};

} // namespace

void runWithInputBlocked(const std::function<void()> &task, const QWindow *open)
{
    // Declared first and so destroyed last: input stays blocked until the loop and the watcher are
    // gone.
    InputBlocker blocker(open);
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    // Connected before setFuture, so that the signal of a task that ends at once is heard too.
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), task));
    if (!watcher.isFinished())
        loop.exec();
    // The task may refer to the caller's locals, so it must have ended before the return, also
    // when the loop was skipped or left early.
    watcher.waitForFinished();
}

AppErrorCode copyFromTask(Plant *plant)
{
    return plant->copyFrom();
}

void recheckTask(Plant *plant)
{
    plant->recountAreaUsage();
    plant->checkCBE();
}

int resetImageTask()
{
    return KRConf::instance()->set_default_all(KRData::VERSION_2602);
}
