// The program from end to end: started with a plant file on its command line, it opens the plant,
// compiles it through the main window's compile signal into a folder and quits with Ctrl+Q; the
// "CFG_IN.BIN" and "ModbusMap.csv" it wrote are those the library writes from the same plant file.
// Built once per program.
#include <QtTest>

#include <QQuickWindow>
#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/interface.h"
#include "plant.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"

using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;

namespace {

// The plant file named on the command line; written by the test before the window starts.
QTemporaryDir *g_work = nullptr;
const char kPlantName[] = "north wing.vzd";

ZDQkApp *app()
{
    return ZDQkApp::instance();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstCompileProgram : public QObject
{
    Q_OBJECT

private slots:
    void startCompileQuit();
};

void TstCompileProgram::startCompileQuit()
{
    const QString plantPath = g_work->filePath(QLatin1String(kPlantName));
    QCOMPARE(app()->plantFileName(), plantPath);
    QCOMPARE(ZDParametersReference().getDefaultFileExtensione(), QStringLiteral(".vzd"));
    {
        // A plant of its own: a description and the SIB of CPU 1 on.
        Plant source;
        source.newPlant();
        source.setDescription(QStringLiteral("North wing"));
        source.enableSIB(0);
        QCOMPARE(source.saveToFile(plantPath), APP_ERR_NONE);
    }
    const QString out = g_work->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));

    ScriptedPrompt prompt({PromptRequest::No});
    ScriptedFileDialogs dialogs({out});
    QString title;
    QString state;
    bool keySent = false;
    QTimer::singleShot(0, [&] {
        QQuickWindow *window = app()->rootWindow();
        title = window->title();
        state = window->property("workingAreaStat").toString();
        QMetaObject::invokeMethod(window, "compileBtnClicked");
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window)) {
            app()->exit(3);
            return;
        }
        keySent = true;
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    });
    QTimer::singleShot(60000, [] { app()->exit(99); });
    QCOMPARE(app()->run(), 0);
    QVERIFY(keySent);
    QCOMPARE(state, QStringLiteral("PLANT_ACTIVE"));
    QVERIFY2(title.startsWith(plantPath + QStringLiteral(": North wing - ")), qPrintable(title));
    // Only the question to open the folder; the window then closed without a save question.
    QCOMPARE(prompt.asked.size(), 1);
    QVERIFY2(prompt.asked.first().contains(QStringLiteral("Do you want to open the folder?")),
             qPrintable(prompt.asked.first()));
    QCOMPARE(dialogs.asked.size(), 1);

    // What the library writes from the plant file.
    Plant reader;
    QCOMPARE(reader.loadFromFile(plantPath), APP_ERR_NONE);
    QCOMPARE(reader.copyFrom(), APP_ERR_NONE);
    KRConf *image = KRConf::instance();
    QCOMPARE(image->set_default_all(KRData::VERSION_2602), 0);
    QVERIFY(reader.copyTo());
    const QString expected = g_work->filePath(QStringLiteral("expected"));
    QVERIFY(QDir().mkpath(expected));
    QCOMPARE(export_cfg(image, QFile::encodeName(expected + "/CFG_IN.BIN").constData()), 0);
    QCOMPARE(image->modbus().write_map(QFile::encodeName(expected + "/ModbusMap.csv").constData()), 0);

    const QByteArray cfg = fileBytes(out + QStringLiteral("/CFG_IN.BIN"));
    QVERIFY(cfg.size() > 8);
    QCOMPARE(cfg, fileBytes(expected + QStringLiteral("/CFG_IN.BIN")));
    const QByteArray map = fileBytes(out + QStringLiteral("/ModbusMap.csv"));
    QVERIFY(!map.isEmpty());
    QCOMPARE(map, fileBytes(expected + QStringLiteral("/ModbusMap.csv")));
    QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"CFG_IN.BIN", "ModbusMap.csv"}));
}

int main(int argc, char **argv)
{
    QTemporaryDir work;
    g_work = &work;
    const QByteArray plantPath = QFile::encodeName(work.filePath(QLatin1String(kPlantName)));
    // The program's own arguments: the plant file, split at its blank as a shell would pass it
    // unquoted.
    const QList<QByteArray> words = plantPath.split(' ');
    std::vector<char *> appArgv = {argv[0]};
    for (const QByteArray &w : words)
        appArgv.push_back(const_cast<char *>(w.constData()));
    appArgv.push_back(nullptr);
    int appArgc = int(appArgv.size()) - 1;
    ZDQkApp application(appArgc, appArgv.data());
    TstCompileProgram tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_compileprogram.moc"
