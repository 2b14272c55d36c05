// The one way to ask the user for a file or a folder, and to hand a file or folder to the desktop.
#pragma once

#include <QString>

class QUrl;

class ZDFileDialogs
{
public:
    virtual ~ZDFileDialogs() = default;

    // An existing file to open, starting in folder, with one filter selected; empty when cancelled.
    virtual QString openFileName(const QString &caption, const QString &folder, const QString &filter) = 0;
    // A file to write, proposing proposed; filters joined by ";;". The dialog asks before an
    // existing file is replaced. Empty when cancelled.
    virtual QString saveFileName(const QString &caption, const QString &proposed, const QString &filters) = 0;
    // An existing folder, starting in folder; empty when cancelled.
    virtual QString folderName(const QString &caption, const QString &folder) = 0;
    // Shows a folder or a file with the desktop's browser or viewer; whether that started.
    virtual bool openUrl(const QUrl &url) = 0;

    // The dialogs in use, never null: without any installed, every dialog is logged and answers
    // as cancelled.
    static ZDFileDialogs &current();
    // Installs dialogs (not owned; null removes them) and returns the previous ones.
    static ZDFileDialogs *install(ZDFileDialogs *dialogs);
};

// The application's dialogs: the framework's file dialogs without a parent window and the
// desktop's URL handler.
class ZDWidgetFileDialogs : public ZDFileDialogs
{
public:
    QString openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &proposed, const QString &filters) override;
    QString folderName(const QString &caption, const QString &folder) override;
    bool openUrl(const QUrl &url) override;
};
