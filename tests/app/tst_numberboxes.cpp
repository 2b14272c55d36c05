// The number boxes whose range is narrower than the field they show, through the real window, once
// per program: the general parameters' times and sounds, a zone's correlation and a detector's
// sensitivities. One table holds each box's range beside the range its field keeps in the plant
// file; a plant holding each field one past its box's range, or at the field's own end, is opened,
// and each box shows the value the file holds; the value the box offers nearest to it (the one a
// box that clamps would draw) typed and confirmed with Return is stored, and the saved file holds
// it.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "configuration.h"
#include "cpudevice.h"
#include "generalparameters.h"
#include "plant.h"
#include "plantbuilder.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "rowselection.h"
#include "sceneitems.h"
#include "zdarea.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::fileBytes;
using testutil::published;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
// The detector of the loop page: a ZEFA PHOT, which offers the three sensitivities.
constexpr int kDetectorAt = 1;
constexpr int kPhot = 0x4003;
// The zone of the zones page.
constexpr int kZone = 2;

enum class Page { Parameters, Zones, Loop };

// A box and the field it shows: the range the box offers, the range the plant file keeps.
struct Box {
    Page page;
    QString name; // the box's object name (a general parameter's field, a loop cell's stem)
    int boxMinimum;
    int boxMaximum;
    int lowest;
    int highest;
};

// Where a value lies against the box: one past an end of its range, or the field's own end.
enum Kind { PastMaximum, Highest, PastMinimum, Lowest };

const char *kindName(int kind)
{
    static const char *names[] = {"one past the box's maximum", "the field's highest", "one past the box's minimum",
                                  "the field's lowest"};
    return names[kind];
}

// The value of that kind the plant holds for the box; false where the field keeps none past the
// box's range (or that one is another kind's).
bool valueOf(const Box &box, int kind, int *value)
{
    switch (kind) {
    case PastMaximum:
        *value = box.boxMaximum + 1;
        return *value <= box.highest;
    case Highest:
        *value = box.highest;
        return box.highest > box.boxMaximum + 1;
    case PastMinimum:
        *value = box.boxMinimum - 1;
        return *value >= box.lowest;
    case Lowest:
        *value = box.lowest;
        return box.lowest < box.boxMinimum - 1;
    }
    return false;
}

// Each box whose range is narrower than its field's. The general parameters' boxes offer the
// range of the parameters' table (the sounds the panel's), their record fields keep a byte or a
// word; a zone's correlation is kept in four bits (shown from 1); a sensitivity in a byte.
QList<Box> narrowBoxes()
{
    QList<Box> boxes;
    const Configuration *config = Configuration::instance();
    for (const GenParam::Parameter &p : GenParam::kParameters) {
        const GenParam::Range range = GenParam::rangeOf(p.id);
        if (p.isBool || !range.valid || !GenParam::hasRecordField(p.id))
            continue;
        const QString name = QString::fromLatin1(p.name);
        int maximum = range.maximum;
        if (p.id == GenParam::SirenSoundType || p.id == GenParam::EvacSoundType)
            maximum = config->sirenMaxType();
        else if (p.id == GenParam::SirenVolume || p.id == GenParam::EvacSoundVolume)
            maximum = config->sirenMaxVolume();
        const int lowest = int(p.record.lowest);
        const int highest = int(qMin<uint32_t>(p.record.highest, p.record.mask));
        if (lowest < range.minimum || highest > maximum)
            boxes << Box{Page::Parameters, name, range.minimum, maximum, lowest, highest};
    }
    boxes << Box{Page::Zones, QStringLiteral("correlation"), 1, 10, 1, 16};
    for (const char *stem : {"sensLow", "sensNormal", "sensHigh"})
        boxes << Box{Page::Loop, QLatin1String(stem), 1, 9, 0, 255};
    return boxes;
}

