// The "Zone Walk Test" box of the general parameters in the real window, once per program: after
// the mode buttons, an output taken on the picker, an Open in the same window, the page shown
// again, a language switch and a module removed, the picker shows the plant's walk-test point and
// no other output, in the language of the moment, and the box's message says where that point
// names no output module ("Invalid output module": none taken, or one that is gone) or where the
// plant has none to offer. The saved file holds what the page showed. The outputs made from an
// output taken in the session (CSV folder, PDF report, compiled files) are those made from the
// file saved and opened again. In Arabic and Hebrew as in English the picker's tree draws each
// level's branch mark and indent, its icons whole.
#include <QtTest>

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>

#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "pdftext.h"
#include "pointtype.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::findItem;
using testutil::nextFrame;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
// The preset's board of two to four LIBs.
constexpr int kManyLibBoard = 8;

// The plant files of the cases: CPU 1 with an output module "C1 L1 module 1.1" at loop 1 address
// 1 and, at loop 2 address 2, a four-channel module whose channel 1 is an input and channel 2 the
// output "C1 L2 module 2.2"; walk test none ("none"), or on module 1.1 ("on 1.1"); and the same
// CPU without modules ("no outputs"), walk test none.
enum class Fixture { None, On11, NoOutputs };

// The walk test of a plant: mode and point, "cpu.loop.module.sub".
QString walkText(const Plant &plant)
{
    return QStringLiteral("%1 %2.%3.%4.%5")
        .arg(plant.walkTest)
        .arg(plant.walkTestCPUID)
        .arg(plant.walkTestLoopID)
        .arg(plant.walkTestModuleID)
        .arg(plant.walkTestSubID);
}

// A key pressed and let go in the window.
void press(Qt::Key key)
{
    QCoreApplication::processEvents();
    QTest::keyPress(window(), key);
    QTest::keyRelease(window(), key);
    QCoreApplication::processEvents();
}

} // namespace

class TstWalkTestBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boxShowsThePlant_data();
    void boxShowsThePlant();
    void openPickerLiesOverTheMessage();
    void outputsNameTheOutputTheFileHolds();
    void pickerTreeInEachDirection_data();
    void pickerTreeInEachDirection();

private:
    // What the window's commands write from the open plant: the CSV folder's files, the PDF
    // report's words and the compiled files, each without the path it was written to and the
    // time it was written at.
    struct Outputs {
        QMap<QString, QByteArray> files;
        QStringList report;
    };
    bool outputs(const QString &tag, Outputs &out, QString &why);
    // The plant file of the fixture, written once.
    QString fixture(Fixture which);
    // One step of a case; false (with `why`) when the window does not let it happen.
    bool step(const QString &name, QString &why);
    // The general parameters page shown, its walk-test box in sight.
    bool showBox();
    // The picker opened with a click and the first output of loop `loop` (1 or 2) taken with
    // the keys.
    bool takeOutput(int loop, QString &why);
    // What the box shows: the picker's text (or "-" when it is not shown) and the message.
    QString shown() const;

    QTemporaryDir m_dir;
    QString m_path;
    QMap<Fixture, QString> m_fixtures;
    // The output of loop 2 as the picker names it: its channel's own address on ZEFA.
    QString m_loop2Output;
    int m_case = 0;
};

void TstWalkTestBox::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
}

void TstWalkTestBox::cleanup()
{
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    testutil::endCase();
}

