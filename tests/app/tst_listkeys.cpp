// The keys of a list opened with a click, in the real window, once per program: a choice box of the
// general parameters, a CPU page's LIB list, the point-type drop-down of a loop row (with a device
// and without), the zone list box of a loop row, the walk-test picker. Each list is opened and
// closed with Escape once first. The open list holds the keys: Down twice and Return (End and
// Return, a first letter and Return) take the entry two below the one it opened on (the last, the
// next with that letter), once, as a click takes it (the plant, the page and the saved file show
// it; the walk-test picker's Return on a loop opens it, and the output below is taken); Escape
// closes it with nothing taken and leaves the keys with the list's box, so that the next
// Down stays there: the page shown and the plant tree's current node stay.
#include <QtTest>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "pointtype.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "walkprogram.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::childOfType;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::findItem;
using testutil::nextFrame;
using testutil::pageShown;
using testutil::plantModel;
using testutil::published;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
// The preset's board of two to four LIBs.
constexpr int kManyLibBoard = 8;
// The output modules of loop 1, in the order the walk-test picker lists them.
constexpr int kOutputs[] = {3, 5, 7};

// The list the keys are pressed in: the point-type list of detector 1's row, or of detector 2's
// row, where no detector is set yet.
enum class Kind { GeneralChoice, CpuLibs, PointType, EmptyPointType, ZoneBox, WalkPicker };

// The loop row whose lists the kind opens.
int loopRow(Kind kind)
{
    return kind == Kind::EmptyPointType ? 1 : 0;
}

// How the open list is left: Down twice and Return, End and Return, the first letter of the entry
// two below and Return, or Escape and then Down.
enum class Ending { TakeTwoBelow, TakeLast, TakeByLetter, EscapeThenDown };


// The plant tree's current node, by its text.
QString currentNode()
{
    const ZDModelItem *item = plantModel() ? plantModel()->currentItem() : nullptr;
    return item ? item->data(0).toString() : QStringLiteral("none");
}

// What the list of that kind stores, in a plant.
QString storedText(Kind kind, const Plant &plant)
{
    const CPUDevice *cpu = plant.cpuSystem.cpu(0);
    const ZDLoop *loop = cpu ? cpu->loop(0) : nullptr;
    const ZDGenericPoint *detector = loop ? loop->point(loopRow(kind), ZD_FAMILY_SENSOR) : nullptr;
    switch (kind) {
    case Kind::GeneralChoice:
        return QStringLiteral("relay FU1 %1").arg(plant.plantReleFU1);
    case Kind::CpuLibs:
        return QStringLiteral("%1 LIBs").arg(plant.getCPULibCount(0));
    case Kind::PointType:
    case Kind::EmptyPointType:
        return detector ? pointTypeName(detector->family, detector->protocol, detector->series, detector->hwType, detector->subType)
                        : QStringLiteral("no detector");
    case Kind::ZoneBox:
        return detector ? QStringLiteral("zone %1").arg(detector->zone) : QStringLiteral("no detector");
    case Kind::WalkPicker:
        // The output's channel is left out. A module of one output is chosen as channel 0, the
        // module itself; the panel-wide record keeps the channel as (channel - 1), a channel below 1
        // counting as 1, since the panel addresses such a module as channel 1 (its device record
        // holds sub-address 0 too). The file thus opens with channel 1, which names the same
        // output; a channel of a module of several comes back as chosen.
        return QStringLiteral("walk test %1 on CPU %2 loop %3 module %4")
            .arg(plant.walkTest)
            .arg(plant.walkTestCPUID)
            .arg(plant.walkTestLoopID)
            .arg(plant.walkTestModuleID);
    }
    return QString();
}

// The window that holds the keys: a choice box's list shown in a window of its own takes them all
// while it is open (it grabs the keyboard), else the program's window.
QWindow *keysWindow()
{
    if (QObject *menu = testutil::shownMenu(window())) {
        auto *content = menu->property("__contentItem").value<QQuickItem *>();
        if (content && content->window())
            return content->window();
    }
    return window();
}

// A key pressed and let go where the keys are; a list closed by the press takes its window away.
void press(Qt::Key key)
{
    QCoreApplication::processEvents();
    QPointer<QWindow> in(keysWindow());
    QTest::keyPress(in, key);
    if (in)
        QTest::keyRelease(in, key);
    QCoreApplication::processEvents();
}

// Whether the list of that kind is open.
bool listShown(Kind kind, QQuickItem *box)
{
    switch (kind) {
    case Kind::GeneralChoice:
    case Kind::CpuLibs:
        return testutil::shownMenu(window()) != nullptr;
    case Kind::PointType:
    case Kind::EmptyPointType:
        return shownItem(QStringLiteral("typeDropDown")) != nullptr;
    case Kind::ZoneBox:
        return box->property("listShown").toBool();
    case Kind::WalkPicker:
        return box->property("currentState").toString() == QLatin1String("dropDown");
    }
    return false;
}

