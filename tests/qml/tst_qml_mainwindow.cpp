// The main window over the stand-in application: commands without a slot stay disabled and emit
// nothing, every menu opens on a click and its entries work in either layout direction, the about
// box takes the bar away and gives it back, the tool tip follows the pointer, size, maximized
// state and closing reach the application, the search window reads its fields and shows why a
// refused edit stopped its Search, and a plant published after loading is bound and its edits
// reach the tool bar.
// The window with the about box and the search window are rendered into <build>/gallery.
#include <QtTest>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QTranslator>

#include <functional>
#include <memory>

#include "configuration.h"
#include "menubar.h"
#include "plant.h"
#include "qmltestcontext.h"
#include "quickitems.h"
#include "zdthememdl.h"

using PlantEdit = std::function<void(Plant &)>;
// Lets a QVariant carry the function type, which plantBound_data needs to put an edit into a data
// column and QFETCH to take it out again.
Q_DECLARE_METATYPE(PlantEdit)

using testutil::findItem;

namespace {

QQuickItem *item(QQuickWindow *window, const char *name)
{
    return findItem(window->contentItem(), QLatin1String(name));
}

// Calls a QML function from C++. Such functions take and return plain variants, so every argument
// is passed as QVariant whatever it holds. The number of arguments comes from the valid ones among
// a, b and c: call(w, "showAboutDlg") passes none. An empty QString still makes a valid QVariant
// and is passed on.
QVariant call(QObject *object, const char *method, const QVariant &a = QVariant(), const QVariant &b = QVariant(),
              const QVariant &c = QVariant())
{
    QVariant result;
    QVariantList args;
    // Invalid variants are dropped, not passed as undefined, so a gap moves the later arguments
    // forward: with a unset and b set, b arrives as the first argument.
    for (const QVariant &v : {a, b, c})
        if (v.isValid())
            args << v;
    switch (args.size()) {
    case 0: QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result)); break;
    case 1: QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0])); break;
    case 2:
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                  Q_ARG(QVariant, args[1]));
        break;
    default:
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                  Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]));
    }
    // Stays an invalid QVariant when the method was not found or gave nothing back; toBool() then
    // reads false.
    return result;
}

// The texts a window shows: every drawn text item's, in the order of the items.
QStringList shownTexts(QQuickWindow *window)
{
    QStringList texts;
    // A std::function rather than auto, because the lambda calls itself through the captured name.
    // An item that is not visible ends the descent, as its children are not drawn either. The
    // class is matched by name since QQuickText has no public header; text input items are another
    // class and are not listed.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *at) {
        if (!at->isVisible())
            return;
        if (at->inherits("QQuickText"))
            texts << at->property("text").toString();
        for (QQuickItem *child : at->childItems())
            collect(child);
    };
    collect(window->contentItem());
    return texts;
}

// The drawn text item of the window that shows `text`; null when none does.
QQuickItem *shownText(QQuickWindow *window, const QString &text)
{
    return testutil::findShown(window->contentItem(), [&text](QQuickItem *at) {
        // The whole text has to be equal; a longer text that merely contains it does not count.
        return at->inherits("QQuickText") && at->property("text").toString() == text;
    });
}

// The item as drawn once images and layouts have settled.
QImage grab(QQuickItem *root)
{
    // A fixed wait, since no single signal tells that image loading and layout are both done. The
    // event loop runs meanwhile, so pending changes are carried out before the picture is taken.
    QTest::qWait(100);
    return testutil::grabImage(root);
}

} // namespace

// Every data row runs between init and cleanup and so gets an engine and a window of its own. Only
// m_context lives through the whole run: what a case changes in its application or theme model
// reaches the next case unless init or the case itself puts it back.
class TstQmlMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandsWithoutSlotDisabled();
    void menus_data();
    void menus();
    void menusOpen_data();
    void menusOpen();
    void aboutBox();
    void toolTip_data();
    void toolTip();
    void sizeAndMaximized();
    void closingAsksApplication_data();
    void closingAsksApplication();
    void searchFields_data();
    void searchFields();
    void searchStoppedByRefusal_data();
    void searchStoppedByRefusal();
    void plantBound_data();
    void plantBound();
    void windowPictures_data();
    void windowPictures();