QString TstWalkTestBox::fixture(Fixture which)
{
    if (m_fixtures.contains(which))
        return m_fixtures.value(which);
    const QString path = m_dir.filePath(QStringLiteral("fixture%1%2").arg(int(which)).arg(ZDParametersReference().getDefaultFileExtensione()));
    Plant source;
    source.newPlant();
    if (source.setPlantType(ZDPlantType::NETWORKED, false) != 1)
        return QString();
    testutil::ScriptedPrompt agree(QVector<int>(8, PromptRequest::Ok).toList());
    CPUDevice *cpu = source.cpuSystem.cpu(0);
    cpu->setEnabled(true);
    source.setCPUType(0, kManyLibBoard);
    source.setCPULibCount(0, 2);
    cpu->setDescription(QStringLiteral("Main"));
    if (!cpu->loop(1))
        return QString();
    if (which != Fixture::NoOutputs) {
        ZDLoop line1 = cpu->getLoop(0);
        const auto module11 = [](ZDGenericPoint &m) { m.description = QStringLiteral("C1 L1 module 1.1"); };
        if (!testutil::typePoint(line1, ZD_FAMILY_MODULE, 1, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut), module11)
            && !testutil::typePoint(line1, ZD_FAMILY_MODULE, 1, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon), module11))
            return QString();
        cpu->setLoop(line1);
        ZDLoop line2 = cpu->getLoop(1);
        const auto module22 = [](ZDGenericPoint &m) {
            m.channels[0].setSubType(testutil::kMon, true);
            m.channels[1].description = QStringLiteral("C1 L2 module 2.2");
        };
        const bool zefa = testutil::typePoint(line2, ZD_FAMILY_MODULE, 2, testutil::moduleType(ZD_PROTOCOL_ZEFA, 202, testutil::kCon, 4), module22);
        if (!zefa && !testutil::typePoint(line2, ZD_FAMILY_MODULE, 2, testutil::moduleType(ZD_PROTOCOL_ADV, 202, testutil::kCon, 4), module22))
            return QString();
        cpu->setLoop(line2);
        // A ZEFA channel has an address of its own.
        m_loop2Output = (zefa ? QStringLiteral("1.2.3") : QStringLiteral("1.2.2.2")) + QStringLiteral(" C1 L2 module 2.2");
    }
    if (which == Fixture::On11) {
        source.walkTest = 2;
        source.setWalkTestPoint(1, 1, 1, 0);
    }
    if (source.saveToFile(path) != APP_ERR_NONE)
        return QString();
    m_fixtures.insert(which, path);
    return path;
}

bool TstWalkTestBox::showBox()
{
    app()->onGeneralParametersPageSelected();
    QQuickItem *button = nullptr;
    if (!QTest::qWaitFor([&] { return (button = shownItem(QStringLiteral("walkModule"))) != nullptr; }))
        return false;
    testutil::scrollIntoView(button);
    nextFrame();
    return true;
}

bool TstWalkTestBox::takeOutput(int loop, QString &why)
{
    QQuickItem *picker = shownItem(QStringLiteral("walkTree"));
    QQuickItem *field = picker ? findItem(picker, QStringLiteral("field")) : nullptr;
    if (!field) {
        why = QStringLiteral("no picker shown");
        return false;
    }
    testutil::scrollIntoView(field);
    nextFrame();
    clickOn(field);
    if (!QTest::qWaitFor([&] { return picker->property("currentState").toString() == QLatin1String("dropDown"); })) {
        why = QStringLiteral("a click on the picker opens no tree");
        return false;
    }
    // The tree opens on the CPU with its loops shown: Down to the loop, Return opens it, Down to
    // its module; loop 1's is an output, which Return takes; loop 2's has channels: Return opens
    // it, Down to its first output, which Return takes.
    const QVector<Qt::Key> keys = loop == 1
        ? QVector<Qt::Key>{Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}
        : QVector<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return};
    for (Qt::Key key : keys)
        press(key);
    if (!QTest::qWaitFor([&] { return picker->property("currentState").toString() == QLatin1String("base"); })) {
        why = QStringLiteral("the picker stays open");
        return false;
    }
    return true;
}

bool TstWalkTestBox::step(const QString &name, QString &why)
{
    const auto click = [&](const char *button) {
        QQuickItem *item = shownItem(QString::fromLatin1(button));
        if (!item) {
            why = QStringLiteral("%1 not shown").arg(QLatin1String(button));
            return false;
        }
        clickOn(item);
        nextFrame();
        return true;
    };
    if (name == QLatin1String("module"))
        return click("walkModule");
    if (name == QLatin1String("sounders"))
        return click("walkSounders");
    if (name == QLatin1String("none"))
        return click("walkNone");
    if (name == QLatin1String("take"))
        return takeOutput(2, why);
    if (name == QLatin1String("open on 1.1")) {
        const QString path = m_path + QStringLiteral(".on11") + ZDParametersReference().getDefaultFileExtensione();
        if (!QFile::copy(fixture(Fixture::On11), path) || !testutil::openPlantFile(path)) {
            why = QStringLiteral("the file does not open");
            return false;
        }
        m_path = path;
        return true;
    }
    if (name == QLatin1String("page")) {
        app()->onPlantInfoPageSelected();
        nextFrame();
        if (!showBox()) {
            why = QStringLiteral("the box is not shown");
            return false;
        }
        return true;
    }
    if (name == QLatin1String("arabic") || name == QLatin1String("english")) {
        app()->onSelectLanguage(name == QLatin1String("arabic") ? QStringLiteral("zdq7_ar.qm") : QStringLiteral("zdq7_en.qm"));
        nextFrame();
        return true;
    }
    if (name == QLatin1String("remove loop 2's module")) {
        Plant *plant = app()->plant();
        ZDLoop line = plant->cpuSystem.cpu(0)->getLoop(1);
        line.point(1, ZD_FAMILY_MODULE)->clear();
        plant->setLoop(line);
        return true;
    }
    why = QStringLiteral("no step ") + name;
    return false;
}