// The plant's value of the box's field.
int heldValue(const Plant &plant, const Box &box)
{
    switch (box.page) {
    case Page::Parameters:
        return plant.property(box.name.toLatin1()).toInt();
    case Page::Zones:
        return plant.areas.area(kZone - 1)->correlation + 1;
    case Page::Loop: {
        const ZDGenericPoint *p = plant.cpuSystem.cpu(0)->loop(0)->point(kDetectorAt - 1, ZD_FAMILY_SENSOR);
        return box.name == QLatin1String("sensLow") ? p->sensLow : box.name == QLatin1String("sensNormal") ? p->sensNormal : p->sensHigh;
    }
    }
    return -1;
}

// A plant that holds, for each box, its value of that kind (or the default where it has none): the
// boxes that need a switch on to take a value have it on; zone 2 has a description, the first
// loop (ZEFA) a PHOT at address 1.
bool buildPlant(int kind, const QString &path)
{
    Plant source;
    source.newPlant();
    if (source.setPlantType(ZDPlantType::NETWORKED, false) != 1)
        return false;
    CPUDevice *cpu = testutil::mainCpuWithLoop(source);
    if (!cpu)
        return false;
    source.sirenInstantActivation = false;
    source.detectorsCheckStat = true;
    source.autoAcknowledgementStat = true;
    source.areas.area(kZone - 1)->description = QStringLiteral("Zone two");
    cpu->setLoopType(0, ZD_LOOP_ZEFA);
    ZDLoop line = cpu->getLoop(0);
    int sens[3] = {1, 1, 1};
    for (const Box &box : narrowBoxes()) {
        int value = 0;
        if (!valueOf(box, kind, &value))
            continue;
        if (box.page == Page::Parameters) {
            if (!source.setProperty(box.name.toLatin1(), value) || source.property(box.name.toLatin1()).toInt() != value)
                return false;
        } else if (box.page == Page::Zones) {
            source.areas.area(kZone - 1)->correlation = uint8_t(value - 1);
        } else {
            sens[box.name == QLatin1String("sensLow") ? 0 : box.name == QLatin1String("sensNormal") ? 1 : 2] = value;
        }
    }
    if (!testutil::typePoint(line, ZD_FAMILY_SENSOR, kDetectorAt, testutil::detectorType(ZD_PROTOCOL_ZEFA, kPhot),
                             [&](ZDGenericPoint &d) {
                                 d.description = QStringLiteral("Smoke");
                                 d.sensLow = sens[0];
                                 d.sensNormal = sens[1];
                                 d.sensHigh = sens[2];
                             }))
        return false;
    cpu->setLoop(line);
    return source.saveToFile(path) == APP_ERR_NONE;
}

// The page of the box shown, and the box in sight (a table's row selected with a click on its
// number); null when it does not show.
QQuickItem *shownBox(const Box &box)
{
    QQuickItem *found = nullptr;
    switch (box.page) {
    case Page::Parameters: {
        app()->onGeneralParametersPageSelected();
        if (!QTest::qWaitFor([&] { return (found = shownItem(box.name)) != nullptr; }))
            return nullptr;
        testutil::scrollIntoView(found);
        return found;
    }
    case Page::Zones:
    case Page::Loop: {
        const bool zones = box.page == Page::Zones;
        const QString tableName = zones ? QStringLiteral("areaTable") : QStringLiteral("sensorTable");
        const int row = zones ? kZone - 1 : kDetectorAt - 1;
        if (zones) {
            app()->onGeneralAreasPageSelected();
        } else {
            auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
            if (!tree)
                return nullptr;
            tree->selectLoopItem(1, 1);
            app()->onLoopPageSelected(0, 0);
        }
        QQuickItem *table = nullptr;
        if (!QTest::qWaitFor([&] { return (table = shownItem(tableName)) != nullptr; }))
            return nullptr;
        // The loop table scrolled to the cell, as its scroll bar would.
        const auto reveal = [&](QQuickItem *cell) {
            if (!zones)
                QMetaObject::invokeMethod(table, "revealCell", Q_ARG(QVariant, QVariant::fromValue(cell)));
            testutil::nextFrame();
        };
        QQuickItem *index = nullptr;
        if (!QTest::qWaitFor([&] { return (index = shownItem(QStringLiteral("indexCell%1").arg(row), table)) != nullptr; }))
            return nullptr;
        reveal(index);
        testutil::clickHolding(index, Qt::NoModifier);
        const QString name = zones ? QStringLiteral("correlation%1").arg(row) : box.name + QString::number(row);
        QQuickItem *cell = nullptr;
        if (!QTest::qWaitFor([&] { return (cell = shownItem(name, table)) != nullptr; }))
            return nullptr;
        reveal(cell);
        if (zones)
            return cell;
        return QTest::qWaitFor([&] { return (found = shownItem(QStringLiteral("spin"), cell)) != nullptr; }) ? found : nullptr;
    }
    }
    return nullptr;
}

} // namespace

class TstNumberBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void showsAndStores_data();
    void showsAndStores();

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = -1;
};

void TstNumberBoxes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

void TstNumberBoxes::cleanup()
{
    testutil::endCase();
}

void TstNumberBoxes::showsAndStores_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("boxMinimum");
    QTest::addColumn<int>("boxMaximum");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // The rows of one kind follow each other: the plant of that kind is opened once.
    for (int kind : {PastMaximum, Highest, PastMinimum, Lowest}) {
        for (const Box &box : narrowBoxes()) {
            int value = 0;
            if (!valueOf(box, kind, &value))
                continue;
            QTest::addRow("%s %d, box %d..%d, field %d..%d", qPrintable(box.name), value, box.boxMinimum, box.boxMaximum,
                          box.lowest, box.highest)
                << kind << int(box.page) << box.name << box.boxMinimum << box.boxMaximum << box.lowest << box.highest;
        }
    }
}

void TstNumberBoxes::showsAndStores()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(int, boxMinimum);
    QFETCH(int, boxMaximum);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const Box box{Page(page), name, boxMinimum, boxMaximum, lowest, highest};
    int value = 0;
    QVERIFY(valueOf(box, kind, &value));

    if (m_opened != kind) {
        m_path = m_dir.filePath(QStringLiteral("boxes%1%2").arg(kind).arg(ZDParametersReference().getDefaultFileExtensione()));
        QVERIFY2(buildPlant(kind, m_path), kindName(kind));
        QVERIFY(testutil::openPlantFile(m_path));
        m_opened = kind;
    }
    QCOMPARE(heldValue(*app()->plant(), box), value);

    // The box offers the range of the table, and shows the value the file holds.
    QQuickItem *shown = shownBox(box);
    QVERIFY2(shown, "the box does not show");
    QCOMPARE(QStringLiteral("offers %1..%2").arg(shown->property("minimumValue").toInt()).arg(shown->property("maximumValue").toInt()),
             QStringLiteral("offers %1..%2").arg(boxMinimum).arg(boxMaximum));
    QQuickItem *input = testutil::textInputOf(shown);
    QVERIFY(input);
    const auto drawn = [input] { return input->property("text").toString().trimmed(); };
    (void)QTest::qWaitFor([&] { return drawn() == QString::number(value); }, 5000);
    QStringList found{QStringLiteral("shows ") + drawn()};

    // The nearest value it offers (the one a box that clamps draws) typed and confirmed is stored,
    // and saved.
    const int typed = qBound(boxMinimum, value, boxMaximum);
    QVERIFY(testutil::keysIntoEditor(shown));
    testutil::typeOverAndReturn(QString::number(typed));
    (void)QTest::qWaitFor([&] { return heldValue(*app()->plant(), box) == typed; }, 5000);
    found << QStringLiteral("%1 typed: the plant holds %2, the box shows %3").arg(typed).arg(heldValue(*app()->plant(), box)).arg(drawn());
    const QByteArray before = fileBytes(m_path);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    (void)QTest::qWaitFor([&] { return fileBytes(m_path) != before; }, 5000);
    Plant saved;
    found << (readPlantFile(m_path, saved) ? QStringLiteral("saved %1").arg(heldValue(saved, box)) : QStringLiteral("unreadable"));
    QCOMPARE(found.join(QLatin1String("; ")), QStringLiteral("shows %1; %2 typed: the plant holds %2, the box shows %2; saved %2").arg(value).arg(typed));
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstNumberBoxes tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_numberboxes.moc"
