// Copy and Paste of the viewer tab (the tab the panel presets of both programs offer) in the real
// window, once per program: a paste that changes nothing (a viewer onto one of the same name, onto
// itself and such a viewer; in Tessivo a mimic viewer onto a plain one of the same name and back,
// as the paste takes a viewer's name and filters, not its type) leaves the plant unmarked (no "*",
// nothing for Save) and the saved file as it was; a paste that changes a viewer marks the plant
// and the saved file holds it.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "zdannunciator.h"
#include "zdannunciatorsmodel.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::nextFrame;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;

// Viewers 1 and 2 alike ("A one"), viewer 3 "B three".
void fillUnits(ZDAnnunciatorsSystem &units)
{
    for (int slot : {1, 2, 3}) {
        ZDAnnunciator u;
        u.cpuNumber = 1;
        u.index = slot;
        u.description = slot < 3 ? QStringLiteral("A one") : QStringLiteral("B three");
        units.insert(slot, u);
    }
}

// The viewers of CPU 1 of a plant, one text: slot, description, type.
QString unitsText(const Plant &plant)
{
    const ZDAnnunciatorsSystem &units = plant.cpuSystem.cpu(0)->viewers();
    QStringList parts;
    for (int slot : units.indexes()) {
        const ZDAnnunciator *u = units.unit(slot);
        parts << QStringLiteral("%1 '%2' %3").arg(slot).arg(u->description).arg(u->viewerType);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TstAnnunciatorPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void paste_data();
    void paste();

private:
    QTemporaryDir m_dir;
    int m_case = 0;
};

void TstAnnunciatorPaste::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

void TstAnnunciatorPaste::cleanup()
{
    testutil::endCase();
}

void TstAnnunciatorPaste::paste_data()
{
    QTest::addColumn<int>("mimic");        // the row made a mimic viewer (and saved) first, or -1
    QTest::addColumn<int>("from");         // the tree's row copied
    QTest::addColumn<QList<int>>("to");    // the rows selected for the paste, with Ctrl
    QTest::addColumn<QString>("units");    // the viewers afterwards, "" for unchanged

    QTest::newRow("onto one of the same name") << -1 << 0 << QList<int>{1} << "";
    QTest::newRow("onto itself and one of the same name") << -1 << 0 << QList<int>{0, 1} << "";
    QTest::newRow("onto another") << -1 << 0 << QList<int>{2} << "1 'A one' 0, 2 'A one' 0, 3 'A one' 0";
    QTest::newRow("onto a disabled one") << -1 << 0 << QList<int>{3}
                                         << "1 'A one' 0, 2 'A one' 0, 3 'B three' 0, 4 'A one' 0";
#ifndef TESSIVO_EDITION_XE
    // TessivoXE's viewers have no type.
    QTest::newRow("a mimic onto a plain one of the same name") << 0 << 0 << QList<int>{1} << "";
    QTest::newRow("a plain one onto a mimic of the same name") << 1 << 0 << QList<int>{1} << "";
#endif
}

void TstAnnunciatorPaste::paste()
{
    QFETCH(int, mimic);
    QFETCH(int, from);
    QFETCH(QList<int>, to);
    QFETCH(QString, units);

    const QString path = m_dir.filePath(QStringLiteral("paste%1%2").arg(++m_case).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        CPUDevice *cpu = testutil::mainCpuWithLoop(source);
        QVERIFY(cpu);
        fillUnits(cpu->viewers());
        QCOMPARE(source.saveToFile(path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(path));
    app()->onAnnunciatorPageSelected(0);
    QQuickItem *tree = nullptr;
    QTRY_VERIFY((tree = shownItem(QStringLiteral("viewerTree"))) != nullptr);
    testutil::ScriptedPrompt prompt;
    if (mimic >= 0) {
        // The mimic type, which the plant file does not keep, for this session, then saved.
        auto *model = qobject_cast<ZDAnnunciatorsModel *>(testutil::published("theViewersMdl"));
        QVERIFY(model);
        model->setViewerType({model->index(mimic, 0)}, ZDAnnunciator::VIEWER_MIMIC);
        QCOMPARE(prompt.asked.size(), 1);
        prompt.asked.clear();
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    }
    QTRY_VERIFY(!app()->plant()->isModified());
    const QString before = unitsText(*app()->plant());
    QCOMPARE(before.count(QStringLiteral("' 1")), mimic >= 0 ? 1 : 0);

    QQuickItem *cell = nullptr;
    const auto row = [&](int r) {
        return QTest::qWaitFor([&] { return (cell = shownItem(QStringLiteral("address_%1").arg(r), tree)) != nullptr; });
    };
    QVERIFY(row(from));
    clickOn(cell);
    QTest::keyClick(window(), Qt::Key_C, Qt::ControlModifier);
    for (int i = 0; i < to.size(); ++i) {
        QVERIFY(row(to.at(i)));
        QTest::mouseClick(window(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
        nextFrame();
    }
    QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
    nextFrame();

    const QString after = unitsText(*app()->plant());
    QCOMPARE(after, units.isEmpty() ? before : units);
    QCOMPARE(app()->plant()->isModified(), !units.isEmpty());
    QVERIFY2(!window()->title().contains(QLatin1Char('*')) || !units.isEmpty(), qPrintable(window()->title()));

    // Saved: the file as it was where nothing changed.
    const QByteArray written = fileBytes(path);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!app()->plant()->isModified());
    QCOMPARE(fileBytes(path) == written, units.isEmpty());
    Plant saved;
    QVERIFY(readPlantFile(path, saved));
    // The file keeps no viewer type.
    QCOMPARE(unitsText(saved), QString(after).replace(QStringLiteral("' 1"), QStringLiteral("' 0")));
    QVERIFY2(prompt.asked.isEmpty(), qPrintable(prompt.asked.join(QStringLiteral(" / "))));
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstAnnunciatorPaste tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_annunciatorpaste.moc"
