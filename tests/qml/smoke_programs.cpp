// Starts each real program on the X server this test runs under (xvfb-run) with a plant file on
// its command line, waits for its window with the plant open, takes a screenshot into
// <build>/screenshots, quits it with Ctrl+Q typed through xdotool and expects exit code 0 and a log
// that names the program's version and holds no QML warning from start to quit.
#include <QtTest>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "configuration.h"
#include "plant.h"

namespace {

// Runs xdotool; whether it succeeded, with its output (without the line end) in out.
bool xdotool(const QStringList &args, QString *out = nullptr, int timeoutMs = 30000)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    const bool ok = p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return ok;
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Pixels of the area that are not the dark ground of the window.
int drawnPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) > 90 ? 1 : 0;
    return n;
}

// The share of light pixels in the area.
double brightShare(const QImage &image, const QRect &area)
{
    int light = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            light += qGray(image.pixel(x, y)) > 180 ? 1 : 0;
            ++all;
        }
    return all ? double(light) / all : 0;
}

// The lines of a log that report a QML warning or error: a level above info and a QML file or
// a script error in the text.
QStringList qmlWarnings(const QByteArray &log)
{
    QStringList found;
    for (const QByteArray &line : log.split('\n')) {
        const QString text = QString::fromUtf8(line);
        const bool reported = text.contains(QLatin1String(" - Warning: ")) || text.contains(QLatin1String(" - Critical: "))
            || text.contains(QLatin1String(" - Fatal: "));
        const bool qml = text.contains(QLatin1String(".qml")) || text.contains(QLatin1String("TypeError"))
            || text.contains(QLatin1String("ReferenceError"));
        if (reported && qml)
            found << text;
    }
    return found;
}

} // namespace

class TstProgramSmoke : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startShowQuit_data();
    void startShowQuit();
    void annunciatorPageOfEachEdition_data();
    void annunciatorPageOfEachEdition();
};

void TstProgramSmoke::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), qPrintable(QGuiApplication::platformName()));
    QVERIFY2(xdotool({QStringLiteral("version")}), "xdotool is missing");
    QVERIFY(QDir().mkpath(QStringLiteral(TESSIVO_SCREENSHOT_DIR)));
}

void TstProgramSmoke::startShowQuit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("Tessivo") << QStringLiteral(TESSIVO_PROGRAM) << QByteArray("2.7");
    QTest::newRow("TessivoXE") << QStringLiteral(TESSIVO_PROGRAM_XE) << QByteArray("2.4");
}

