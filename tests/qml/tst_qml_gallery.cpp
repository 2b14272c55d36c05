// Renders the gallery of the shared controls offscreen in the dark and the light theme into
// <build>/gallery/controls_dark.png and controls_light.png, to be looked at.
#include <QtTest>

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "configuration.h"
#include "qmltestcontext.h"
#include "quickitems.h"
#include "zdthememdl.h"

class TstQmlGallery : public QObject
{
    Q_OBJECT

private slots:
    void render();

private:
    QImage grab(QQuickView &view);
};

// The scene as drawn once images and layouts have settled.
QImage TstQmlGallery::grab(QQuickView &view)
{
    QTest::qWait(100);
    return testutil::grabImage(view.rootObject());
}

void TstQmlGallery::render()
{
    QmlTestContext context;
    // Three brands, so that the brand chooser shows a choice.
    context.config()->set_brandChoices({0, 1, 2});
    context.themeModel()->clicked(ZDThemeMdl::kDark);

    WarningCollector warnings;
    QQuickView view;
    context.install(view.engine());
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(TESSIVO_GALLERY_QML)));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(warnings.text()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QDir out(QStringLiteral(TESSIVO_GALLERY_DIR));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    const QImage dark = grab(view);
    context.themeModel()->clicked(ZDThemeMdl::kLight);
    const QImage light = grab(view);
    QVERIFY(!dark.isNull() && !light.isNull());
    QVERIFY(dark.save(out.filePath(QStringLiteral("controls_dark.png"))));
    QVERIFY(light.save(out.filePath(QStringLiteral("controls_light.png"))));
    QVERIFY(dark != light);
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

QTEST_MAIN(TstQmlGallery)
#include "tst_qml_gallery.moc"