// The text of a row of the point-type drop-down as the type cell shows it: a type, or its group's
// name and its own.
QString typeRowText(QAbstractItemModel *types, const QModelIndex &index)
{
    const int role = types->roleNames().key("pointItemName", -1);
    const QString own = types->data(index, role).toString();
    return index.parent().isValid() ? types->data(index.parent(), role).toString() + QStringLiteral(" - ") + own : own;
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Ending)

class TstListKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysStayWithTheList_data();
    void keysStayWithTheList();

private:
    // The page of the list reached with a click on its node of the plant tree (a loop row's lists:
    // the row selected with a click); the item that keeps the keys once the list is closed.
    QQuickItem *reachBox(Kind kind);
    // The list opened with a click, as the user opens it; the entry that the ending's keys (put in
    // `keys`) take from it, as the plant stores it, or a note starting with "!" of what went wrong.
    QString openList(Kind kind, QQuickItem *box, Ending ending, QList<Qt::Key> &keys);

    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

void TstListKeys::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

// A networked plant: CPU 1 on the board of two to four LIBs with two; on its loop 1 detector 1 in
// zone 1 and output modules 3, 5 and 7; zones 1 to 5 named; function relay 1 none; walk test on one
// output module, none chosen yet. Saved and opened.
void TstListKeys::init()
{
    m_path = m_dir.filePath(QStringLiteral("lists%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        testutil::ScriptedPrompt agree(QVector<int>(8, PromptRequest::Ok).toList());
        CPUDevice *cpu = source.cpuSystem.cpu(0);
        QVERIFY(cpu);
        cpu->setEnabled(true);
        source.setCPUType(0, kManyLibBoard);
        source.setCPULibCount(0, 2);
        QCOMPARE(source.getCPULibCount(0), 2);
        cpu->setDescription(QStringLiteral("Main"));
        for (int z = 0; z < 5; ++z)
            source.areas.area(z)->description = QStringLiteral("Zone %1").arg(QChar('A' + z));
        // Points of the loop's own protocol.
        ZDLoop line = cpu->getLoop(0);
        const auto lobby = [](ZDGenericPoint &d) {
            d.description = QStringLiteral("Lobby");
            d.zone = 1;
        };
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003), lobby)
                || testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20), lobby));
        for (int address : kOutputs) {
            const auto bell = [address](ZDGenericPoint &m) { m.description = QStringLiteral("Bell %1").arg(address); };
            QVERIFY(testutil::typePoint(line, ZD_FAMILY_MODULE, address, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut), bell)
                    || testutil::typePoint(line, ZD_FAMILY_MODULE, address, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon), bell));
        }
        cpu->setLoop(line);
        source.plantReleFU1 = 0;
        source.walkTest = 2;
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(m_path));
    QCOMPARE(storedText(Kind::ZoneBox, *app()->plant()), QStringLiteral("zone 1"));
}

void TstListKeys::cleanup()
{
    testutil::endCase();
}

QQuickItem *TstListKeys::reachBox(Kind kind)
{
    ZDPlantModel *model = plantModel();
    if (!model)
        return nullptr;
    QQuickItem *box = nullptr;
    const auto shown = [&box](const QString &name, QQuickItem *scope = nullptr) {
        return QTest::qWaitFor([&] { return (box = shownItem(name, scope)) != nullptr; }) ? box : nullptr;
    };
    switch (kind) {
    case Kind::GeneralChoice:
    case Kind::WalkPicker:
        if (!testutil::clickTreeNode(childOfType(model->plantItem(), ZDModelItem::GEN_PARAMETERS)))
            return nullptr;
        if (!shown(kind == Kind::WalkPicker ? QStringLiteral("walkTree") : QStringLiteral("plantReleFU1")))
            return nullptr;
        testutil::scrollIntoView(box);
        return box;
    case Kind::CpuLibs: {
        if (!testutil::clickTreeNode(model->findCPUItem(*app()->plant()->cpuSystem.cpu(0))))
            return nullptr;
        QQuickItem *page = nullptr;
        if (!QTest::qWaitFor([&] {
                QQuickItem *info = shownItem(QStringLiteral("cpuInfo"));
                page = info ? info->property("item").value<QQuickItem *>() : nullptr;
                return page && shownItem(QStringLiteral("cpuBox"), page);
            }))
            return nullptr;
        return shown(QStringLiteral("cpuLibCount"), shownItem(QStringLiteral("cpuBox"), page));
    }
    case Kind::PointType:
    case Kind::EmptyPointType:
    case Kind::ZoneBox: {
        if (!testutil::clickTreeNode(model->findLoopItem(1, 1)))
            return nullptr;
        QQuickItem *table = shown(QStringLiteral("sensorTable"));
        QQuickItem *index = table ? shown(QStringLiteral("indexCell%1").arg(loopRow(kind)), table) : nullptr;
        if (!index)
            return nullptr;
        clickOn(index);
        return kind != Kind::ZoneBox ? shown(QStringLiteral("sensorTable"))
                                       : shown(QStringLiteral("areaCombo0"), shownItem(QStringLiteral("sensorTable")));
    }
    }
    return nullptr;
}

