// The one way to ask the user for a file or a folder, and to hand a file or folder to the desktop.
#include "zdfiledialogs.h"

#include <QAtomicPointer>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

// Holds null until install is called, and current reads null as "none installed". The pointer
// doesn't own its target, so whoever installs an object must take it out again before destroying
// it.
QAtomicPointer<ZDFileDialogs> g_dialogs;

// Answers each request the way a cancelled dialog would, so callers need no extra branch when
// nothing is installed; the log line shows what was asked.
class NoDialogs : public ZDFileDialogs
{
public:
    QString openFileName(const QString &caption, const QString &, const QString &) override { return refused(caption); }
    QString saveFileName(const QString &caption, const QString &, const QString &) override { return refused(caption); }
    QString folderName(const QString &caption, const QString &) override { return refused(caption); }
    // refused returns a null string, so this expression is false: the URL was not opened.
    bool openUrl(const QUrl &url) override { return !refused(url.toString()).isNull(); }

private:
    static QString refused(const QString &what)
    {
        qWarning().noquote() << "no file dialogs installed, not shown:" << what;
        return QString();
    }
};

} // namespace

ZDFileDialogs &ZDFileDialogs::current()
{
    static NoDialogs none;
    // The acquire load pairs with the ordered exchange in install, so a thread that sees the new
    // pointer also sees the object built behind it.
    ZDFileDialogs *dialogs = g_dialogs.loadAcquire();
    return dialogs ? *dialogs : none;
}

ZDFileDialogs *ZDFileDialogs::install(ZDFileDialogs *dialogs)
{
    // Swap and read are one atomic step; the caller can keep the returned pointer and install it
    // again later to restore the former dialogs.
    return g_dialogs.fetchAndStoreOrdered(dialogs);
}

QString ZDWidgetFileDialogs::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(nullptr, caption, folder, filter);
    dialog.selectNameFilter(filter);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString ZDWidgetFileDialogs::saveFileName(const QString &caption, const QString &proposed, const QString &filters)
{
    QFileDialog dialog(nullptr, caption, proposed, filters);
    // Save mode lets the user type a name that does not exist yet. With "list.csv" proposed, the
    // suffix set below turns a typed "b" into "b.csv".
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets the proposed one, as the desktop's own dialogs do.
    dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString ZDWidgetFileDialogs::folderName(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(nullptr, caption, folder, QFileDialog::ShowDirsOnly);
}

bool ZDWidgetFileDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