private:
    QmlTestContext m_context;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WarningCollector> m_warnings;
    // Made only by the cases that need a plant. QML bindings read it through a raw pointer, so it
    // has to outlive the window and the engine.
    std::unique_ptr<Plant> m_plant;
    // A case opened menus: the offscreen platform's word that it grabs neither the mouse nor the
    // keyboard for them is no fault.
    bool m_menusOpened = false;
};

// The plant is built on the image of the program's first preset, as the program builds it.
void TstQmlMainWindow::initTestCase()
{
    // Once is enough for all cases, as the configuration is one shared instance; the plants are
    // made later, in the single cases.
    Configuration::instance()->loadDefaultConfig();
}

void TstQmlMainWindow::init()
{
    // Earlier cases leave traces here: sizeAndMaximized a size of 1200x900, menusOpen and
    // closingAsksApplication a refused quit, the search cases their recorded searches. The cases
    // count from zero and compare the window with 960x720.
    m_context.app()->width = 960;
    m_context.app()->height = 720;
    m_context.app()->mayQuit = true;
    m_context.app()->quitRequests = 0;
    m_context.app()->searches.clear();
    // Made before the engine, so that warnings given while main.qml loads fall within its life and
    // fail the case in cleanup.
    m_warnings = std::make_unique<WarningCollector>();
    m_engine = std::make_unique<QQmlEngine>();
    // The context has to be in place before create(), which evaluates the bindings of main.qml for
    // the first time.
    m_context.install(m_engine.get());
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qml/main.qml")));
    // The cast gives null both when loading failed and when the root is no window; the check below
    // then ends the case with the component's errors.
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstQmlMainWindow::cleanup()
{
    // The order matters: the window's objects need their engine, and the bindings of both may
    // still read the plant, which therefore goes last.
    m_window.reset();
    m_engine.reset();
    m_plant.reset();
    // Events still queued are handled while the collector exists, so a warning they cause is
    // counted for this case and not lost.
    QCoreApplication::processEvents();
    QStringList lines = m_warnings->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_warnings.reset();
    // The negative lookahead keeps every line that does not start with these words. In a case
    // without menus the same message stays in and fails the case.
    if (m_menusOpened)
        lines = lines.filter(QRegularExpression(QStringLiteral("^(?!This plugin does not support grabbing the )")));
    // Cleared before the check below, which returns on failure; otherwise the flag would stay set
    // and the next case would have its lines filtered too.
    m_menusOpened = false;
    const QString text = lines.join(QLatin1Char('\n'));
    // A single remaining warning fails the case, even if all its own checks passed.
    QVERIFY2(text.isEmpty(), qPrintable(text));
}

void TstQmlMainWindow::commandsWithoutSlotDisabled()
{
    QCOMPARE(m_window->property("workingAreaStat").toString(), QStringLiteral("JUST_OPEN"));
    // The one positive answer shows that canDo can be reached at all. A call that fails also reads
    // as false, and the loop below, which expects false throughout, could not tell the difference.
    QCOMPARE(call(m_window.get(), "canDo", QStringLiteral("getWndWidth")).toBool(), true);
    for (const char *slot : {"onOpenFileMenu", "onFileNewMenu", "onSaveFileMenu", "onCompileBtnClicked", "fileDrop"})
        QVERIFY2(!call(m_window.get(), "canDo", QString::fromLatin1(slot)).toBool(), slot);
    for (const char *button : {"openButton", "newButton", "saveButton", "pdfButton", "csvButton", "compileButton",
                               "importButton", "checkButton"}) {
        QQuickItem *b = item(m_window.get(), button);
        QVERIFY2(b, button);
        QVERIFY2(b->property("btnDisabled").toBool(), button);
    }
    // The string form of the signal is needed, as signals declared in QML have no C++ member to
    // point to.
    QSignalSpy open(m_window.get(), SIGNAL(onOpenFileMenu()));
    QSignalSpy fresh(m_window.get(), SIGNAL(onFileNewMenu()));
    for (const char *button : {"openButton", "newButton"}) {
        QQuickItem *b = item(m_window.get(), button);
        // The click takes window coordinates, so the button's centre is mapped to the scene first.
        // Disabled buttons are clicked on purpose: the property checked above says how they look,
        // the spies say whether they act.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                          b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint());
    }
    // The shortcut is a second way to the new-file command and must be closed as well; the fresh
    // spy covers both the click and the key.
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(open.count(), 0);
    QCOMPARE(fresh.count(), 0);
}

// Each menu as "text:enabled" per entry ("-" a separator, a submenu by its title).
void TstQmlMainWindow::menus_data()
{
    // An index into the paths array of menus(): 0 to 2 are the menus of the bar, 3 and 4 the two
    // submenus of menu 1. The order here and there has to agree.
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("entries");
    // Exit is the only entry here that can be chosen; the others are expected to be disabled.
    QTest::newRow("File") << 0
                          << "NuovoFile:false,Apri:false,openRecentFile:false,Salva:false,SalvaConNome:false,-,"
                             "EsportaPDF:false,EsportaCSV:false,-,CompilaPerCentrale:false,ImportaFileCentrale:false,-,"
                             "Exit:true";
    QTest::newRow("Options") << 1 << "Language:true,ColorTheme:true,searchItem:true";
    QTest::newRow("Info") << 2 << "ID_ZD_VERSION_LBL VTJ1-02:true";
    // Each language by its own name; the one in use (English, as in the C locale) is not offered.
    QTest::newRow("Language") << 3
                              << QStringLiteral("English:false,Español:true,Français:true,Magyar:true,Italiano:true,"
                                                "Nederlands:true,Norsk:true,Português:true,Română:true");
    // The theme in use is the one not offered. The row relies on the dark theme being active,
    // which is why cases that switch to the light one switch back.
    QTest::newRow("Colour theme") << 4 << "Dark:false,Light:true";
}

void TstQmlMainWindow::menus()
{
    QFETCH(int, menu);
    QFETCH(QString, entries);
    const char *const paths[] = {"menuBar.menus[0]", "menuBar.menus[1]", "menuBar.menus[2]",
                                 "menuBar.menus[1].items[0]", "menuBar.menus[1].items[1]"};
    // Evaluated in the window's own context, where the id menuBar and the type MenuItemType are
    // known. Array's map is borrowed because it needs only a length and indexes, which a QML list
    // has. A separator gives "-", a submenu its title and an entry its text, so the last entry of
    // File becomes "Exit:true".
    QQmlExpression expression(qmlContext(m_window.get()), m_window.get(),
                              QStringLiteral("Array.prototype.map.call(") + QLatin1String(paths[menu])
                                  + QStringLiteral(".items, function(i) { return i.type === MenuItemType.Separator ? '-'"
                                                   " : (i.type === MenuItemType.Menu ? i.title : i.text) + ':' + i.enabled"
                                                   " }).join(',')"));
    const QString got = expression.evaluate().toString();
    // Checked before the comparison, since a failed expression yields an empty string and its
    // cause would otherwise stay hidden.
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    QCOMPARE(got, entries);
}

// Every menu and submenu opens on a click on its title or entry, and an entry chosen by clicks
// does its work, also in a window mirrored for a language written from right to left.
void TstQmlMainWindow::menusOpen_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

void TstQmlMainWindow::menusOpen()
{
    QFETCH(int, direction);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    // Runs on every way out, also when a failed check returns early; the direction belongs to the
    // whole application and would mirror the later cases.
    auto back = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    // Set before the first menu opens, so that cleanup filters the grab messages even when a check
    // below fails.
    m_menusOpened = true;
    // All results come as one text, so a failure shows at once which menu did not open. Submenus
    // stand behind their parent, as in "Options/Language".
    QCOMPARE(testutil::openEveryMenu(m_window.get()),
             QStringLiteral("File: shown\nOptions: shown\nOptions/Language: shown\nOptions/ColorTheme: shown\nInfo: shown"));

    // With quitting refused, Exit is counted but the window stays open for the theme entry chosen
    // next.
    m_context.app()->mayQuit = false;
    QVERIFY(testutil::chooseMenuEntry(m_window.get(), {"File", "Exit"}));
    QTRY_COMPARE(m_context.app()->quitRequests, 1);
    QCOMPARE(m_context.themeModel()->activeTheme(), ZDThemeMdl::kDark);
    QVERIFY(testutil::chooseMenuEntry(m_window.get(), {"Options", "ColorTheme", "Light"}));
    QTRY_COMPARE(m_context.themeModel()->activeTheme(), ZDThemeMdl::kLight);
    // The theme model outlives the case, and the next row starts by expecting the dark theme
    // again.
    m_context.themeModel()->clicked(ZDThemeMdl::kDark);
}

void TstQmlMainWindow::aboutBox()
{
    QQuickItem *about = item(m_window.get(), "aboutBox");
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    QVERIFY(m_window->property("barEnabled").toBool());

    call(m_window.get(), "showAboutDlg");
    QVERIFY(about->isVisible());
    QVERIFY(!m_window->property("barEnabled").toBool());
    QCOMPARE(item(m_window.get(), "aboutTitle")->property("text").toString(), QStringLiteral("VTJ1-02 Vennick-Quorvel"));
    QCOMPARE(item(m_window.get(), "aboutLine1")->property("text").toString(), QStringLiteral("Version 2.7"));
    QCOMPARE(item(m_window.get(), "aboutLine2")->property("text").toString(), QStringLiteral("Copyright"));

    // Taken while the box is open, as the click further down closes it.
    const QImage shot = grab(m_window->contentItem());
    QVERIFY(!shot.isNull());
    const QDir out(QStringLiteral(TESSIVO_GALLERY_DIR));
    // Makes the gallery directory itself with its parents, since saving an image does not create
    // directories. It succeeds when the directory is already there.
    QVERIFY(out.mkpath(QStringLiteral(".")));
    QVERIFY(shot.save(out.filePath(QStringLiteral("main_about.png"))));

    QQuickItem *close = item(m_window.get(), "aboutClose");
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                      close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    QVERIFY(!about->isVisible());
    QVERIFY(m_window->property("barEnabled").toBool());
}

// The stand-in's pointer is at (10, 10) of the window.
void TstQmlMainWindow::toolTip_data()
{
    QTest::addColumn<bool>("leftAlign");
    QTest::newRow("left edge at the pointer") << true;
    QTest::newRow("right edge at the pointer") << false;
}

void TstQmlMainWindow::toolTip()
{
    QFETCH(bool, leftAlign);
    QQuickItem *tip = item(m_window.get(), "toolTip");
    QVERIFY(tip);
    call(m_window.get(), "showToolTip", QStringLiteral("Open file"), true, leftAlign);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->property("text").toString(), QStringLiteral("Open file"));
    // The tip's x counts from its parent, so the pointer's window position is brought into the
    // parent's coordinates before comparing.
    const QPointF pointer = tip->parentItem()->mapFromScene(QPointF(10, 10));
    // With the right edge at the pointer the tip starts its own width further left, but never left
    // of 0. For a pointer at 10 and a tip 60 wide, 10 - 60 = -50 becomes 0.
    const qreal expectedX = leftAlign ? pointer.x() : qMax<qreal>(0, pointer.x() - tip->width());
    QCOMPARE(tip->x(), expectedX);
    QVERIFY(tip->y() >= 0);
    call(m_window.get(), "showToolTip", QString(), false, leftAlign);
    QVERIFY(!tip->isVisible());
}

