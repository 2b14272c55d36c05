// Every plant page over a real plant and the program's models: it loads without a QML warning,
// shows the plant it was given, and is rendered in the dark and the light theme into
// <build>/gallery/pages/<page>_dark.png and _light.png, to be looked at.
#include <QtTest>

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "configuration.h"
#include "englishtranslation.h"
#include "plant.h"
#include "plantpagesetup.h"
#include "quickitems.h"
#include "zdcpumodel.h"
#include "zdthememdl.h"

class TstQmlPageGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void render_data();
    void render();

private:
    QImage grab(QQuickView &view);

    PlantPageSetup m_setup;
    testutil::EnglishTranslation m_english;
};

// A networked plant of the second allowed preset with a second CPU on, the SIB of the first
// CPU on (offered whatever the preset says) and a few parameters set, so that the pages show
// their optional parts, in English.
void TstQmlPageGallery::initTestCase()
{
    QVERIFY(m_english.install());
    QVERIFY(m_setup.usePreset(ConfigurationCommon::VTJ2_02));
    Configuration::instance()->set_has_sib(true);
    Plant *plant = m_setup.plant();
    plant->setDescription(QStringLiteral("Warehouse North"));
    plant->setCPUStat(1, true);
    plant->setCPUDescription(1, QStringLiteral("Loading bay"));
    plant->enableSIB(0);
    plant->enableNetworkSIB(0, 0xC0A8010Au, 0xFFFF0000u, 0u);
    plant->setPassword(0, 12345);
    plant->setWalkTest(2);
    plant->set_plantReleFU1(6);
    plant->enableRSSIB(0, 3);
    plant->enableNetworkGW(0, 0x0A010203u, 0xFFFFFF00u, 0x0A0102FEu);
    plant->setSupervisorModbusRTU(0, 5, 4);
    m_setup.context().cpuModel()->rebuildModel(plant);
}

QImage TstQmlPageGallery::grab(QQuickView &view)
{
    QTest::qWait(150);
    return testutil::grabImage(view.rootObject());
}

void TstQmlPageGallery::render_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("cpuIndex");
    // The tab boxes whose second tab is shown, and the picture's name after the page's.
    QTest::addColumn<QStringList>("secondTabs");
    QTest::addColumn<QString>("suffix");
    for (const char *page : {"PlantGeneralInfoPage.qml", "PlantGeneralParameters.qml", "PlantPasswordMng.qml",
                             "CPUGenInfo.qml"})
        QTest::newRow(page) << QString::fromLatin1(page) << -1 << QStringList() << QString();
    QTest::newRow("CPUGenInfo.qml SIB network") << QStringLiteral("CPUGenInfo.qml") << -1
                                                << QStringList{QStringLiteral("sibTab")} << QStringLiteral("_sibnetwork");
    QTest::newRow("CPUGenInfo.qml gateway") << QStringLiteral("CPUGenInfo.qml") << -1
                                            << QStringList{QStringLiteral("sibTabs")} << QStringLiteral("_gateway");
    QTest::newRow("CPUGenInfo.qml supervision")
        << QStringLiteral("CPUGenInfo.qml") << -1 << QStringList{QStringLiteral("sibTabs"), QStringLiteral("gatewayTab")}
        << QStringLiteral("_supervision");
    QTest::newRow("CPUDataPage.qml CPU 1") << QStringLiteral("CPUDataPage.qml") << 0 << QStringList() << QString();
    QTest::newRow("CPUDataPage.qml CPU 2") << QStringLiteral("CPUDataPage.qml") << 1 << QStringList() << QString();
}

void TstQmlPageGallery::render()
{
    QFETCH(QString, page);
    QFETCH(int, cpuIndex);
    QFETCH(QStringList, secondTabs);
    QFETCH(QString, suffix);
    ZDThemeMdl *themes = m_setup.context().themeModel();
    themes->clicked(ZDThemeMdl::kDark);

    WarningCollector warnings;
    QQuickView view;
    m_setup.install(view.engine());
    view.engine()->rootContext()->setContextProperty(QStringLiteral("galleryPage"), page);
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(TESSIVO_PAGE_FRAME_QML)));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(warnings.text()));
    QObject *pageItem = view.rootObject()->property("page").value<QObject *>();
    QVERIFY2(pageItem, qPrintable(warnings.text()));
    QCOMPARE(pageItem->property("plant").value<QObject *>(), m_setup.plant());
    if (cpuIndex >= 0)
        QVERIFY(QMetaObject::invokeMethod(pageItem, "selectCpu", Q_ARG(QVariant, cpuIndex + 1)));
    for (const QString &tabs : secondTabs) {
        QObject *box = pageItem->findChild<QObject *>(tabs);
        QVERIFY2(box, qPrintable(tabs));
        QVERIFY(box->setProperty("activeTab", 1));
    }
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QDir out(QStringLiteral(TESSIVO_GALLERY_DIR "/pages"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    QString name = QFileInfo(page).baseName();
    if (cpuIndex >= 0)
        name += QStringLiteral("_cpu%1").arg(cpuIndex + 1);
    name += suffix;
    const QImage dark = grab(view);
    themes->clicked(ZDThemeMdl::kLight);
    const QImage light = grab(view);
    QVERIFY(!dark.isNull() && !light.isNull());
    QVERIFY(dark.save(out.filePath(name + QStringLiteral("_dark.png"))));
    QVERIFY(light.save(out.filePath(name + QStringLiteral("_light.png"))));
    QVERIFY(dark != light);
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

QTEST_MAIN(TstQmlPageGallery)
#include "tst_qml_pagegallery.moc"
