// The target picker and the walk-test selector over a plant, offscreen: a click opens each, a
// click on a CPU or loop row only opens or closes it, a click on a device or output row chooses
// it, and the open pop-ups are rendered to <build>/gallery/selector_device.png and
// selector_walktest.png, to be looked at.
#include <QtTest>

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <memory>

#include "activeitemsmodel.h"
#include "configuration.h"
#include "englishtranslation.h"
#include "plant.h"
#include "plantcontent.h"
#include "qmltestcontext.h"
#include "quickitems.h"
#include "walktestmodel.h"

namespace {

constexpr int kModel = 10;

using testutil::moduleType;
using testutil::putPoint;

// CPU 1 "Hall": loop 1 with a detector, a door contact and a sounder; CPU 2 "Store": a relay.
void fillPlant(Plant &plant)
{
    CPUDevice &hall = *plant.cpuSystem.cpu(0);
    hall.setDescription(QStringLiteral("Hall"));
    hall.setLoopType(0, ZD_LOOP_ADV);
    putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, 5, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Smoke"); });
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 3, moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Sounder"); });
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 9, moduleType(ZD_PROTOCOL_ADV, 128, testutil::kMon),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Door"); });
    CPUDevice &store = *plant.cpuSystem.cpu(1);
    store.setEnabled(true);
    store.setDescription(QStringLiteral("Store"));
    store.setLoopType(0, ZD_LOOP_ADV);
    putPoint(plant, 1, 0, ZD_FAMILY_MODULE, 4, moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Relay"); });
}

// The topmost visible item below `root` whose text is `text`.
QQuickItem *findText(QQuickItem *root, const QString &text)
{
    QQuickItem *best = nullptr;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        const bool shows = child->isVisible() && child->property("text").toString() == text;
        QQuickItem *hit = shows ? child : findText(child, text);
        if (hit && (!best || hit->mapToScene(QPointF()).y() < best->mapToScene(QPointF()).y()))
            best = hit;
    }
    return best;
}

int countText(QQuickItem *root, const QString &text)
{
    int n = 0;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        n += child->isVisible() && child->property("text").toString() == text ? 1 : countText(child, text);
    return n;
}

QVariant call(QObject *object, const char *function)
{
    QVariant result;
    QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

} // namespace

class TstQmlSelectors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void targetPicker();
    void walkTest();

private:
    // Clicks the visible row or field showing `text`, once the view shows it.
    bool click(const QString &text);
    bool clickItem(QQuickItem *item, bool twice = false);
    bool doubleClick(const QString &text)
    {
        if (!QTest::qWaitFor([&] { return findText(m_view->rootObject(), text) != nullptr; }, 5000))
            return false;
        return clickItem(findText(m_view->rootObject(), text), true);
    }
    bool save(const QString &name);

    std::unique_ptr<Plant> m_plant;
    std::unique_ptr<ActiveItemsModel> m_picker;
    std::unique_ptr<WalkTestModel> m_walk;
    QmlTestContext m_context;
    std::unique_ptr<QQuickView> m_view;
    testutil::EnglishTranslation m_english;
};