void TstQmlMainWindow::sizeAndMaximized()
{
    QCOMPARE(m_window->width(), 960);
    QCOMPARE(m_window->height(), 720);
    m_window->resize(1200, 900);
    // Waits because the new size reaches the application through the event loop.
    QTRY_COMPARE(m_context.app()->width, 1200);
    QCOMPARE(m_context.app()->height, 900);
    // The factors are measured against 960x720: 1200 / 960 = 1.25 and 900 / 720 = 1.25.
    QCOMPARE(m_window->property("hScaleFactor").toReal(), 1.25);
    QCOMPARE(m_window->property("vScaleFactor").toReal(), 1.25);

    m_window->showMaximized();
    QTRY_VERIFY(m_context.app()->maximized);
    m_window->showNormal();
    QTRY_VERIFY(!m_context.app()->maximized);
}

void TstQmlMainWindow::closingAsksApplication_data()
{
    QTest::addColumn<bool>("mayQuit");
    QTest::newRow("quit allowed") << true;
    QTest::newRow("quit refused") << false;
}

void TstQmlMainWindow::closingAsksApplication()
{
    QFETCH(bool, mayQuit);
    m_context.app()->mayQuit = mayQuit;
    m_window->close();
    QCOMPARE(m_context.app()->quitRequests, 1);
    // The window stays visible exactly when quitting was refused. In both rows the application is
    // asked once, not again for the same close.
    QCOMPARE(m_window->isVisible(), !mayQuit);
}

