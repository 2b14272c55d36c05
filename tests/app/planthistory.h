// The one plant object through a history of plants: after an open, a new plant of either panel
// model or LIBs added to an opened plant, the plant and its outputs (CFG_IN.BIN, ModbusMap.csv, the
// saved plant file, the boxes shown; on the rows after the largest plant also the CSV folder with
// its XML and the PDF text) equal those of a fresh program that takes the same last step, whatever
// plant the program held before.
// The rows are shared by several test programs, each taking the rows whose last step goes to some of
// the plants (a plant's name, or the new plant's type): a fresh program's outputs are made once per
// last step, and each program stays short.
#pragma once

#include <QtTest>

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "configuration.h"
#include "pdftext.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantcontent.h"
#include "scriptedfiledialogs.h"
#include "testutil.h"
#include "zdparametersreference.h"
#include "zdprompt.h"
#include "zdqkapp.h"

using testutil::ScriptedFileDialogs;

namespace {

ZDQkApp *app()
{
    return ZDQkApp::instance();
}

Plant *plant()
{
    return app()->plant();
}

constexpr int kModelVtj1 = 9;
constexpr int kBoardOf4Libs = 8; // "VT-Q0": 2 to 4 LIBs

// Answers every box as a user who goes on would: the new plant's type as asked, no save of the
// plant held, the folder not opened, else Yes or Ok. Each box is kept with the output folder's
// path replaced.
class GoOnPrompt : public ZDPrompt
{
public:
    GoOnPrompt(int plantType, QString folder) : m_plantType(plantType), m_folder(std::move(folder))
    {
        m_previous = ZDPrompt::install(this);
    }
    ~GoOnPrompt() override { ZDPrompt::install(m_previous); }

    int ask(const PromptRequest &request) override
    {
        QString line = request.describe();
        asked << line.replace(m_folder, QStringLiteral("<out>"));
        if (!request.choices.isEmpty())
            return PromptChoice + m_plantType;
        if (request.buttons & PromptRequest::Discard)
            return PromptRequest::Discard;
        if ((request.buttons & PromptRequest::No) && line.contains(QLatin1String("open the folder")))
            return PromptRequest::No;
        if (request.buttons & PromptRequest::Yes)
            return PromptRequest::Yes;
        return request.buttons & PromptRequest::Ok ? int(PromptRequest::Ok) : int(PromptClosed);
    }

