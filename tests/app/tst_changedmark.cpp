// The changed mark only for a change, through the real window at 960x720, once per program: right
// after a save (the file written, the title without "*"), the scroll bars of a page's tables dragged
// down and back, their headers clicked and the page's empty spots clicked (the corners of a switch's
// picture where it draws nothing among them) leave the plant unmarked:
// the title stays without "*", the plant's modification mask stays clear, no edit is pending, and
// Ctrl+Q quits without the save question. In Italian and in English, on the pages with tables: a
// loop, the zones, the groups, a CPU's annunciators and viewers, a CPU.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "configuration.h"
#include "cpudevice.h"
#include "largestplant.h"
#include "plant.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::findItem;
using testutil::inSight;
using testutil::nextFrame;
using testutil::shownItem;
using testutil::typeStem;
using testutil::window;

namespace {

enum class Page { Loop, Zones, Groups, Annunciators, Cpus };

// The page area of the window: the page shown lies in it.
QQuickItem *pageArea()
{
    return shownItem(QStringLiteral("pageArea"));
}

// What marks the plant as changed, in words; empty when nothing does.
QString changeMark()
{
    QStringList marks;
    const Plant *plant = app()->plant();
    if (plant->getModificationStat() != 0)
        marks << QStringLiteral("modification mask 0x%1").arg(plant->getModificationStat(), 0, 16);
    if (plant->isPlantDataModified())
        marks << QStringLiteral("data modified");
    if (window()->title().startsWith(QLatin1Char('*')))
        marks << QStringLiteral("title \"%1\"").arg(window()->title());
    if (window()->property("editPending").toBool())
        marks << QStringLiteral("an edit pending");
    return marks.join(QStringLiteral(", "));
}

// The page shown as the user reaches it; its root's object name.
QString showPage(Page page)
{
    auto *model = qobject_cast<ZDPlantModel *>(testutil::published("elementTreeViewModel"));
    switch (page) {
    case Page::Loop:
        testutil::clickTreeNode(model->findLoopItem(1, 1));
        return QStringLiteral("loopPage");
    case Page::Zones:
        app()->onGeneralAreasPageSelected();
        return QStringLiteral("areasPage");
    case Page::Groups:
        app()->onGeneralGroupsPageSelected();
        return QStringLiteral("groupsPage");
    case Page::Annunciators:
        app()->onAnnunciatorPageSelected(0);
        return QStringLiteral("annunciatorsPage");
    case Page::Cpus:
        app()->onGeneralCPUsPageSelected();
        return QStringLiteral("cpuGenInfo");
    }
    return QString();
}

// The shown items of the page area that `match` takes, in tree order.
QList<QQuickItem *> pageItems(const std::function<bool(QQuickItem *)> &match)
{
    QList<QQuickItem *> out;
    for (QQuickItem *item : testutil::shownItems(pageArea()))
        if (match(item) && inSight(item))
            out << item;
    return out;
}

// The scroll bars of the page in sight: the views' own (Controls) and the pages' thin ones.
QList<QQuickItem *> scrollBars()
{
    return pageItems([](QQuickItem *item) {
        const QString type = typeStem(item);
        return type == QLatin1String("ScrollBar") && (item->property("__panel").isValid() || item->property("scrollArea").isValid());
    });
}

// The handle pressed, moved along the bar by `by` (a share of its length) in steps, and released.
void dragHandle(QQuickItem *bar, qreal by)
{
    const bool vertical = bar->height() > bar->width();
    QPointF at = testutil::scrollBarHandleMiddle(bar);
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    const qreal step = (vertical ? bar->height() : bar->width()) * by / 8;
    for (int i = 0; i < 8; ++i) {
        (vertical ? at.ry() : at.rx()) += step;
        QTest::mouseMove(window(), at.toPoint());
        nextFrame();
    }
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    nextFrame();
}

// The header sections of the page's tables in sight: the first two of each view.
QList<QQuickItem *> headerSections()
{
    QList<QQuickItem *> out;
    for (QQuickItem *view : pageItems([](QQuickItem *item) { return testutil::listViewOf(item) != nullptr; })) {
        QQuickItem *header = testutil::listViewOf(view)->property("headerItem").value<QQuickItem *>();
        QQuickItem *row = header ? header->property("headerRow").value<QQuickItem *>() : nullptr;
        int taken = 0;
        for (QQuickItem *section : row ? row->childItems() : QList<QQuickItem *>()) {
            if (taken < 2 && inSight(section)) {
                out << section;
                ++taken;
            }
        }
    }
    return out;
}

// Spots of the page where no item takes a press but the page's scroll area: on a grid over the
// page, one a line of the grid, at most `most`.
QList<QPointF> emptySpots(int most)
{
    QList<QPointF> out;
    QQuickItem *area = pageArea();
    for (int row = 1; row < 24 && out.size() < most; ++row)
        for (int column = 1; column < 16; ++column) {
            const QPointF at = area->mapToScene(QPointF(area->width() * column / 16, area->height() * row / 24));
            const QList<QQuickItem *> takers = testutil::pressTakersAt(window(), at, Qt::LeftButton);
            if (std::all_of(takers.begin(), takers.end(), [](QQuickItem *t) { return typeStem(t) == QLatin1String("QQuickFlickable"); })) {
                out << at;
                break;
            }
        }
    return out;
}

// The gaps between the items of the page's rows of items (a title band's texts and switches), at the
// row's middle height, that nothing is drawn on: at most `most`. Rows of a table are left out.
QList<QPointF> gapsInRows(int most)
{
    QList<QPointF> out;
    const QList<QQuickItem *> rows = pageItems([](QQuickItem *item) {
        if (!item->inherits("QQuickRow"))
            return false;
        for (QQuickItem *i = item->parentItem(); i; i = i->parentItem())
            if (i->inherits("QQuickListView"))
                return false;
        return true;
    });
    for (QQuickItem *row : rows) {
        QList<QQuickItem *> items;
        for (QQuickItem *child : row->childItems())
            if (child->isVisible() && child->width() > 0)
                items << child;
        std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        for (int i = 1; i < items.size() && out.size() < most; ++i) {
            const qreal left = items.at(i - 1)->x() + items.at(i - 1)->width();
            if (items.at(i)->x() - left >= 4)
                out << row->mapToScene(QPointF((left + items.at(i)->x()) / 2, row->height() / 2));
        }
    }
    return out;
}

// Spots on the pictures of the page's switches (ZDbtnCheckBox) where the picture draws nothing: the
// corners of its square, 4 pixels in, where no pixel within 3 is drawn (the transparent ground
// beside a round or pointed picture). At most `most`.
QList<QPointF> undrawnSpotsOfPictures(int most)
{
    QList<QPointF> out;
    for (QQuickItem *item : pageItems([](QQuickItem *i) { return typeStem(i) == QLatin1String("ZDbtnCheckBox"); })) {
        QQuickItem *picture = findItem(item, QStringLiteral("image"));
        if (!picture || picture->width() < 16 || picture->height() < 16)
            continue;
        const QUrl source = picture->property("source").toUrl();
        const QImage image(source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile());
        if (image.isNull())
            continue;
        const qreal sx = image.width() / picture->width();
        const qreal sy = image.height() / picture->height();
        const auto drawnNear = [&](const QPointF &at) {
            for (int y = int(at.y() * sy) - 3; y <= int(at.y() * sy) + 3; ++y)
                for (int x = int(at.x() * sx) - 3; x <= int(at.x() * sx) + 3; ++x)
                    if (image.valid(x, y) && qAlpha(image.pixel(x, y)) > 0)
                        return true;
            return false;
        };
        const qreal w = picture->width();
        const qreal h = picture->height();
        for (const QPointF &corner : {QPointF(4, 4), QPointF(w - 4, 4), QPointF(4, h - 4), QPointF(w - 4, h - 4)}) {
            const QPointF at = picture->mapToScene(corner);
            if (out.size() < most && !drawnNear(corner))
                out << at;
        }
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Page)

class TstChangedMark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pressesChangeNothing_data();
    void pressesChangeNothing();

private:
    QTemporaryDir m_dir;
    QString m_fixture;
    QString m_path;
    std::unique_ptr<QSignalSpy> m_quits;
};

void TstChangedMark::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(window());
    m_fixture = m_dir.filePath(QStringLiteral("fixture") + ZDParametersReference().getDefaultFileExtensione());
    m_path = m_dir.filePath(QStringLiteral("site") + ZDParametersReference().getDefaultFileExtensione());
    {
        // CPU 1 on the board of four LIBs, its first loop full (more rows than the table shows), as
        // in the largest plant; the other loops and CPUs add nothing to what these pages show.
        std::unique_ptr<Plant> plant = testutil::samplePlant(true, QStringLiteral("Harbour Depot"));
        QVERIFY(plant);
        CPUDevice &cpu = *plant->cpuSystem.cpu(0);
        cpu.setEnabled(true);
        cpu.setBoardType(largest_plant::kBoardOf4Libs);
        cpu.setDescription(QStringLiteral("CPU 1"));
        cpu.setLoop(largest_plant::fullLoop(1, 1));
        QCOMPARE(plant->saveToFile(m_fixture), APP_ERR_NONE);
    }
    m_quits = testutil::countQuits();
    window()->resize(960, 720);
    QVERIFY(testutil::activate(window()));
}

