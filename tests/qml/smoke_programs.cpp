// Starts each real program on the X server this test runs under (xvfb-run) with a plant file on
// its command line, waits for its window with the plant open, takes a screenshot into
// <build>/screenshots, quits it with Ctrl+Q typed through xdotool and expects exit code 0 and a log
// that names the program's version and holds no QML warning from start to quit. A second case
// clicks through the tree of each program by window position and checks that the loop page and
// the annunciators' page show in the working area, and that only Tessivo's viewer table has its
// type and zone columns. A third starts each program in Arabic and opens each menu of its bar with a
// click.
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

// The share of the pixels in the area lighter than the grey level.
double brightShare(const QImage &image, const QRect &area, int level)
{
    int light = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            light += qGray(image.pixel(x, y)) > level ? 1 : 0;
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

// A program started on a plant file, for the cases that click through its window: its working
// folder, process and window; the window is set to 960x720 at the screen's corner.
struct ClickedProgram {
    QTemporaryDir work;
    QProcess process;
    QString window;

    ~ClickedProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QImage grab() const { return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage(); }
};

// The part of a window picture inside rect, as one value per pixel.
QVector<QRgb> pixels(const QImage &image, const QRect &rect)
{
    QVector<QRgb> out;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out << image.pixel(x, y);
    return out;
}

// Pixels that differ between two pictures of the same size inside rect.
int changedPixels(const QImage &a, const QImage &b, const QRect &rect)
{
    const QVector<QRgb> pa = pixels(a, rect);
    const QVector<QRgb> pb = pixels(b, rect);
    if (pa.size() != pb.size())
        return pa.size();
    int n = 0;
    for (int i = 0; i < pa.size(); ++i)
        n += pa.at(i) != pb.at(i) ? 1 : 0;
    return n;
}

// Colours inside rect: the working area's empty background has two (its grid), a row of the tree
// or a page hundreds.
int colours(const QImage &image, const QRect &rect)
{
    const QVector<QRgb> all = pixels(image, rect);
    return QSet<QRgb>(all.cbegin(), all.cend()).size();
}

constexpr int kDrawn = 20;

} // namespace

class TstProgramSmoke : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startShowQuit_data();
    void startShowQuit();
    void loopAndAnnunciatorPages_data();
    void loopAndAnnunciatorPages();
    void menusInArabic_data() { loopAndAnnunciatorPages_data(); }
    void menusInArabic();

private:
    // Starts program on a new plant of the first preset saved to a file, in the language of that
    // code; false when it shows no window with that plant.
    bool start(ClickedProgram &run, const QString &program, const QString &language = QStringLiteral("en"));
    // Ends the program with Ctrl+Q; its log names the version and holds no QML warning.
    void quitCleanly(ClickedProgram &run, const QByteArray &version);
    // Clicks at a window position and waits until the picture inside `drawn` shows more than a
    // few colours and differs from the one before the click in more than a twentieth of its
    // pixels; saves the picture as `shot`.
    bool clickAndWait(const ClickedProgram &run, const QPoint &at, const QRect &drawn, const QString &shot);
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

void TstProgramSmoke::loopAndAnnunciatorPages_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("viewerTypes"); // the viewer tab shows the type and zone columns
    QTest::newRow("Tessivo") << QStringLiteral(TESSIVO_PROGRAM) << QByteArray("2.7") << true;
    QTest::newRow("TessivoXE") << QStringLiteral(TESSIVO_PROGRAM_XE) << QByteArray("2.4") << false;
}

bool TstProgramSmoke::start(ClickedProgram &run, const QString &program, const QString &language)
{
    if (!run.work.isValid())
        return false;
    QDir(run.work.path()).mkpath(QStringLiteral("config/Vennick-Quorvel"));
    QFile settings(run.work.filePath(QStringLiteral("config/Vennick-Quorvel/VTJ1-02.conf")));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write("[General]\ndefaultLanguage=" + language.toLatin1() + "\n") < 0 || !settings.flush())
        return false;
    settings.close();
    QFile marker(run.work.filePath(QStringLiteral("swgl.par")));
    if (!marker.open(QIODevice::WriteOnly))
        return false;
    marker.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), run.work.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), run.work.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), run.work.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), run.work.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    const QString plantPath = run.work.filePath(QStringLiteral("south wing.vzd"));
    {
        Configuration::instance()->loadDefaultConfig();
        Plant plant;
        if (!plant.newPlant())
            return false;
        plant.setDescription(QStringLiteral("South wing"));
        if (plant.saveToFile(plantPath) != APP_ERR_NONE)
            return false;
    }
    run.process.setWorkingDirectory(run.work.path());
    run.process.setProcessEnvironment(env);
    run.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.process.start(program, {plantPath});
    if (!run.process.waitForStarted())
        return false;
    QString windows;
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(run.process.processId())},
                 &windows, 60000))
        return false;
    run.window = windows.section(QLatin1Char('\n'), 0, 0);
    QString title;
    const QString expected = plantPath + QStringLiteral(": South wing - VTJ1-02 Vennick-Quorvel");
    if (!QTest::qWaitFor([&] { return xdotool({QStringLiteral("getwindowname"), run.window}, &title) && title == expected; },
                         20000))
        return false;
    xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), run.window, QStringLiteral("0"), QStringLiteral("0")});
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), run.window, QStringLiteral("960"), QStringLiteral("720")});
    // The window is drawn at its new size once the picture has that size and more than a few colours.
    return QTest::qWaitFor([&] {
        const QImage shot = run.grab();
        return shot.size() == QSize(960, 720) && colourCount(shot) > 20;
    }, 20000);
}