void TstQmlMainWindow::searchFields_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("number");
    // The recorded search as "type cpu loop number", with -1 for a value that is missing. Zone and
    // group searches have no cpu or loop, so both are -1 there.
    QTest::addColumn<QString>("expected");
    QTest::newRow("zone") << 0 << "" << "" << "2000" << "0 -1 -1 2000";
    QTest::newRow("group, empty number") << 1 << "" << "" << "" << "1 -1 -1 -1";
    QTest::newRow("detector") << 2 << "1" << "3" << "12" << "2 1 3 12";
    QTest::newRow("module, two-digit numbers") << 3 << "64" << "16" << "240" << "3 64 16 240";
    QTest::newRow("three-digit cpu counts as missing") << 2 << "123" << "1" << "5" << "2 -1 1 5";
    // Each field keeps only the digits typed: "a1" leaves 1, "2b" leaves 2 and "x7" leaves 7.
    QTest::newRow("letters refused") << 3 << "a1" << "2b" << "x7" << "3 1 2 7";
}

void TstQmlMainWindow::searchFields()
{
    QFETCH(int, target);
    QFETCH(QString, cpu);
    QFETCH(QString, loop);
    QFETCH(QString, number);
    QFETCH(QString, expected);

    // Set before the window is made, which takes its target type from here when it loads; the
    // check on targetType below confirms it.
    m_context.app()->lastSearchTargetType = target;
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qml/pages/SearchDlg.qml")));
    std::unique_ptr<QQuickWindow> dlg(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(dlg, qPrintable(component.errorString()));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    QCOMPARE(dlg->property("targetType").toInt(), target);
    // Target types 0 and 1 hide the cpu field; 2 and 3 show it.
    QCOMPARE(item(dlg.get(), "cpuField")->isVisible(), target >= 2);

    const std::pair<const char *, QString> fields[] = {{"cpuField", cpu}, {"loopField", loop}, {"numberField", number}};
    for (const auto &f : fields) {
        QQuickItem *field = item(dlg.get(), f.first);
        // Keys go to the item with the focus, so each field takes it before its text is typed.
        // Typing key by key, rather than setting the text, lets the field refuse characters as it
        // does for a user. An empty text types nothing.
        field->forceActiveFocus();
        for (const QChar c : f.second)
            QTest::keyClick(dlg.get(), c.toLatin1());
    }
    // Two rows have target 2 and write the same file, so the picture kept is that of the row run
    // last.
    if (target == 2) {
        const QImage shot = grab(dlg->contentItem());
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QStringLiteral(TESSIVO_GALLERY_DIR "/search_dialog.png")));
    }
    QTest::keyClick(dlg.get(), Qt::Key_Return);

    // Exactly one search per Return. The check also guards first() below, which needs a list that
    // is not empty.
    QCOMPARE(m_context.app()->searches.size(), 1);
    QStringList got;
    for (int v : m_context.app()->searches.first())
        got << QString::number(v);
    QCOMPARE(got.join(QLatin1Char(' ')), expected);
    QVERIFY(item(dlg.get(), "notFound")->isVisible());
}