// The plant file copied anew from the fixture and opened.
void TstChangedMark::init()
{
    QFile::remove(m_path);
    QVERIFY(QFile::copy(m_fixture, m_path));
    QFile(m_path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testutil::ScriptedPrompt discard({PromptRequest::Discard});
    app()->openFile(m_path);
    QCOMPARE(app()->plantFileName(), m_path);
    QTRY_VERIFY(shownItem(QStringLiteral("plantTree")));
    m_quits->clear();
}

void TstChangedMark::cleanup()
{
    testutil::closeOtherWindows(window());
    testutil::activate(window());
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
}

void TstChangedMark::pressesChangeNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Page>("page");
    const QList<QPair<const char *, Page>> pages{{"loop", Page::Loop},
                                                 {"zones", Page::Zones},
                                                 {"groups", Page::Groups},
                                                 {"annunciators and viewers", Page::Annunciators},
                                                 {"CPUs", Page::Cpus}};
    for (const char *language : {"it", "en"})
        for (const auto &page : pages)
            QTest::addRow("%s, %s", language, page.first) << QString::fromLatin1(language) << page.second;
}

void TstChangedMark::pressesChangeNothing()
{
    QFETCH(QString, language);
    QFETCH(Page, page);
    app()->onSelectLanguage(QStringLiteral("zdq7_%1.qm").arg(language));
    const QString name = showPage(page);
    QTRY_VERIFY2(shownItem(name, pageArea()), qPrintable(name + QLatin1Char(' ') + window()->property("workingAreaStat").toString()));
    nextFrame();

    // An edit, saved with Ctrl+S: the file written, the title without "*".
    app()->plant()->setSirenDelayTime(app()->plant()->getSirenDelayTime() == 45 ? 30 : 45);
    QTRY_VERIFY(!changeMark().isEmpty());
    const QByteArray before = testutil::fileBytes(m_path);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(testutil::fileBytes(m_path) != before);
    QTRY_COMPARE(changeMark(), QString());

    QStringList done;
    const auto check = [&](const QString &what) {
        QCoreApplication::processEvents();
        nextFrame();
        done << what;
        const QString mark = changeMark();
        return mark.isEmpty() ? QString() : QStringLiteral("%1 after: %2").arg(mark, done.join(QStringLiteral("; ")));
    };
    for (QQuickItem *bar : scrollBars()) {
        const QString what = testutil::itemToken(bar, true);
        dragHandle(bar, 0.5);
        QString mark = check(QStringLiteral("%1 dragged").arg(what));
        QVERIFY2(mark.isEmpty(), qPrintable(mark));
        dragHandle(bar, -0.5);
        mark = check(QStringLiteral("%1 dragged back").arg(what));
        QVERIFY2(mark.isEmpty(), qPrintable(mark));
    }
    for (QQuickItem *section : headerSections()) {
        testutil::clickOn(section);
        const QString mark = check(QStringLiteral("header of column %1 clicked").arg(section->property("column").toInt()));
        QVERIFY2(mark.isEmpty(), qPrintable(mark));
    }
    for (const QPointF &at : gapsInRows(4) + emptySpots(6)) {
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        const QString mark = check(QStringLiteral("empty spot (%1, %2) clicked").arg(at.x()).arg(at.y()));
        QVERIFY2(mark.isEmpty(), qPrintable(mark));
    }
    {
        // Beside a switch's picture, inside its square: a question would show a switch acting.
        testutil::ScriptedPrompt asked;
        for (const QPointF &at : undrawnSpotsOfPictures(8)) {
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
            const QString mark = check(QStringLiteral("spot (%1, %2) beside a switch's picture clicked").arg(at.x()).arg(at.y()));
            QVERIFY2(mark.isEmpty(), qPrintable(mark));
            QCOMPARE(asked.asked, QStringList());
        }
    }
    QVERIFY2(!done.isEmpty(), "the page offers no scroll bar, header or empty spot");

    // Quit asks nothing.
    testutil::ScriptedPrompt prompt({PromptRequest::Cancel});
    QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(m_quits->count(), 1);
    QCOMPARE(prompt.asked, QStringList());
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstChangedMark tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_changedmark.moc"