QString TstWalkTestBox::shown() const
{
    QQuickItem *picker = shownItem(QStringLiteral("walkTree"));
    QQuickItem *field = picker ? findItem(picker, QStringLiteral("field")) : nullptr;
    QQuickItem *message = shownItem(QStringLiteral("walkMessage"));
    return QStringLiteral("picker '%1' message '%2'")
        .arg(field ? field->property("text").toString() : QStringLiteral("-"),
             message ? message->property("text").toString() : QString());
}

void TstWalkTestBox::boxShowsThePlant_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QStringList>("steps");
    // What the box shows, with "@2" for loop 2's output and "@choose" for the picker's word when
    // it names no output; "|", the plant's walk test; "|", the saved file's.
    QTest::addColumn<QString>("expected");

    const QString invalid = QStringLiteral("Invalid output module");
    const QString noOutputs = QStringLiteral("No output modules available to use during Walk-Test");
    const auto row = [](const char *name, Fixture file, const QStringList &steps, const QString &box, const char *plant,
                        const char *saved) {
        QTest::newRow(name) << int(file) << steps
                            << box + QStringLiteral(" | ") + QLatin1String(plant) + QStringLiteral(" | ") + QLatin1String(saved);
    };
    const QString chosen2 = QStringLiteral("picker '@2' message ''");
    const QString unset = QStringLiteral("picker '@choose' message '%1'").arg(invalid);
    // The configuration cannot hold "no output": an unset point goes as the network's first
    // address, and reads back as such.
    row("output taken", Fixture::None, {"module", "take"}, chosen2, "2 1.2.2.2", "2 1.2.2.2");
    row("(a) output taken, sounders, module again", Fixture::None, {"module", "take", "sounders", "module"}, unset,
        "2 -1.-1.-1.-1", "2 1.1.1.1");
    row("(a) ... and the page shown again", Fixture::None, {"module", "take", "sounders", "module", "page"}, unset,
        "2 -1.-1.-1.-1", "2 1.1.1.1");
    row("output taken, none", Fixture::None, {"module", "take", "none"}, QStringLiteral("picker '-' message ''"),
        "0 -1.-1.-1.-1", "0 -1.-1.-1.-1");
    // The file opened names module 1.1 (its single output read back as channel 1).
    row("(b) output taken, then a file opened", Fixture::None, {"module", "take", "open on 1.1", "page"},
        QStringLiteral("picker '1.1.1 C1 L1 module 1.1' message ''"), "2 1.1.1.1", "2 1.1.1.1");
    row("(c) a plant without walk test shown, then a file opened", Fixture::None, {"open on 1.1", "page"},
        QStringLiteral("picker '1.1.1 C1 L1 module 1.1' message ''"), "2 1.1.1.1", "2 1.1.1.1");
    row("(d) module, nothing taken", Fixture::None, {"module"}, unset, "2 -1.-1.-1.-1", "2 1.1.1.1");
    row("(d) module on a plant without output modules", Fixture::NoOutputs, {"module"},
        QStringLiteral("picker '-' message '%1'").arg(noOutputs), "2 -1.-1.-1.-1", "2 1.1.1.1");
    row("module, nothing taken, in Arabic then English", Fixture::None, {"arabic", "module", "english"}, unset,
        "2 -1.-1.-1.-1", "2 1.1.1.1");
    row("output taken in Arabic, then English", Fixture::None, {"arabic", "module", "take", "english"}, chosen2,
        "2 1.2.2.2", "2 1.2.2.2");
    // The point stays the plant's; the module at it is gone.
    row("output taken, its module removed, the page shown again", Fixture::None,
        {"module", "take", "remove loop 2's module", "page"},
        QStringLiteral("picker '1.2.2.2' message '%1'").arg(invalid), "2 1.2.2.2", "2 1.2.2.2");
}