// The search window open beside the main window, whose zone box (the one list box of the window,
// in a table of its own, as a point's zone box stands in its table) holds a typed text: the search
// window's Search ends that edit first. A text that names no zone is refused: the search does not
// run, the search window stays and shows the word the main window's information bar shows, until
// the cause is gone (Escape, or a zone stored with Return); the Search then runs. A zone typed is
// stored and the Search runs at once. Each row in a language; the search window with the refusal
// is rendered into <build>/gallery/search_refused_<language>.png.
void TstQmlMainWindow::searchStoppedByRefusal_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // What ends the refusal, typed into the zone box: Escape, or a zone number with Return.
    QTest::addColumn<QString>("mend");
    // The box holds zones 0 to 2, so 7 is a number without a zone, while "Nowhere" in the next
    // rows is no number at all.
    QTest::newRow("zone past the last, Escape") << "en" << "7" << true << "Escape";
    QTest::newRow("no zone of that name, Escape") << "en" << "Nowhere" << true << "Escape";
    QTest::newRow("no zone of that name, zone 2 stored") << "en" << "Nowhere" << true << "2";
    QTest::newRow("no zone of that name, Arabic, Escape") << "ar" << "Nowhere" << true << "Escape";
    // Nothing is refused here, so there is nothing to mend and the case ends early.
    QTest::newRow("zone 2 typed, stored by the Search") << "en" << "2" << false << "";
}

