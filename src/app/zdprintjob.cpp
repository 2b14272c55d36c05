#include "zdprintjob.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <memory>

#include "plant.h"
#include "zdcompile.h"
#include "zdlanguagetitle.h"
#include "zdpdfreport.h"

namespace {

// The progress box over owner, or none when owner has no QML engine.
std::unique_ptr<QQuickView> showProgressBox(ZDPrintJob *job, QWindow *owner, QPointer<QObject> &shown)
{
    QQmlEngine *engine = owner ? qmlEngine(owner) : nullptr;
    if (!engine)
        return nullptr;
    auto view = std::make_unique<QQuickView>(engine, nullptr);
    view->setTransientParent(owner);
    view->setFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    view->setModality(Qt::ApplicationModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/pages/PrintProgressBox.qml")));
    QQuickItem *box = view->rootObject();
    if (view->status() != QQuickView::Ready || !box) {
        qWarning() << "ZDPrintJob: no progress box:" << view->errors();
        return nullptr;
    }
    QObject::connect(box, SIGNAL(cancelClicked()), job, SLOT(cancel()));
    view->setTitle(qtTrId("USR_MSG_EXPORT_TO_PDF_FILE"));
    const QRect frame = owner->geometry();
    view->setPosition(frame.center() - QPoint(view->width() / 2, view->height() / 2));
    shown = box;
    view->show();
    return view;
}

} // namespace

ZDPrintJob::ZDPrintJob(QObject *parent) : QObject(parent) {}

ZDPrintJob::~ZDPrintJob() = default;

void ZDPrintJob::setPages(int pages)
{
    if (pages == m_pages)
        return;
    m_pages = pages;
    // The box first, so that whoever hears of the page sees it shown.
    if (m_box)
        m_box->setProperty("pages", pages);
    emit pagesChanged(pages);
}

void ZDPrintJob::cancel()
{
    if (m_cancel.exchange(true))
        return;
    if (m_box)
        m_box->setProperty("cancelling", true);
    emit cancelRequestedChanged();
}

ZDPrintJob::Result ZDPrintJob::print(Plant *plant, const QString &fileName, const QString &footerTitle,
                                     QWindow *owner)
{
    if (m_cancel.exchange(false))
        emit cancelRequestedChanged();
    setPages(0);
    const std::unique_ptr<QQuickView> box = showProgressBox(this, owner, m_box);

    // The report is made, printed and dropped on the worker. Each page waits until the GUI thread
    // has taken its number, so a cancel request stops the report at the next page.
    Result result = Failed;
    const QString title = plant ? plant->getDescription() : QString();
    const QString creator = footerTitle + QLatin1Char(' ') + ZDLanguageTitle::versionText();
    runWithInputBlocked(
        [&] {
            ZDPdfReport report(fileName, footerTitle, title, creator);
            report.setCancelFlag(&m_cancel);
            const bool written = report.print(plant, [this](int pages) {
                QMetaObject::invokeMethod(this, [this, pages] { setPages(pages); }, Qt::BlockingQueuedConnection);
            });
            result = written ? Written : report.wasCancelled() ? Cancelled : Failed;
        },
        box.get());
    return result;
}