bool TstProgramSmoke::clickAndWait(const ClickedProgram &run, const QPoint &at, const QRect &drawn, const QString &shot)
{
    const QImage before = run.grab();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), run.window, QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    QImage after;
    const bool shown = QTest::qWaitFor([&] {
        after = run.grab();
        return colours(after, drawn) > kDrawn && changedPixels(before, after, drawn) * 20 > drawn.width() * drawn.height();
    }, 20000);
    after.save(QStringLiteral(TESSIVO_SCREENSHOT_DIR "/") + shot + QStringLiteral(".png"));
    return shown;
}

// At 960x720 the tree takes the left third under the tool bar, the pages the rest. The tree is
// opened by its arrows (Panel Configuration, then the CPU); a click on the loop shows the loop
// page and one on the CPU's annunciators node their page: each time the working area shows a
// page (the table of the loop, the annunciators' table), not the empty background. TessivoXE's
// viewer tab has neither a type nor a zone column.
void TstProgramSmoke::loopAndAnnunciatorPages()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, version);
    QFETCH(bool, viewerTypes);
    const QString name = QFileInfo(program).fileName();
    ClickedProgram run;
    QVERIFY2(start(run, program), "the program did not show the plant");
    const QImage first = run.grab();
    const QRect cpuRow(40, 215, 280, 55);
    const QRect annunciatorRow(60, 280, 260, 55);
    const QRect loopRow(60, 345, 260, 55);
    const QRect pageArea(330, 190, 630, 500);
    QVERIFY2(colours(first, cpuRow) <= kDrawn, qPrintable(QString::number(colours(first, cpuRow))));
    QVERIFY2(clickAndWait(run, QPoint(9, 178), cpuRow, name + QStringLiteral("_tree")), "no CPU under the panel");
    QVERIFY2(clickAndWait(run, QPoint(29, 242), loopRow, name + QStringLiteral("_cpu")), "no loop under the CPU");
    const QImage cpu = run.grab();
    QVERIFY(colours(cpu, annunciatorRow) > kDrawn);
    QVERIFY2(clickAndWait(run, QPoint(150, 370), pageArea, name + QStringLiteral("_loop")), "the loop page is empty");
    QVERIFY2(clickAndWait(run, QPoint(150, 306), pageArea, name + QStringLiteral("_annunciators")),
             "the annunciators' page is empty");
    // Its frames settle: two grabs in a row are alike. The condition grabs, so it is checked once a
    // round (QTRY's macros check it again after it held, and a cursor blinking between the two
    // grabs failed the case).
    QImage page;
    QImage before;
    QVERIFY(QTest::qWaitFor([&] {
        before = page;
        page = run.grab();
        return page == before;
    }, 20000));
    // The type and zone columns take the table beyond its width: the handle of a horizontal
    // scroll bar, a band of 6 rows or more lighter than the dark ground across most of the
    // table's foot (its frame is a light line of one).
    int band = 0;
    int widest = 0;
    for (int y = page.height() - 80; y < page.height() - 30; ++y) {
        band = brightShare(page, QRect(360, y, 540, 1), 100) > 0.5 ? band + 1 : 0;
        widest = std::max(widest, band);
    }
    QCOMPARE(widest >= 6, viewerTypes);
    quitCleanly(run, version);
}

void TstProgramSmoke::quitCleanly(ClickedProgram &run, const QByteArray &version)
{
    bool ended = false;
    for (int attempt = 0; attempt < 6 && !ended; ++attempt) {
        if (xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), run.window}, nullptr, 10000))
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
        ended = run.process.waitForFinished(20000);
    }
    QVERIFY2(ended, "Ctrl+Q did not end the program");
    QCOMPARE(run.process.exitCode(), 0);
    QFile log(run.work.filePath(QStringLiteral("data/Vennick-Quorvel/VTJ1-02/zdq7.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(text.contains("APPLICATION START: \"VTJ1-02\" \tv:  " + version + " \t"));
    const QStringList warnings = qmlWarnings(text);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// In Arabic the bar keeps its titles' order from the left (File, Options, About at 960x720): a
// click on each shows its menu, a window of the program's own beside the main one, which Escape
// closes. Each open menu is saved as <program>_ar_menu<n>.png.
void TstProgramSmoke::menusInArabic()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, version);
    const QString name = QFileInfo(program).fileName();
    ClickedProgram run;
    QVERIFY2(start(run, program, QStringLiteral("ar")), "the program did not show the plant");
    const auto windowsShown = [&] {
        QString out;
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(run.process.processId())},
                &out);
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    };
    QCOMPARE(windowsShown(), 1);
    const int titles[] = {25, 82, 165};
    for (int i = 0; i < 3; ++i) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), run.window, QString::number(titles[i]),
                 QStringLiteral("12"), QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY2(QTest::qWaitFor([&] { return windowsShown() == 2; }, 10000), qPrintable(QString::number(i)));
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(0, 0, 960, 400).save(
            QStringLiteral(TESSIVO_SCREENSHOT_DIR "/%1_ar_menu%2.png").arg(name).arg(i));
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY2(QTest::qWaitFor([&] { return windowsShown() == 1; }, 10000), qPrintable(QString::number(i)));
    }
    quitCleanly(run, version);
}

QTEST_MAIN(TstProgramSmoke)
#include "smoke_programs.moc"