    QStringList asked;

private:
    int m_plantType;
    QString m_folder;
    ZDPrompt *m_previous = nullptr;
};

// Each CPU's LIB list as the plant holds it, enabled or not, with its loops' kind and line.
QString libsText(const Plant &p)
{
    QStringList lines;
    for (int c = 0; c < p.cpuSystem.count(); ++c) {
        const CPUDevice &cpu = *p.cpuSystem.cpu(c);
        QString line = QStringLiteral("CPU %1 %2 board %3:").arg(cpu.number()).arg(cpu.isEnabled()).arg(cpu.boardType());
        for (const ZDLib &lib : cpu.libs()) {
            line += QStringLiteral(" [LIB %1 %2").arg(lib.index()).arg(lib.isEnabled());
            for (int l = 0; l < lib.loopCount(); ++l)
                line += QStringLiteral(" %1/%2/%3").arg(lib.loop(l)->type).arg(lib.loop(l)->open).arg(lib.loop(l)->isEmpty());
            line += QLatin1Char(']');
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

bool writeText(const QString &path, const QString &text)
{
    QFile f(path);
    const QByteArray bytes = text.toUtf8();
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// The last step: "open" a plant file, "open+libs" the same then CPU 1 given the board of four LIBs
// and four LIBs, "new" a new plant of the plant type numbered `arg`.
QString takeStep(const QString &kind, const QString &arg, const QString &folder)
{
    GoOnPrompt prompt(arg.toInt(), folder);
    if (kind == QLatin1String("new")) {
        app()->onFileNewMenu();
    } else {
        app()->openFile(arg);
        if (kind == QLatin1String("open+libs")) {
            plant()->setCPUType(0, kBoardOf4Libs);
            plant()->setCPULibCount(0, 4);
        }
    }
    // The new-plant box offers the type of the preset in use first, which the plant before chose.
    return kind == QLatin1String("new") ? QString() : prompt.asked.join(QLatin1Char('\n'));
}

// The outputs of the plant held, made through the program's commands into `folder`: the compile and
// the saved plant file, and with `all` the CSV folder and the PDF report's text; each output's boxes
// in a file of its own. Empty when all were written, else what failed.
QString writeOutputs(const QString &folder, const QString &stepBoxes, bool all)
{
    QDir dir(folder);
    for (const char *sub : {"compile", "csv"})
        if (!dir.mkpath(QLatin1String(sub)))
            return QStringLiteral("no folder ") + QLatin1String(sub);
    const auto boxes = [&](const char *name, const std::function<void()> &command) {
        GoOnPrompt prompt(0, folder);
        command();
        return writeText(dir.filePath(QLatin1String(name)), prompt.asked.join(QLatin1Char('\n')));
    };
    const auto chosen = [&](const QString &path, bool urlOpens, void (ZDQkApp::*command)()) {
        return [=] {
            ScriptedFileDialogs dialogs({path});
            dialogs.urlOpens = urlOpens;
            (app()->*command)();
        };
    };
    const QString plantFile = dir.filePath(QStringLiteral("plant") + ZDParametersReference().getDefaultFileExtensione());
    if (!writeText(dir.filePath(QStringLiteral("boxes step.txt")), stepBoxes)
        || !boxes("boxes compile.txt", chosen(dir.filePath(QStringLiteral("compile")), false, &ZDQkApp::onCompileBtnClicked))
        || !boxes("boxes save.txt", chosen(plantFile, false, &ZDQkApp::onFileSaveAs)))
        return QStringLiteral("boxes not written");
    if (all) {
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        if (!boxes("boxes csv.txt", chosen(dir.filePath(QStringLiteral("csv")), false, &ZDQkApp::onXlsExportBtnClicked))
            || !boxes("boxes pdf.txt", chosen(pdf, true, &ZDQkApp::onPdfExportBtnClicked)))
            return QStringLiteral("boxes not written");
        QByteArray text;
        QString why;
        if (!testutil::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text, &why))
            return why;
        if (!dir.remove(QStringLiteral("report.pdf")) || !writeText(dir.filePath(QStringLiteral("report.txt")), QString::fromUtf8(text)))
            return QStringLiteral("report text not written");
    }
    const QString plantText = testutil::plantText(*plant()) + QLatin1Char('\n') + libsText(*plant());
    return writeText(dir.filePath(QStringLiteral("plant.txt")), plantText) ? QString() : QStringLiteral("plant text not written");
}

// The files of a folder and below, by path relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A file's bytes with what differs from run to run by design masked: the output folder's path and
// the time stamps of the CSV files and the report.
QByteArray comparable(const QString &folder, const QString &name)
{
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return "unreadable";
    QByteArray bytes = f.readAll();
    if (name.endsWith(QLatin1String(".csv")) || name.endsWith(QLatin1String(".xml"))
        || name.endsWith(QLatin1String(".txt"))) {
        static const QRegularExpression stamp(QStringLiteral("\\b\\d{8} \\d\\d:\\d\\d\\b|\\b\\d\\d\\.\\d\\d\\.\\d{4}\\b"));
        QString text = QString::fromUtf8(bytes);
        text.replace(folder, QStringLiteral("<out>"));
        text.replace(stamp, QStringLiteral("<time>"));
        bytes = text.toUtf8();
    }
    return bytes;
}

// The first difference between the outputs held and a fresh program's, which may have made more;
// empty when there is none.
QString firstDifference(const QString &held, const QString &fresh)
{
    const QStringList files = filesBelow(held);
    const QStringList freshFiles = filesBelow(fresh);
    for (const QString &name : files) {
        if (!freshFiles.contains(name))
            return name + QStringLiteral(" made by the fresh program too");
        const QString difference = testutil::firstByteDifference(comparable(held, name), comparable(fresh, name));
        if (!difference.isEmpty())
            return name + QStringLiteral(" differs ") + difference;
    }
    return files.contains(QStringLiteral("compile/CFG_IN.BIN")) ? QString() : QStringLiteral("no CFG_IN.BIN made");
}

// The program's start as the window makes it, then the loop left at once.
bool started()
{
    QTimer::singleShot(0, [] { app()->exit(0); });
    return app()->run() == 0 && app()->rootWindow();
}

// Plants of 1 to 16 CPUs, 1 to 4 LIBs, every loop protocol, networked and stand-alone, both panel
// models; saved before the history starts.
std::unique_ptr<Plant> builtPlant(const QString &name)
{
    if (name == QLatin1String("small"))
        return testutil::smallPlant();
    if (name == QLatin1String("four loops"))
        return testutil::fourLoopsPlant();
    if (name == QLatin1String("two full CPUs"))
        return testutil::largestPlant(2, kBoardOf4Libs);
    if (name == QLatin1String("filled")) {
        if (!testutil::useModel(testutil::kSampleModel, true))
            return nullptr;
        auto p = std::make_unique<Plant>();
        testutil::fillPlant(*p);
        return p;
    }
    if (name == QLatin1String("sixteen CPUs")) {
        // Networked, 16 CPUs of one LIB; CPU 1 with four LIBs whose lines are all open.
        auto p = testutil::samplePlant(true, QStringLiteral("Sixteen CPUs"));
        if (!p)
            return nullptr;
        for (int c = 0; c < 16; ++c) {
            CPUDevice &cpu = *p->cpuSystem.cpu(c);
            cpu.setEnabled(true);
            cpu.setDescription(QStringLiteral("Panel %1").arg(c + 1));
            ZDLoop loop(c + 1, 1, false, c % 2 ? ZD_LOOP_ZEFA : ZD_LOOP_ADV);
            testutil::typePoint(loop, ZD_FAMILY_SENSOR, 2 + c,
                                c % 2 ? testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003)
                                      : testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                                [c](ZDGenericPoint &d) { d.zone = c + 1; });
            cpu.setLoop(loop);
        }
        p->setCPUType(0, kBoardOf4Libs);
        p->setCPULibCount(0, 4);
        for (int l = 0; l < 8; ++l)
            p->cpuSystem.cpu(0)->setLoopOpen(l, true);
        return p;
    }
    if (name == QLatin1String("VTJ1 one CPU")) {
        // The other panel model, stand-alone: one CPU, one ZEFA loop with a module of channels.
        if (!testutil::useModel(kModelVtj1, false))
            return nullptr;
        auto p = std::make_unique<Plant>();
        p->setDescription(QStringLiteral("One CPU"));
        ZDLoop loop(1, 1, false, ZD_LOOP_ZEFA);
        testutil::typePoint(loop, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003),
                            [](ZDGenericPoint &d) { d.description = QStringLiteral("Smoke"); });
        testutil::typePoint(loop, ZD_FAMILY_MODULE, 4, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400F, testutil::kMon, 4),
                            [](ZDGenericPoint &m) { m.channels[0].description = QStringLiteral("Door"); });
        p->cpuSystem.cpu(0)->setLoop(loop);
        return p;
    }
    return nullptr;
}

const QStringList kPlants{QStringLiteral("small"),        QStringLiteral("four loops"),
                          QStringLiteral("two full CPUs"), QStringLiteral("filled"),
                          QStringLiteral("sixteen CPUs"),  QStringLiteral("VTJ1 one CPU")};

} // namespace