void TstWalkTestBox::boxShowsThePlant()
{
    QFETCH(int, file);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    // Each case on a copy of its fixture, opened.
    const QString source = fixture(Fixture(file));
    QVERIFY2(!source.isEmpty(), "the fixture is not made");
    m_path = m_dir.filePath(QStringLiteral("case%1%2").arg(++m_case).arg(ZDParametersReference().getDefaultFileExtensione()));
    QVERIFY(QFile::copy(source, m_path));
    QVERIFY(testutil::openPlantFile(m_path));
    QVERIFY(showBox());
    testutil::ScriptedPrompt prompt;

    for (const QString &name : steps) {
        QString why;
        QVERIFY2(step(name, why), qPrintable(name + QStringLiteral(": ") + why));
        nextFrame();
        // The words the box shows are those of the language of the moment: the picker names an
        // output by its address or says that it names none.
        QQuickItem *picker = shownItem(QStringLiteral("walkTree"));
        const QString field = picker ? findItem(picker, QStringLiteral("field"))->property("text").toString() : QString();
        QQuickItem *message = shownItem(QStringLiteral("walkMessage"));
        const QString text = message ? message->property("text").toString() : QString();
        QVERIFY2((field.isEmpty() || field.at(0).isDigit() || field == qtTrId("WALK_TEST_OUTPUT_SELECTION"))
                     && (text.isEmpty() || text == qtTrId("InvalidOutputModule")
                         || text == qtTrId("NonCiSonoModuliDiUscitaAttivi")),
                 qPrintable(QStringLiteral("after %1: %2").arg(name, shown())));
    }
    nextFrame();

    QString box = shown();
    box.replace(m_loop2Output, QStringLiteral("@2")).replace(qtTrId("WALK_TEST_OUTPUT_SELECTION"), QStringLiteral("@choose"));
    const QString plant = walkText(*app()->plant());

    // Saved as the user saves it.
    const QByteArray written = fileBytes(m_path);
    QVERIFY(testutil::activate(window()));
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(fileBytes(m_path) != written || !app()->plant()->isModified());
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(box + QStringLiteral(" | ") + plant + QStringLiteral(" | ") + walkText(saved), expected);
    QVERIFY2(prompt.asked.isEmpty(), qPrintable(prompt.asked.join(QStringLiteral(" / "))));
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstWalkTestBox tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_walktestbox.moc"

// The picker opened while the box says "Invalid output module": its tree is drawn over the message
// below it, so that no letter of the message lies over the tree's rows.
void TstWalkTestBox::openPickerLiesOverTheMessage()
{
    m_path = m_dir.filePath(QStringLiteral("case%1%2").arg(++m_case).arg(ZDParametersReference().getDefaultFileExtensione()));
    QVERIFY(QFile::copy(fixture(Fixture::None), m_path));
    QVERIFY(testutil::openPlantFile(m_path));
    QVERIFY(showBox());
    QString why;
    QVERIFY2(step(QStringLiteral("module"), why), qPrintable(why));
    QQuickItem *message = shownItem(QStringLiteral("walkMessage"));
    QVERIFY(message);
    QCOMPARE(message->property("text").toString(), QStringLiteral("Invalid output module"));
    QQuickItem *picker = shownItem(QStringLiteral("walkTree"));
    QQuickItem *field = picker ? findItem(picker, QStringLiteral("field")) : nullptr;
    QVERIFY(field);
    clickOn(field);
    QVERIFY(QTest::qWaitFor([&] { return picker->property("currentState").toString() == QLatin1String("dropDown"); }));
    nextFrame();
    // What the window draws there with the message and without it: the same where the tree lies
    // over it.
    const QImage shown = testutil::grabImage(window()->contentItem());
    message->setOpacity(0);
    nextFrame();
    const QImage hidden = testutil::grabImage(window()->contentItem());
    message->setOpacity(1);
    QVERIFY(!shown.isNull() && shown.size() == hidden.size());
    const qreal ratio = shown.width() / qreal(window()->contentItem()->width());
    const QRectF at = message->mapRectToScene(QRectF(0, 0, message->width(), message->height()));
    int drawn = 0;
    for (int x = qMax(0, int(at.left() * ratio)); x < int(at.right() * ratio) && x < shown.width(); ++x) {
        for (int y = qMax(0, int(at.top() * ratio)); y < int(at.bottom() * ratio) && y < shown.height(); ++y) {
            if (shown.pixel(x, y) != hidden.pixel(x, y))
                ++drawn;
        }
    }
    press(Qt::Key_Escape);
    QCOMPARE(drawn, 0);
}

bool TstWalkTestBox::outputs(const QString &tag, Outputs &out, QString &why)
{
    const QString folder = m_dir.filePath(QStringLiteral("csv_") + tag);
    const QString compiled = m_dir.filePath(QStringLiteral("compiled_") + tag);
    const QString report = m_dir.filePath(QStringLiteral("report_%1.pdf").arg(tag));
    if (!QDir().mkpath(folder) || !QDir().mkpath(compiled)) {
        why = QStringLiteral("no folders");
        return false;
    }
    // Each command ends with a box: the CSV export's and the compile's "open the folder?", the
    // report's "written".
    const auto click = [&](const char *name, const QString &answer, const QList<int> &answers, const QString &written) {
        QQuickItem *button = shownItem(QString::fromLatin1(name));
        if (!button) {
            why = QStringLiteral("%1 not shown").arg(QLatin1String(name));
            return false;
        }
        testutil::ScriptedPrompt prompt(answers);
        testutil::ScriptedFileDialogs dialogs({answer});
        clickOn(button);
        if (!QTest::qWaitFor([&] { return QFile::exists(written) && prompt.asked.size() == answers.size() + 1; }, 30000)) {
            why = QStringLiteral("%1 writes no %2; asked: %3").arg(QLatin1String(name), written, prompt.asked.join(QStringLiteral(" / ")));
            return false;
        }
        nextFrame();
        return true;
    };
    // The last box of each closed; the compile's "devices not assigned to a zone, proceed?" Yes.
    if (!click("csvButton", folder, {}, folder + QLatin1Char('/') + qtTrId("CSV_PLANTGENPARAMETER") + QStringLiteral(".csv"))
        || !click("pdfButton", report, {}, report)
        || !click("compileButton", compiled, {PromptRequest::Yes}, compiled + QStringLiteral("/CFG_IN.BIN")))
        return false;

    static const QRegularExpression created(QStringLiteral("\\d{8} \\d\\d:\\d\\d"));
    for (const QString &dir : {folder, compiled}) {
        for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::Files, QDir::Name)) {
            QString text = QString::fromLatin1(fileBytes(info.filePath()));
            if (info.suffix() == QLatin1String("csv"))
                text.replace(dir, QStringLiteral("<folder>")).replace(created, QStringLiteral("<created>"));
            out.files.insert(info.fileName(), text.toLatin1());
        }
    }
    QByteArray text;
    if (!testutil::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), report, QStringLiteral("-")}, &text, &why))
        return false;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression date(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$|^\\d\\d:\\d\\d(:\\d\\d)?$"));
    const QStringList words = QString::fromUtf8(text).split(blanks, Qt::SkipEmptyParts);
    for (const QString &word : words)
        if (!date.match(word).hasMatch())
            out.report << word;
    return true;
}