void TstQmlMainWindow::searchStoppedByRefusal()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, mend);

    // The texts of the language, laid out in its direction.
    QTranslator texts;
    QVERIFY(texts.load(QStringLiteral(":/translations/zdq7_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&texts);
    if (language == QLatin1String("ar"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Declared after the translator, so it runs before the translator is destroyed, and also when
    // a check fails half way.
    auto back = qScopeGuard([&texts] {
        QCoreApplication::removeTranslator(&texts);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });

    // The row number is the zone number, so the last zone is rowCount() - 1 = 2. Model and context
    // are declared before the table and therefore outlive the box bound to them.
    QStringListModel zones({QStringLiteral("0: -"), QStringLiteral("1: Hall"), QStringLiteral("2: Stairs")});
    QQmlContext boxContext(m_engine->rootContext());
    boxContext.setContextProperty(QStringLiteral("zoneList"), &zones);
    QQmlComponent boxComponent(m_engine.get());
    // The URL given with the text places it in qrc:/qml, against which the relative import of
    // "controls" is resolved. The box starts at zone 1, so a kept index can be told from a newly
    // stored zone 2.
    boxComponent.setData("import QtQuick 2.15\n"
                         "import \"controls\"\n"
                         "Item {\n"
                         "    id: table\n"
                         "    x: 300; y: 300; width: 200; height: 30\n"
                         "    property alias box: box\n"
                         "    ZDListBox {\n"
                         "        id: box\n"
                         "        anchors.fill: parent\n"
                         "        model: zoneList\n"
                         "        home: table\n"
                         "        currentIndex: 1\n"
                         "        onActivated: currentIndex = index\n"
                         "    }\n"
                         "}\n",
                         QUrl(QStringLiteral("qrc:/qml/zonetable.qml")));
    std::unique_ptr<QQuickItem> table(qobject_cast<QQuickItem *>(boxComponent.create(&boxContext)));
    QVERIFY2(table, qPrintable(boxComponent.errorString()));
    // Only places the table in the window's scene. Ownership stays with the unique_ptr, which
    // destroys it at the end of the case, before cleanup takes the window.
    table->setParentItem(m_window->contentItem());
    auto *box = table->property("box").value<QQuickItem *>();
    QQuickItem *field = findItem(box, QStringLiteral("listBoxField"));
    QVERIFY(field);

    // Zone 3 asked for in the search window.
    m_context.app()->lastSearchTargetType = 0;
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qml/pages/SearchDlg.qml")));
    std::unique_ptr<QQuickWindow> dlg(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(dlg, qPrintable(component.errorString()));
    dlg->show();
    // Waits for activation, not just exposure, since an item has active focus only in the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    item(dlg.get(), "numberField")->forceActiveFocus();
    QTest::keyClick(dlg.get(), '3');

    // The text typed into the zone box of the main window, which the search window then takes the
    // keys from.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // Selects what the field holds, so that the typed text replaces it instead of being added to
    // it.
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : typed)
        QTest::keyClick(m_window.get(), c.toLatin1());
    QCOMPARE(field->property("text").toString(), typed);
    // The edit is left without Return or Escape, so it is still open when Search is clicked.
    dlg->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));

    QQuickItem *search = item(dlg.get(), "searchButton");
    QQuickItem *said = findItem(item(m_window.get(), "infoBar"), QStringLiteral("message"));
    QVERIFY(search && said);
    const auto clickSearch = [&] {
        QTest::mouseClick(dlg.get(), Qt::LeftButton, Qt::NoModifier,
                          search->mapToScene(QPointF(search->width() / 2, search->height() / 2)).toPoint());
    };
    // The message takes the typed text and the number of the last zone, here 3 - 1 = 2.
    const QString expected = qtTrId("LIST_VALUE_REFUSED").arg(typed).arg(zones.rowCount() - 1);
    // qtTrId gives back the id when no translation is found. Without this check the comparisons
    // below could match on the bare id.
    QVERIFY2(!expected.contains(QLatin1String("LIST_VALUE_REFUSED")), qPrintable(expected));
    clickSearch();
    QVERIFY(dlg->isVisible());
    if (!refused) {
        QCOMPARE(m_context.app()->searches.size(), 1);
        // The typed "2" was stored by the click on Search alone: the index moved from 1 to 2
        // without Return.
        QCOMPARE(box->property("currentIndex").toInt(), typed.toInt());
        QCOMPARE(said->property("text").toString(), QString());
        QVERIFY(!shownText(dlg.get(), expected));
        QVERIFY(item(dlg.get(), "notFound")->isVisible());
        return;
    }
    QCOMPARE(m_context.app()->searches.size(), 0);
    QCOMPARE(said->property("text").toString(), expected);
    // Looked up by the very wording of the information bar, so both windows have to show the same
    // message.
    QQuickItem *word = shownText(dlg.get(), expected);
    QVERIFY2(word, qPrintable(QStringLiteral("the search window shows: ") + shownTexts(dlg.get()).join(QLatin1String(" | "))));
    QVERIFY(!item(dlg.get(), "notFound")->isVisible());
    // The whole word inside the window, above its buttons.
    QVERIFY(word->mapToScene(QPointF(0, word->height())).y() <= search->mapToScene(QPointF(0, 0)).y());
    // The buttons must still end inside the window, so a long message may not push them out at the
    // bottom.
    QVERIFY(search->mapToScene(QPointF(0, search->height())).y() <= dlg->height());
    // A refusal loses nothing: the typed text stays in the field for correction and the stored
    // zone remains 1.
    QCOMPARE(field->property("text").toString(), typed);
    QCOMPARE(box->property("currentIndex").toInt(), 1);
    const QImage shot = grab(dlg->contentItem());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QStringLiteral(TESSIVO_GALLERY_DIR "/search_refused_%1.png").arg(language)));

    // The cause gone in the main window: the word goes with it, and the Search runs.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // Escape drops the edit and leaves zone 1. The other way replaces the text and stores it with
    // Return, so "2" gives index 2.
    if (mend == QLatin1String("Escape")) {
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QCOMPARE(box->property("currentIndex").toInt(), 1);
    } else {
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : mend)
            QTest::keyClick(m_window.get(), c.toLatin1());
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(box->property("currentIndex").toInt(), mend.toInt());
    }
    // The word is expected to vanish without any action in the search window; only the main window
    // was touched.
    QTRY_VERIFY2(!shownText(dlg.get(), expected), "the word stays in the search window");
    QCOMPARE(said->property("text").toString(), QString());
    dlg->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    clickSearch();
    QCOMPARE(m_context.app()->searches.size(), 1);
    // Type 0, no cpu, no loop and zone 3: the number typed before the refusal is still in its
    // field.
    QCOMPARE(m_context.app()->searches.first(), (QVector<int>{0, -1, -1, 3}));
    QVERIFY(!shownText(dlg.get(), expected));
}