class TstPlantHistory : public QObject
{
    Q_OBJECT

public:
    explicit TstPlantHistory(QStringList targets) : m_targets(std::move(targets)) {}

    // A fresh program's last step and all its outputs: kind, argument, output folder. Answers what
    // failed.
    static QByteArray freshJob(const QStringList &args)
    {
        if (!started())
            return "no window";
        app()->ensurePlant();
        const QString boxes = takeStep(args.value(0), args.value(1), args.value(2));
        return writeOutputs(args.value(2), boxes, true).toUtf8();
    }

private slots:
    void initTestCase();
    void openedPlantIsAFreshProgramsAfterAnyPlant_data();
    void openedPlantIsAFreshProgramsAfterAnyPlant() { compareWithFresh(false); }
    void newPlantIsAFreshProgramsAfterAnyPlant_data();
    void newPlantIsAFreshProgramsAfterAnyPlant() { compareWithFresh(false); }
    void libsAddedAfterAnOpenAreAFreshProgramsAfterAnyPlant_data();
    void libsAddedAfterAnOpenAreAFreshProgramsAfterAnyPlant() { compareWithFresh(false); }
    void everyOutputIsAFreshProgramsAfterTheLargestPlant_data();
    void everyOutputIsAFreshProgramsAfterTheLargestPlant() { compareWithFresh(true); }

private:
    QString plantFile(const QString &name) const
    {
        return m_dir.filePath(name + ZDParametersReference().getDefaultFileExtensione());
    }
    static void addColumns();
    // The row, when its last step goes to one of this program's targets.
    void addRow(const QString &tag, const QString &before, const QString &kind, const QString &target) const;
    // The row's plant opened, its last step taken, the outputs made and compared with a fresh
    // program's (`all` of them, or the compile's, the plant file and the plant).
    void compareWithFresh(bool all);
    // The fresh program's outputs of a last step, made once.
    QString freshOutputs(const QString &kind, const QString &arg);

