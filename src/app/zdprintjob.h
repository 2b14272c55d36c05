// The PDF plant report written on a worker thread while a box shows its progress and may cancel it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class Plant;
class QWindow;

class ZDPrintJob : public QObject
{
    Q_OBJECT
    // Pages started after the cover so far.
    Q_PROPERTY(int pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(bool cancelRequested READ cancelRequested NOTIFY cancelRequestedChanged)

public:
    enum Result { Written, Failed, Cancelled };
    Q_ENUM(Result)

    explicit ZDPrintJob(QObject *parent = nullptr);
    ~ZDPrintJob() override;

    // Writes the report of plant to fileName on a task of the global thread pool and returns when
    // it ends. Meanwhile the GUI thread goes on processing events while user input is dropped
    // everywhere but in the progress box, so the plant stays as it is; the box is shown over
    // owner when owner is a window of a QML engine. A failed or cancelled report leaves
    // fileName as it was.
    Result print(Plant *plant, const QString &fileName, const QString &footerTitle, QWindow *owner = nullptr);

    int pages() const { return m_pages; }
    bool cancelRequested() const { return m_cancel.load(); }

public slots:
    // Stops the report at its next page.
    void cancel();

signals:
    void pagesChanged(int pages);
    void cancelRequestedChanged();

private:
    void setPages(int pages);

    int m_pages = 0;
    std::atomic<bool> m_cancel{false};
    // The progress box while one is shown.
    QPointer<QObject> m_box;
};