// A module of one output taken on the picker: the CSV folder, the PDF report and the compiled
// files made from the plant as the session holds it are those made from its file saved and opened
// again, and they name the output's channel as the configuration holds it (channel 1).
void TstWalkTestBox::outputsNameTheOutputTheFileHolds()
{
    m_path = m_dir.filePath(QStringLiteral("case%1%2").arg(++m_case).arg(ZDParametersReference().getDefaultFileExtensione()));
    QVERIFY(QFile::copy(fixture(Fixture::None), m_path));
    QVERIFY(testutil::openPlantFile(m_path));
    QVERIFY(showBox());
    QString why;
    QVERIFY2(step(QStringLiteral("module"), why), qPrintable(why));
    QVERIFY2(takeOutput(1, why), qPrintable(why));
    QCOMPARE(shown(), QStringLiteral("picker '1.1.1 C1 L1 module 1.1' message ''"));

    Outputs session;
    QVERIFY2(outputs(QStringLiteral("session"), session, why), qPrintable(why));

    const QByteArray written = fileBytes(m_path);
    QVERIFY(testutil::activate(window()));
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(fileBytes(m_path) != written && !app()->plant()->isModified());
    // Another plant in between, so that the file is read anew.
    const QString other = m_dir.filePath(QStringLiteral("other%1%2").arg(m_case).arg(ZDParametersReference().getDefaultFileExtensione()));
    QVERIFY(QFile::copy(fixture(Fixture::NoOutputs), other));
    QVERIFY(testutil::openPlantFile(other));
    QVERIFY(testutil::openPlantFile(m_path));
    QVERIFY(showBox());
    QCOMPARE(shown(), QStringLiteral("picker '1.1.1 C1 L1 module 1.1' message ''"));
    Outputs reopened;
    QVERIFY2(outputs(QStringLiteral("reopened"), reopened, why), qPrintable(why));

    const QString parameters = qtTrId("CSV_PLANTGENPARAMETER") + QStringLiteral(".csv");
    QVERIFY2(session.files.value(parameters).contains(qtTrId("CSV_WALKTESTSUBID").toLatin1() + ",1\n"),
             session.files.value(parameters).constData());
    QCOMPARE(session.files.keys(), reopened.files.keys());
    for (auto it = reopened.files.cbegin(); it != reopened.files.cend(); ++it)
        QVERIFY2(session.files.value(it.key()) == it.value(),
                 qPrintable(it.key().endsWith(QLatin1String(".csv"))
                                ? QStringLiteral("%1 differs:\n%2\n---\n%3")
                                      .arg(it.key(), QString::fromLatin1(session.files.value(it.key())), QString::fromLatin1(it.value()))
                                : it.key() + QStringLiteral(" differs")));
    QCOMPARE(session.report, reopened.report);
}

