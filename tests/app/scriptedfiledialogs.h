// File dialogs that answer from a script and record every dialog they were asked to show.
#pragma once

#include <QStringList>
#include <QUrl>

#include "zdfiledialogs.h"

namespace testutil {

class ScriptedFileDialogs : public ZDFileDialogs
{
public:
    explicit ScriptedFileDialogs(QStringList answers = {}) : m_answers(std::move(answers))
    {
        m_previous = ZDFileDialogs::install(this);
    }
    ~ScriptedFileDialogs() override { ZDFileDialogs::install(m_previous); }
    ScriptedFileDialogs(const ScriptedFileDialogs &) = delete;
    ScriptedFileDialogs &operator=(const ScriptedFileDialogs &) = delete;

    // The next answers of the file and folder dialogs, in order; when they run out a dialog
    // answers as cancelled.
    void script(const QStringList &answers) { m_answers += answers; }

    QString openFileName(const QString &caption, const QString &folder, const QString &filter) override
    {
        return answer(QStringList{QStringLiteral("open"), caption, folder, filter});
    }
    QString saveFileName(const QString &caption, const QString &proposed, const QString &filters) override
    {
        return answer(QStringList{QStringLiteral("save"), caption, proposed, filters});
    }
    QString folderName(const QString &caption, const QString &folder) override
    {
        return answer(QStringList{QStringLiteral("folder"), caption, folder});
    }
    bool openUrl(const QUrl &url) override
    {
        record(QStringLiteral("url|") + url.toString());
        return urlOpens;
    }

    QStringList asked; // one line per dialog: kind|caption|folder or name|filters
    QStringList *journal = nullptr; // when set, each line also goes here
    bool urlOpens = false;

private:
    void record(const QString &line)
    {
        asked << line;
        if (journal)
            *journal << line;
    }

    QString answer(const QStringList &line)
    {
        record(line.join(QLatin1Char('|')));
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }

    QStringList m_answers;
    ZDFileDialogs *m_previous = nullptr;
};

} // namespace testutil