QString TstListKeys::openList(Kind kind, QQuickItem *box, Ending ending, QList<Qt::Key> &keys)
{
    keys = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return};
    switch (kind) {
    case Kind::GeneralChoice:
    case Kind::CpuLibs: {
        QQuickItem *combo = findItem(box, QStringLiteral("combo"));
        if (!combo)
            return QStringLiteral("! the box has no list");
        clickOn(combo);
        QObject *menu = nullptr;
        if (!QTest::qWaitFor([&] { return (menu = testutil::shownMenu(window())) != nullptr; }))
            return QStringLiteral("! a click on the box opens no list");
        const QVariantList choices = box->property("choices").toList();
        const int shown = combo->property("currentIndex").toInt();
        if (shown < 0 || shown + 2 >= choices.size())
            return QStringLiteral("! the box shows entry %1 of %2").arg(shown).arg(choices.size());
        const auto textOf = [&choices](int i) { return choices.at(i).toMap().value(QStringLiteral("text")).toString(); };
        int target = shown + 2;
        if (ending == Ending::TakeLast) {
            keys = {Qt::Key_End, Qt::Key_Return};
            target = choices.size() - 1;
        } else if (ending == Ending::TakeByLetter) {
            // The next entry after the shown one that starts with the letter.
            const QChar letter = textOf(shown + 2).at(0).toUpper();
            if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
                return QStringLiteral("! the entry's text does not start with a letter");
            keys = {Qt::Key(letter.unicode()), Qt::Key_Return};
            for (int step = 1; step <= choices.size(); ++step) {
                target = (shown + step) % choices.size();
                if (textOf(target).startsWith(letter, Qt::CaseInsensitive))
                    break;
            }
        }
        const int code = choices.at(target).toMap().value(QStringLiteral("code")).toInt();
        return kind == Kind::GeneralChoice ? QStringLiteral("relay FU1 %1").arg(code) : QStringLiteral("%1 LIBs").arg(code);
    }
    case Kind::PointType:
    case Kind::EmptyPointType: {
        QQuickItem *cell = shownItem(QStringLiteral("typeCell%1").arg(loopRow(kind)), box);
        if (!cell)
            return QStringLiteral("! no type cell");
        clickOn(cell);
        QQuickItem *drop = nullptr;
        if (!QTest::qWaitFor([&] { return (drop = shownItem(QStringLiteral("typeDropDown"))) != nullptr; }))
            return QStringLiteral("! a click on the type cell opens no list");
        QQuickItem *tree = findItem(drop, QStringLiteral("typeTree"));
        auto *types = drop->property("typeModel").value<QAbstractItemModel *>();
        QQuickItem *list = testutil::listViewOf(tree);
        if (!types || !list)
            return QStringLiteral("! the drop-down has no types");
        QObject *rows = tree->property("__model").value<QObject *>();
        QPersistentModelIndex below;
        if (ending == Ending::TakeLast)
            keys = {Qt::Key_End, Qt::Key_Return};
        const int target = ending == Ending::TakeLast ? list->property("count").toInt() - 1 : list->property("currentIndex").toInt() + 2;
        QMetaObject::invokeMethod(rows, "mapRowToModelIndex", Q_RETURN_ARG(QPersistentModelIndex, below), Q_ARG(int, target));
        bool selectable = false;
        QMetaObject::invokeMethod(types, "canBeSelected", Q_RETURN_ARG(bool, selectable), Q_ARG(QModelIndex, below));
        if (!selectable)
            return QStringLiteral("! the row to take is not a type");
        return typeRowText(types, below);
    }
    case Kind::ZoneBox: {
        QQuickItem *arrow = findItem(box, QStringLiteral("listBoxButton"));
        if (!arrow)
            return QStringLiteral("! the zone box has no arrow");
        clickOn(arrow);
        if (!QTest::qWaitFor([&] { return box->property("listShown").toBool(); }))
            return QStringLiteral("! a click on the arrow opens no list");
        // A row reads "<zone>: <name>": its zone's first digit goes past the zones before it.
        if (ending == Ending::TakeByLetter) {
            keys = {Qt::Key_4, Qt::Key_Return};
            return QStringLiteral("zone 4");
        }
        return QStringLiteral("zone %1").arg(box->property("currentIndex").toInt() + 2);
    }
    case Kind::WalkPicker: {
        QQuickItem *field = findItem(box, QStringLiteral("field"));
        if (!field)
            return QStringLiteral("! the picker has no field");
        clickOn(field);
        QQuickItem *popup = findItem(box, QStringLiteral("popup"));
        if (!popup || !QTest::qWaitFor([&] { return popup->isVisible(); }))
            return QStringLiteral("! a click on the field opens no list");
        // The picker opens on its first row, the CPU, with the CPU's loops shown: Down to loop 1,
        // Return opens it, Down to its first output, which Return takes.
        keys = {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return};
        return QStringLiteral("walk test 2 on CPU 1 loop 1 module %1").arg(kOutputs[0]);
    }
    }
    return QStringLiteral("! no such list");
}