void TstProgramSmoke::startShowQuit()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, version);
    const QString name = QFileInfo(program).fileName();

    // A working folder of its own, with the software-rendering marker and private settings.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QFile marker(work.filePath(QStringLiteral("swgl.par")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), work.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), work.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));

    // A plant of the first preset, saved as the program saves it.
    const QString plantPath = work.filePath(QStringLiteral("north wing.vzd"));
    {
        Configuration::instance()->loadDefaultConfig();
        Plant plant;
        QVERIFY(plant.newPlant());
        plant.setDescription(QStringLiteral("North wing"));
        QCOMPARE(plant.saveToFile(plantPath), APP_ERR_NONE);
    }

    QProcess process;
    process.setWorkingDirectory(work.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {plantPath});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    auto stop = qScopeGuard([&] {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    });

    QString windows;
    QVERIFY2(xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(process.processId())},
                     &windows, 60000),
             "no window appeared");
    const QString window = windows.section(QLatin1Char('\n'), 0, 0);
    // The window may appear before the application has set its title; the title names the open
    // plant once it is read.
    QString title;
    QTRY_COMPARE_WITH_TIMEOUT((xdotool({QStringLiteral("getwindowname"), window}, &title), title),
                              plantPath + QStringLiteral(": North wing - VTJ1-02 Vennick-Quorvel"), 20000);

    // The first frames take a moment: wait until the window shows more than a few colours.
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage(), colourCount(shot) > 20),
        20000);
    QTest::qWait(1000);
    shot = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
    QVERIFY(shot.save(QStringLiteral(TESSIVO_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    QVERIFY(shot.width() >= 750 && shot.height() >= 650);

    // The window takes the focus a moment after the X server gives it, and a key typed before
    // that is lost: Ctrl+Q is typed again until the program ends. A program that is already
    // ending (its window may be gone) is only waited for.
    bool ended = false;
    for (int attempt = 0; attempt < 6 && !ended; ++attempt) {
        if (xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, nullptr, 10000))
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
        ended = process.waitForFinished(20000);
    }
    QVERIFY2(ended, "Ctrl+Q did not end the program");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    QFile log(work.filePath(QStringLiteral("data/Vennick-Quorvel/VTJ1-02/zdq7.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(text.contains("APPLICATION START: \"VTJ1-02\" \tv:  " + version + " \t"));
    QVERIFY(text.contains("Info: Start Main Loop.\n"));
    QVERIFY(text.contains("APPLICATION END: \"VTJ1-02\""));
    const QStringList warnings = qmlWarnings(text);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TstProgramSmoke::annunciatorPageOfEachEdition_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("viewerTypes"); // the viewer tab shows the type and zone columns
    QTest::newRow("Tessivo") << QStringLiteral(TESSIVO_PROGRAM) << QByteArray("2.7") << true;
    QTest::newRow("TessivoXE") << QStringLiteral(TESSIVO_PROGRAM_XE) << QByteArray("2.4") << false;
}

// The program opens the annunciator page of CPU 1 through the plant tree (Panel Configuration,
// CPU 1, Annunciators); TessivoXE's viewer tab has neither a type nor a zone column. Screenshots
// of the page go to <build>/screenshots.
void TstProgramSmoke::annunciatorPageOfEachEdition()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, version);
    QFETCH(bool, viewerTypes);
    const QString name = QFileInfo(program).fileName();

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QFile marker(work.filePath(QStringLiteral("swgl.par")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), work.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), work.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));

    const QString plantPath = work.filePath(QStringLiteral("east wing.vzd"));
    {
        Configuration::instance()->loadDefaultConfig();
        Plant plant;
        QVERIFY(plant.newPlant());
        plant.setDescription(QStringLiteral("East wing"));
        QCOMPARE(plant.saveToFile(plantPath), APP_ERR_NONE);
    }

    QProcess process;
    process.setWorkingDirectory(work.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {plantPath});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    auto stop = qScopeGuard([&] {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    });
    QString windows;
    QVERIFY2(xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(process.processId())},
                     &windows, 60000),
             "no window appeared");
    const QString window = windows.section(QLatin1Char('\n'), 0, 0);
    QString title;
    QTRY_COMPARE_WITH_TIMEOUT((xdotool({QStringLiteral("getwindowname"), window}, &title), title),
                              plantPath + QStringLiteral(": East wing - VTJ1-02 Vennick-Quorvel"), 20000);
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage(), colourCount(shot) > 20),
        20000);

    auto grab = [&window] { return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage(); };
    // Clicks at a place of the window until the condition holds: a click that comes while the
    // window is still busy with the one before may be lost.
    auto clickUntil = [&](int x, int y, const std::function<bool(const QImage &)> &done) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                     QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
            QDeadlineTimer deadline(5000);
            while (!deadline.hasExpired()) {
                if (done(grab()))
                    return true;
                QTest::qWait(100);
            }
        }
        return false;
    };
    // The plant tree's rows are 64 pixels high, the first centred at y 114; the branch marks of the
    // first two levels sit at x 9 and 29, the icons at x 46 to 117.
    QVERIFY2(clickUntil(9, 178, [](const QImage &i) { return drawnPixels(i, QRect(60, 220, 40, 45)) > 100; }),
             "Panel Configuration does not open");
    QVERIFY2(clickUntil(29, 242, [](const QImage &i) { return drawnPixels(i, QRect(66, 290, 50, 32)) > 100; }),
             "CPU 1 does not open");
    // The annunciator page: its row selected (light), and the viewer tab's table drawn.
    QVERIFY2(clickUntil(160, 306,
                        [](const QImage &i) {
                            return brightShare(i, QRect(0, 280, 40, 50)) > 0.9
                                && drawnPixels(i, QRect(340, 240, 580, 400)) > 2000;
                        }),
             "the annunciator page does not open");
    // Its frames settle: two grabs in a row are alike.
    QImage page;
    QImage before;
    QTRY_VERIFY_WITH_TIMEOUT((before = page, page = grab(), page == before), 20000);
    QVERIFY(page.save(QStringLiteral(TESSIVO_SCREENSHOT_DIR "/") + name + QStringLiteral("-annunciators.png")));
    // The type and zone columns take the table beyond its width: a horizontal scroll bar, a light
    // band of 8 rows or more across the table's foot (its frame is a light line of one).
    int band = 0;
    int widest = 0;
    for (int y = page.height() - 80; y < page.height() - 30; ++y) {
        band = brightShare(page, QRect(360, y, 540, 1)) > 0.8 ? band + 1 : 0;
        widest = std::max(widest, band);
    }
    QCOMPARE(widest >= 8, viewerTypes);

    bool ended = false;
    for (int attempt = 0; attempt < 6 && !ended; ++attempt) {
        if (xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, nullptr, 10000))
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
        ended = process.waitForFinished(20000);
    }
    QVERIFY2(ended, "Ctrl+Q did not end the program");
    QCOMPARE(process.exitCode(), 0);
    QFile log(work.filePath(QStringLiteral("data/Vennick-Quorvel/VTJ1-02/zdq7.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(text.contains("APPLICATION START: \"VTJ1-02\" \tv:  " + version + " \t"));
    const QStringList warnings = qmlWarnings(text);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstProgramSmoke)
#include "smoke_programs.moc"
