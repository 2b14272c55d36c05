// The number boxes of a page in a right-to-left language, through the real window, once per
// program: each box's digits stand clear of its arrows, and a click on the arrow it draws steps
// its value, after a switch to Arabic and with Arabic chosen before the plant's pages are made.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "configuration.h"
#include "plant.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::findItems;
using testutil::nextFrame;
using testutil::textInputOf;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;

// The right edge of the digits a box's text input draws, in the scene; NaN without one.
qreal digitsRight(QQuickItem *input)
{
    QRectF end;
    const int length = input->property("text").toString().length();
    if (!QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, end), Q_ARG(int, length)))
        return qQNaN();
    return input->mapToScene(end.topLeft()).x();
}

// The up arrow as the box's style draws it, in the scene.
QRectF upArrow(QQuickItem *spin)
{
    auto *panel = spin->property("__panel").value<QQuickItem *>();
    if (!panel)
        return QRectF();
    return panel->mapRectToScene(panel->property("upRect").toRectF());
}

} // namespace

class TstMirroredSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void digitsAndArrows_data();
    void digitsAndArrows();

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TstMirroredSpinBox::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

void TstMirroredSpinBox::cleanup()
{
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    testutil::endCase();
}

void TstMirroredSpinBox::digitsAndArrows_data()
{
    QTest::addColumn<bool>("switched");
    QTest::newRow("switched to Arabic on the page") << true;
    QTest::newRow("Arabic before the plant opens") << false;
}

void TstMirroredSpinBox::digitsAndArrows()
{
    QFETCH(bool, switched);

    // A new plant of its own, whose pages are made anew as it opens.
    const QString path = m_dir.filePath(QStringLiteral("site%1%2").arg(++m_files).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.saveToFile(path), APP_ERR_NONE);
    }
    if (!switched)
        app()->onSelectLanguage(QStringLiteral("zdq7_ar.qm"));
    QVERIFY(testutil::openPlantFile(path));
    app()->onGeneralParametersPageSelected();
    QQuickItem *page = nullptr;
    QTRY_VERIFY((page = testutil::shownItem(QStringLiteral("page_PLANT_GEN_PARAMETER"))) != nullptr);
    if (switched)
        app()->onSelectLanguage(QStringLiteral("zdq7_ar.qm"));
    nextFrame();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    QStringList faults;
    int boxes = 0;
    for (QQuickItem *spin : findItems(page, QStringLiteral("spin"))) {
        QQuickItem *input = textInputOf(spin);
        if (!input || !testutil::inSight(spin) || !spin->isEnabled())
            continue;
        ++boxes;
        QQuickItem *label = testutil::findItem(spin->parentItem(), QStringLiteral("label"));
        const QString name = label ? label->property("text").toString() : spin->parentItem()->objectName();
        const QRectF arrow = upArrow(spin);
        const qreal right = digitsRight(input);
        if (!(right <= arrow.left()))
            faults << QStringLiteral("%1: digits end at %2, the arrows begin at %3").arg(name).arg(right).arg(arrow.left());
        // A click on the middle of the arrow drawn steps the value up by one (at its maximum, down
        // by none: the box is left alone).
        const int before = spin->property("value").toInt();
        if (before >= spin->property("maximumValue").toInt())
            continue;
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, arrow.center().toPoint());
        nextFrame();
        const int after = spin->property("value").toInt();
        if (after != before + 1)
            faults << QStringLiteral("%1: a click on its up arrow turns %2 into %3").arg(name).arg(before).arg(after);
        QTest::keyClick(window(), Qt::Key_Escape);
    }
    QVERIFY2(boxes > 0, "no number box in sight");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstMirroredSpinBox tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_mirroredspinbox.moc"