void TstListKeys::keysStayWithTheList_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Ending>("ending");

    const std::pair<const char *, Kind> kinds[] = {{"general parameters' choice box", Kind::GeneralChoice},
                                                   {"CPU page's LIB list", Kind::CpuLibs},
                                                   {"loop row's point-type list", Kind::PointType},
                                                   {"empty loop row's point-type list", Kind::EmptyPointType},
                                                   {"loop row's zone list box", Kind::ZoneBox},
                                                   {"walk-test picker", Kind::WalkPicker}};
    for (const auto &kind : kinds) {
        if (kind.second == Kind::WalkPicker)
            QTest::addRow("%s, Down and Return to open loop 1, Down and Return", kind.first) << kind.second << Ending::TakeTwoBelow;
        else
            QTest::addRow("%s, Down twice and Return", kind.first) << kind.second << Ending::TakeTwoBelow;
        QTest::addRow("%s, Escape then Down", kind.first) << kind.second << Ending::EscapeThenDown;
    }
    // The keys that move further.
    QTest::newRow("general parameters' choice box, End and Return") << Kind::GeneralChoice << Ending::TakeLast;
    QTest::newRow("general parameters' choice box, a first letter and Return") << Kind::GeneralChoice << Ending::TakeByLetter;
    QTest::newRow("empty loop row's point-type list, End and Return") << Kind::EmptyPointType << Ending::TakeLast;
    QTest::newRow("loop row's zone list box, a zone's first digit and Return") << Kind::ZoneBox << Ending::TakeByLetter;
}

void TstListKeys::keysStayWithTheList()
{
    QFETCH(Kind, kind);
    QFETCH(Ending, ending);

    QQuickItem *box = reachBox(kind);
    QVERIFY2(box, "the list's page or box is not shown");
    const QString page = pageShown();
    const QString node = currentNode();
    const QString before = storedText(kind, *app()->plant());
    testutil::ScriptedPrompt prompt({PromptRequest::Ok});

    QString taken;
    QList<Qt::Key> keys;
    if (ending != Ending::EscapeThenDown) {
        // Opened and closed with Escape once before, as the user looks and closes it.
        taken = openList(kind, box, ending, keys);
        QVERIFY2(!taken.startsWith(QLatin1Char('!')), qPrintable(taken));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!listShown(kind, box));
        QCOMPARE(storedText(kind, *app()->plant()), before);
    }
    taken = openList(kind, box, ending, keys);
    QVERIFY2(!taken.startsWith(QLatin1Char('!')), qPrintable(taken));
    QVERIFY2(taken != before, qPrintable(taken));

    if (ending == Ending::EscapeThenDown) {
        press(Qt::Key_Escape);
        QTRY_VERIFY(!listShown(kind, box));
        QCOMPARE(storedText(kind, *app()->plant()), before);
        press(Qt::Key_Down);
        nextFrame();
        // The page and the tree's node stay, and the keys with the box.
        QCOMPARE(pageShown(), page);
        QCOMPARE(currentNode(), node);
        QQuickItem *focus = window()->activeFocusItem();
        QVERIFY2(focus && testutil::within(focus, box),
                 qPrintable(QStringLiteral("the keys are with %1").arg(focus ? testutil::itemToken(focus, false) : QStringLiteral("nothing"))));
        return;
    }

    for (Qt::Key key : keys)
        press(key);
    QTRY_VERIFY(!listShown(kind, box));
    QTRY_COMPARE(storedText(kind, *app()->plant()), taken);
    QVERIFY2(prompt.asked.size() == (kind == Kind::PointType ? 1 : 0), qPrintable(prompt.asked.join(QStringLiteral(" / "))));
    QCOMPARE(pageShown(), page);
    QCOMPARE(currentNode(), node);

    // The saved file holds the entry taken.
    const QByteArray written = fileBytes(m_path);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(fileBytes(m_path) != written);
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(storedText(kind, saved), taken);
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstListKeys tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_listkeys.moc"