// The picker's tree in each direction of writing: the CPU's row and its loops' rows open, each with
// its branch mark drawn, the loops' icons indented from the CPU's, every icon whole inside the
// drop-down.
void TstWalkTestBox::pickerTreeInEachDirection_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"en", "ar", "iw"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TstWalkTestBox::pickerTreeInEachDirection()
{
    QFETCH(QString, code);
    m_path = m_dir.filePath(QStringLiteral("case%1%2").arg(++m_case).arg(ZDParametersReference().getDefaultFileExtensione()));
    QVERIFY(QFile::copy(fixture(Fixture::None), m_path));
    QVERIFY(testutil::openPlantFile(m_path));
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
    QVERIFY(showBox());
    QString why;
    QVERIFY2(step(QStringLiteral("module"), why), qPrintable(why));
    QQuickItem *picker = shownItem(QStringLiteral("walkTree"));
    QQuickItem *field = picker ? findItem(picker, QStringLiteral("field")) : nullptr;
    QVERIFY(field);
    testutil::scrollIntoView(field);
    clickOn(field);
    QVERIFY(QTest::qWaitFor([&] { return picker->property("currentState").toString() == QLatin1String("dropDown"); }));
    QQuickItem *popup = findItem(picker, QStringLiteral("popup"));
    QVERIFY(popup);
    nextFrame();
    const QRectF inside = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
    // The rows' icons and branch marks drawn, from the top.
    QList<QRectF> icons;
    int marks = 0;
    for (QQuickItem *item : testutil::shownItems(popup)) {
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QString text = item->property("text").toString();
        if (item->inherits("QQuickText") && (text == QStringLiteral("\u25BE") || text == QStringLiteral("\u25B8")))
            marks += inside.contains(at) ? 1 : 0;
        else if (item->inherits("QQuickImage") && item->width() == 20)
            icons << at;
    }
    std::sort(icons.begin(), icons.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    QStringList found;
    found << QStringLiteral("%1 rows").arg(icons.size());
    bool whole = true;
    bool indented = icons.size() > 1;
    for (int i = 0; i < icons.size(); ++i) {
        whole = whole && inside.contains(icons.at(i));
        if (i > 0)
            indented = indented && icons.at(i).left() > icons.first().left();
    }
    found << (marks >= icons.size() ? QStringLiteral("a branch mark each") : QStringLiteral("%1 branch marks").arg(marks))
          << (indented ? QStringLiteral("loops indented") : QStringLiteral("loops not indented"))
          << (whole ? QStringLiteral("icons whole") : QStringLiteral("an icon cut"));
    press(Qt::Key_Escape);
    QCOMPARE(found.join(QLatin1String(", ")), QStringLiteral("3 rows, a branch mark each, loops indented, icons whole"));
}