// What the window shows of the plant: whether it binds it, and the save and check buttons' state.
void TstQmlMainWindow::plantBound_data()
{
    // The edit runs after the plant is bound, so each row also tests that a later change reaches
    // the buttons.
    QTest::addColumn<PlantEdit>("edit");
    QTest::addColumn<QString>("shown");
    // Setting an empty description on a new plant is expected to count as no change.
    QTest::newRow("unchanged") << PlantEdit([](Plant &p) { p.setDescription(QString()); })
                               << "bound modified=false cbe=false saveDisabled=true";
    // A modified plant does not enable saving here; saveDisabled is true in all three rows, as in
    // commandsWithoutSlotDisabled.
    QTest::newRow("description") << PlantEdit([](Plant &p) { p.setDescription(QStringLiteral("Site A")); })
                                 << "bound modified=true cbe=false saveDisabled=true";
    QTest::newRow("formulas to compile") << PlantEdit([](Plant &p) { p.setModified(Plant::MOD_CBE); })
                                         << "bound modified=true cbe=true saveDisabled=true";
}

void TstQmlMainWindow::plantBound()
{
    QFETCH(PlantEdit, edit);
    QFETCH(QString, shown);
    QCOMPARE(m_window->property("plant").value<QObject *>(), nullptr);
    m_plant = std::make_unique<Plant>();
    // Keeps the engine from ever deleting the plant, which belongs to m_plant.
    QQmlEngine::setObjectOwnership(m_plant.get(), QQmlEngine::CppOwnership);
    // Published only now, with main.qml long loaded: the window's binding, null up to here, has to
    // follow by itself.
    m_engine->rootContext()->setContextProperty(QStringLiteral("activePlant"), m_plant.get());

    edit(*m_plant);
    QQuickItem *save = item(m_window.get(), "saveButton");
    // All four facts go into one text, so a failed comparison shows the whole state.
    const QString got = QStringLiteral("%1 modified=%2 cbe=%3 saveDisabled=%4")
                            .arg(m_window->property("plant").value<QObject *>() == m_plant.get()
                                     ? QStringLiteral("bound")
                                     : QStringLiteral("unbound"),
                                 save->property("modified").toString(),
                                 item(m_window.get(), "checkButton")->property("cbeModified").toString(),
                                 save->property("btnDisabled").toString());
    QCOMPARE(got, shown);
}

