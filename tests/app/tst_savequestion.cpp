// The save question of Open and New on an edited plant, through the real window (keys and menu as
// the user uses them), once per program. Save writes the plant, and the command's next step
// cancelled (Open's file dialog, New's choice of a plant type) leaves that plant open as written:
// the title without "*" and the Save button out, as after Ctrl+S. Cancel and Discard write nothing
// and leave the mark.
#include <QtTest>

#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "plant.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::fileBytes;
using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;
using testutil::window;

namespace {

// The commands that ask: Ctrl+O (Open) and Ctrl+N (New).
enum class Command { Open, New };

// The siren delay a plant file holds; -1 when it cannot be read.
int sirenDelayInFile(const QString &path)
{
    Plant plant;
    if (plant.loadFromFile(path) != APP_ERR_NONE || plant.copyFrom() != APP_ERR_NONE)
        return -1;
    return plant.sirenDelayTime;
}

// Whether the tool bar's Save button is lit.
bool saveLit()
{
    QQuickItem *button = testutil::findItem(window()->contentItem(), QStringLiteral("saveButton"));
    return button && button->property("modified").toBool();
}

bool titleMarked()
{
    return window()->title().startsWith(QLatin1Char('*'));
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TstSaveQuestion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void answerAndCancel_data();
    void answerAndCancel();

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
    std::unique_ptr<QSignalSpy> m_quits;
};

// The window active, so that its shortcuts answer.
void TstSaveQuestion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(window());
    m_quits = testutil::countQuits();
    QVERIFY(testutil::activate(window()));
}

// A new plant with a siren delay of 30 s, saved and opened.
void TstSaveQuestion::init()
{
    m_path = m_dir.filePath(QStringLiteral("site%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        source.sirenInstantActivation = false;
        source.sirenDelayTime = 30;
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    ScriptedPrompt prompt({PromptRequest::Discard});
    app()->openFile(m_path);
    QCOMPARE(app()->plantFileName(), m_path);
    QTRY_VERIFY(!titleMarked() && !saveLit());
}

// The answers to the boxes in order (the save question first), whether the plant file is written,
// and the file dialogs shown ("open": Open's, cancelled).
void TstSaveQuestion::answerAndCancel_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("dialogs");

    const QStringList open{QStringLiteral("open")};
    QTest::newRow("Open, Save, file dialog cancelled") << Command::Open << QList<int>{PromptRequest::Save} << true << open;
    QTest::newRow("Open, Discard, file dialog cancelled")
        << Command::Open << QList<int>{PromptRequest::Discard} << false << open;
    QTest::newRow("Open, Cancel") << Command::Open << QList<int>{PromptRequest::Cancel} << false << QStringList();
    QTest::newRow("New, Save, plant type cancelled")
        << Command::New << QList<int>{PromptRequest::Save, PromptRequest::Cancel} << true << QStringList();
    QTest::newRow("New, Cancel") << Command::New << QList<int>{PromptRequest::Cancel} << false << QStringList();
}

void TstSaveQuestion::answerAndCancel()
{
    QFETCH(Command, command);
    QFETCH(QList<int>, answers);
    QFETCH(bool, written);
    QFETCH(QStringList, dialogs);
    const QByteArray before = fileBytes(m_path);
    QVERIFY(!before.isEmpty());

    // An edit as the general parameters page makes it.
    app()->plant()->setSirenDelayTime(45);
    QTRY_VERIFY2(titleMarked() && saveLit(), qPrintable(window()->title()));

    ScriptedPrompt prompt(answers);
    ScriptedFileDialogs fileDialogs;
    QTest::keyClick(window(), command == Command::Open ? Qt::Key_O : Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY2(!prompt.asked.isEmpty(), "no question asked");
    QTest::qWait(100);
    QVERIFY2(prompt.asked.first().contains(qtTrId("USR_MSG_DATIMODIFICATI")), qPrintable(prompt.asked.first()));
    QCOMPARE(prompt.asked.size(), answers.size());
    QStringList shown;
    for (const QString &line : fileDialogs.asked)
        shown << line.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(shown, dialogs);

    // The plant stays open, written or not.
    QCOMPARE(app()->plantFileName(), m_path);
    QCOMPARE(app()->plant()->sirenDelayTime, 45);
    QCOMPARE(sirenDelayInFile(m_path), written ? 45 : 30);
    if (!written)
        QCOMPARE(fileBytes(m_path), before);
    // The title and the Save button say whether the file holds the plant.
    QTRY_COMPARE(titleMarked(), !written);
    QCOMPARE(saveLit(), !written);
    QVERIFY2(window()->title().contains(QFileInfo(m_path).fileName()), qPrintable(window()->title()));
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstSaveQuestion tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_savequestion.moc"