void TstQmlSelectors::initTestCase()
{
    QVERIFY(m_english.install());
    QVERIFY(testutil::usePreset(kModel));
    m_plant = std::make_unique<Plant>();
    fillPlant(*m_plant);
    // Walk test on one output module: the selector shows the plant's walk-test point.
    m_plant->walkTest = 2;
    m_picker = std::make_unique<ActiveItemsModel>();
    m_picker->setPlant(m_plant.get());
    m_walk = std::make_unique<WalkTestModel>(m_plant.get());

    WarningCollector warnings;
    m_view = std::make_unique<QQuickView>();
    m_context.setPlant(m_plant.get());
    m_context.install(m_view->engine());
    m_view->engine()->rootContext()->setContextProperty(QStringLiteral("theDevicesMdl"), m_picker.get());
    m_view->engine()->rootContext()->setContextProperty(QStringLiteral("wtModel"), m_walk.get());
    m_view->setResizeMode(QQuickView::SizeViewToRootObject);
    m_view->setSource(QUrl::fromLocalFile(QStringLiteral(TESSIVO_SELECTORS_QML)));
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(warnings.text()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

void TstQmlSelectors::cleanupTestCase()
{
    m_view.reset();
}

bool TstQmlSelectors::clickItem(QQuickItem *item, bool twice)
{
    if (!item)
        return false;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (twice)
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre);
    else
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(50);
    return true;
}

bool TstQmlSelectors::click(const QString &text)
{
    // A row appears once the view has laid it out with a frame.
    if (!QTest::qWaitFor([&] { return findText(m_view->rootObject(), text) != nullptr; }, 5000))
        return false;
    return clickItem(findText(m_view->rootObject(), text));
}

bool TstQmlSelectors::save(const QString &name)
{
    QTest::qWait(100);
    const QImage shot = testutil::grabImage(m_view->rootObject());
    const QDir out(QStringLiteral(TESSIVO_GALLERY_DIR));
    return !shot.isNull() && out.mkpath(QStringLiteral(".")) && shot.save(out.filePath(name));
}

void TstQmlSelectors::targetPicker()
{
    QObject *device = m_view->rootObject()->findChild<QObject *>(QStringLiteral("device"));
    QVERIFY(device);
    QSignalSpy chosen(device, SIGNAL(selectedItem()));
    WarningCollector warnings;

    // A zone filter shows only the zones.
    device->setProperty("modelFilter", 1);
    QVERIFY(click(QStringLiteral("Choose a device")));
    QCOMPARE(device->property("currentState").toString(), QStringLiteral("dropDown"));
    QTRY_VERIFY(findText(m_view->rootObject(), QStringLiteral("ALL")));
    QTRY_VERIFY(!findText(m_view->rootObject(), QStringLiteral("1:Hall")));
    QVERIFY(click(QStringLiteral("Choose a device")));
    QCOMPARE(device->property("currentState").toString(), QStringLiteral("base"));

    // A module filter: the CPUs open at once, a click on a loop opens it, a click on a module
    // takes nothing.
    device->setProperty("modelFilter", 26);
    QVERIFY(click(QStringLiteral("Choose a device")));
    QTRY_VERIFY(findText(m_view->rootObject(), QStringLiteral("2:Store")));
    QTRY_VERIFY(!findText(m_view->rootObject(), QStringLiteral("9:Door")));
    QVERIFY(click(QStringLiteral("1")));
    QVERIFY(click(QStringLiteral("9:Door")));
    QCOMPARE(chosen.count(), 0);
    QVERIFY(save(QStringLiteral("selector_device.png")));

    // Activating a CPU row only opens it; activating a module takes it.
    QVERIFY(doubleClick(QStringLiteral("2:Store")));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(device->property("currentState").toString(), QStringLiteral("dropDown"));
    QVERIFY(doubleClick(QStringLiteral("9:Door")));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(device->property("currentState").toString(), QStringLiteral("base"));
    QCOMPARE(QStringList({call(device, "getCPUAddress").toString(), call(device, "getLoopAddress").toString(),
                          call(device, "getPointAddress").toString(), call(device, "getSubAddress").toString(),
                          call(device, "getAreaAddress").toString()}),
             QStringList({"1", "1", "9", "-1", "-1"}));
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

void TstQmlSelectors::walkTest()
{
    QObject *walk = m_view->rootObject()->findChild<QObject *>(QStringLiteral("walk"));
    QVERIFY(walk);
    QSignalSpy chosen(walk, SIGNAL(selectedItem()));
    QSignalSpy plantChanged(m_plant.get(), &Plant::walkTestChanged);
    WarningCollector warnings;

    QVERIFY(click(QStringLiteral("Choose the walk-test output")));
    QCOMPARE(walk->property("currentState").toString(), QStringLiteral("dropDown"));
    // The CPUs open at once: the first loop of each shows. A CPU row only closes and opens; the
    // tree lays its rows out again with the next frame.
    QTRY_COMPARE(countText(m_view->rootObject(), QStringLiteral("#1")), 2);
    QVERIFY(click(QStringLiteral("Hall")));
    QTRY_COMPARE(countText(m_view->rootObject(), QStringLiteral("#1")), 1);
    QVERIFY(click(QStringLiteral("Hall")));
    QTRY_COMPARE(countText(m_view->rootObject(), QStringLiteral("#1")), 2);
    QVERIFY(click(QStringLiteral("#1")));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(walk->property("currentState").toString(), QStringLiteral("dropDown"));
    QVERIFY(save(QStringLiteral("selector_walktest.png")));

    QVERIFY(click(QStringLiteral("3 - CON: Sounder")));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(walk->property("currentState").toString(), QStringLiteral("base"));
    QTRY_VERIFY(findText(m_view->rootObject(), QStringLiteral("1.1.3 Sounder")));
    QCOMPARE(QStringList({call(walk, "getWTCPUIndex").toString(), call(walk, "getWTLoopIndex").toString(),
                          call(walk, "getWTModuleIndex").toString(), call(walk, "getWTSubIndex").toString()}),
             QStringList({"1", "1", "3", "1"}));
    QCOMPARE(plantChanged.count(), 1);
    QCOMPARE(m_plant->walkTestModuleID, 3);

    // A change of the plant's walk test reads the field again, without a rebuild of the tree.
    m_plant->setWalkTest(1);
    m_plant->setWalkTest(2);
    QTRY_VERIFY(findText(m_view->rootObject(), QStringLiteral("Choose the walk-test output")));
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

QTEST_MAIN(TstQmlSelectors)
#include "tst_qml_selectors.moc"