void TstQmlMainWindow::windowPictures_data()
{
    // The value given to workingAreaStat, paired with the name of the item that must appear for
    // it.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start") << QStringLiteral("JUST_OPEN") << QStringLiteral("startPage");
    QTest::newRow("general parameters") << QStringLiteral("PLANT_GEN_PARAMETER")
                                        << QStringLiteral("plantGeneralParameters");
    QTest::newRow("plant information") << QStringLiteral("PLANT_ACTIVE_GEN_INFO")
                                       << QStringLiteral("plantGeneralInfoPage");
    QTest::newRow("CPUs") << QStringLiteral("PLANT_ACTIVE_CPU_GEN_PAGE") << QStringLiteral("cpuGenInfo");
}

// The window at its default 960x720 over a plant, in the dark and the light theme, into
// <build>/gallery/window_<state>_dark.png and _light.png, to be looked at.
void TstQmlMainWindow::windowPictures()
{
    QFETCH(QString, state);
    QFETCH(QString, shown);
    // The window from init was loaded without a plant. Here the plant has to be in the context
    // before loading, so both are taken down, window first, and built anew.
    m_window.reset();
    m_engine.reset();
    m_plant = std::make_unique<Plant>();
    m_plant->setDescription(QStringLiteral("Warehouse North"));
    QQmlEngine::setObjectOwnership(m_plant.get(), QQmlEngine::CppOwnership);
    m_context.setPlant(m_plant.get());
    m_engine = std::make_unique<QQmlEngine>();
    m_context.install(m_engine.get());
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qml/main.qml")));
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->setProperty("workingAreaStat", state);
    // Waits first for the page to exist and only then asks for its visibility, as the second line
    // uses the pointer unchecked.
    QTRY_VERIFY(item(m_window.get(), shown.toLatin1().constData()));
    QTRY_VERIFY(item(m_window.get(), shown.toLatin1().constData())->isVisible());
    // A page must not enlarge the window beyond its default size.
    QCOMPARE(m_window->size(), QSize(960, 720));

    const QDir out(QStringLiteral(TESSIVO_GALLERY_DIR));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    // For JUST_OPEN the files are window_just_open_dark.png and window_just_open_light.png.
    const QString name = QStringLiteral("window_") + state.toLower();
    m_context.themeModel()->clicked(ZDThemeMdl::kDark);
    const QImage dark = grab(m_window->contentItem());
    m_context.themeModel()->clicked(ZDThemeMdl::kLight);
    const QImage light = grab(m_window->contentItem());
    // Back to dark before the checks, so a failing one cannot leave the shared theme model on
    // light.
    m_context.themeModel()->clicked(ZDThemeMdl::kDark);
    QVERIFY(!dark.isNull() && !light.isNull());
    QVERIFY(dark.save(out.filePath(name + QStringLiteral("_dark.png"))));
    QVERIFY(light.save(out.filePath(name + QStringLiteral("_light.png"))));
    m_window.reset();
    m_engine.reset();
    // The context outlives this case and cleanup deletes the plant, so the pointer is taken back
    // here, after the window and engine that used it are gone.
    m_context.setPlant(nullptr);
}

// The class with its Q_OBJECT stands in a source file, so the moc output has to be included after
// it, below.
QTEST_MAIN(TstQmlMainWindow)
#include "tst_qml_mainwindow.moc"