    QStringList m_targets;
    QTemporaryDir m_dir;
    QMap<QString, QString> m_fresh;
};

void TstPlantHistory::initTestCase()
{
    QVERIFY(m_dir.isValid());
    GoOnPrompt prompt(0, m_dir.path());
    for (const QString &name : kPlants) {
        const std::unique_ptr<Plant> p = builtPlant(name);
        QVERIFY2(p, qPrintable(name));
        QCOMPARE(p->saveToFile(plantFile(name)), APP_ERR_NONE);
    }
    QVERIFY(started());
    app()->ensurePlant();
}

QString TstPlantHistory::freshOutputs(const QString &kind, const QString &arg)
{
    const QString key = kind + QLatin1Char(' ') + arg;
    if (!m_fresh.contains(key)) {
        const QString folder = m_dir.filePath(QStringLiteral("fresh %1").arg(m_fresh.size()));
        QDir().mkpath(folder);
        const QByteArray failed = testutil::runChildJob(QStringLiteral("fresh"), {kind, arg, folder});
        if (!failed.isEmpty()) {
            qWarning() << "fresh program:" << failed;
            return QString();
        }
        m_fresh.insert(key, folder);
    }
    return m_fresh.value(key);
}

void TstPlantHistory::addColumns()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("kind");   // the last step: "open", "open+libs" or "new"
    QTest::addColumn<QString>("target"); // a plant's name, or the plant type's number
}

void TstPlantHistory::addRow(const QString &tag, const QString &before, const QString &kind, const QString &target) const
{
    if (m_targets.contains(target))
        QTest::newRow(qPrintable(tag)) << before << kind << target;
}

void TstPlantHistory::openedPlantIsAFreshProgramsAfterAnyPlant_data()
{
    addColumns();
    for (const QString &before : kPlants)
        for (const QString &target : kPlants)
            addRow(before + QStringLiteral(", then ") + target, before, QStringLiteral("open"), target);
}

void TstPlantHistory::newPlantIsAFreshProgramsAfterAnyPlant_data()
{
    addColumns();
    for (const QString &before : kPlants)
        for (const QString &type : {QStringLiteral("0"), QStringLiteral("1")})
            addRow(before + QStringLiteral(", then a new plant of type ") + type, before, QStringLiteral("new"), type);
}

void TstPlantHistory::libsAddedAfterAnOpenAreAFreshProgramsAfterAnyPlant_data()
{
    addColumns();
    for (const QString &before : kPlants)
        addRow(before + QStringLiteral(", then small with four LIBs"), before, QStringLiteral("open+libs"), QStringLiteral("small"));
}

void TstPlantHistory::everyOutputIsAFreshProgramsAfterTheLargestPlant_data()
{
    addColumns();
    const QString largest = QStringLiteral("two full CPUs");
    for (const QString &target : kPlants)
        addRow(target + QStringLiteral(" opened"), target == largest ? QStringLiteral("sixteen CPUs") : largest,
               QStringLiteral("open"), target);
    addRow(QStringLiteral("small with four LIBs"), largest, QStringLiteral("open+libs"), QStringLiteral("small"));
    for (const QString &type : {QStringLiteral("0"), QStringLiteral("1")})
        addRow(QStringLiteral("a new plant of type ") + type, largest, QStringLiteral("new"), type);
}

void TstPlantHistory::compareWithFresh(bool all)
{
    if (!QTest::currentDataTag())
        QSKIP("no row of this program's last steps");
    QFETCH(QString, before);
    QFETCH(QString, kind);
    QFETCH(QString, target);
    const QString arg = kind == QLatin1String("new") ? target : plantFile(target);
    const QString fresh = freshOutputs(kind, arg);
    QVERIFY2(!fresh.isEmpty(), "the fresh program's outputs were not made");

    QTemporaryDir held;
    {
        GoOnPrompt prompt(0, held.path());
        app()->openFile(plantFile(before));
        QCOMPARE(prompt.asked, QStringList());
    }
    const QString boxes = takeStep(kind, arg, held.path());
    const QString failed = writeOutputs(held.path(), boxes, all);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString difference = firstDifference(held.path(), fresh);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The test over the rows whose last step goes to one of `targets`.
int runPlantHistory(int argc, char **argv, const QStringList &targets)
{
    // The debug and info lines of many opens and compiles would only slow the test down.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    ZDQkApp application(appArgc, appArgv);
    testutil::runIfChildJob([](const QString &, const QStringList &args) { return TstPlantHistory::freshJob(args); });
    TstPlantHistory tc(targets);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
