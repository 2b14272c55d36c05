// The device-type library tree: the tree per platform, brand and protocol, its filters, the
// sub-point mode, the point type handed back, the key and arrow navigation, and stale indexes.
#include <QtTest>

#include <QAbstractItemModelTester>

#include "KRData/KRConf.h"
#include "configuration.h"
#include "csvreader.h"
#include "modeltext.h"
#include "plantcontent.h"
#include "pointtypelist.h"
#include "zdgenericpoint.h"
#include "zdpointtypetreemodel.h"

namespace {

// Panel models of each platform, and one of platform 0 that takes device brand 1.
enum { MODEL_PLATFORM_0 = 0, MODEL_PLATFORM_2 = 5, MODEL_BRAND_1 = 13 };

// Collected message texts, filled by collect() and emptied when a LogCapture is constructed. They
// stay readable after the capture ends, so a test may put the quiet rules back first and inspect
// the list afterwards.
QStringList g_messages;

// Keeps the bare text and drops type and context, so tests compare the message without category or
// severity. Nothing is passed on to the earlier handler, so messages caught here do not appear in
// the test log.
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages << text;
}

// Scoped capture: the constructor empties the list and installs collect(), the destructor puts the
// earlier handler back, even when a failing QCOMPARE returns from the test early. The logging
// rules are not touched here. With the quiet rules active, debug messages never reach the handler,
// so a test lifts those rules before the call it observes.
struct LogCapture {
    LogCapture()
    {
        g_messages.clear();
        // qInstallMessageHandler() returns the handler it replaces, normally the one of QtTest,
        // which has to come back for QTest::ignoreMessage() to work in later tests.
        previous = qInstallMessageHandler(collect);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// Two rules, one per line, that switch off debug and info output in every category. Warnings and
// critical messages still pass, which invalidAndStaleIndexes() needs for the critical messages it
// announces.
const char *const kQuiet = "*.debug=false\n*.info=false";

// The brand is written to both singletons so that they agree. Call it before constructing a model
// or before a call that rebuilds one, because the tests expect the tree to follow the panel set at
// that moment.
void setPanel(int model, int brand)
{
    KRConf::instance()->set_model(model);
    Configuration::instance()->set_current_brand(brand);
    KRConf::instance()->set_brand(brand);
}

// Data columns follow the order of the header texts checked in headerRolesAndFlags(): protocol 0,
// series 1, family 2, hwType 3, swType 4, name 5, subCount 6.
QString nameOf(const TreeItem *item)
{
    return item->data(5).toString();
}

// Names of a subtree, children in brackets: "A(a1 a2) B".
QString treeText(const TreeItem *item)
{
    // The item passed in is not printed itself, just what lies below it. Each level joins its
    // names with blanks, and a leaf gets no brackets.
    QStringList parts;
    for (int row = 0; row < item->childCount(); ++row) {
        const TreeItem *c = item->child(row);
        QString text = nameOf(c);
        if (c->childCount())
            text += QLatin1Char('(') + treeText(c) + QLatin1Char(')');
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

// Hardware types anywhere in the tree.
QVector<int> hardwareTypes(const TreeItem *item)
{
    // Pre-order walk: a node's own type, then those of its subtree. Sub-type nodes contribute
    // their column 3 too, so a type can occur several times; callers ask for presence, not for a
    // count.
    QVector<int> out;
    for (int row = 0; row < item->childCount(); ++row) {
        out << item->child(row)->data(3).toInt();
        out << hardwareTypes(item->child(row));
    }
    return out;
}

// An invalid variant, or one of another type, converts to a default-constructed PointType, so
// "nothing there" reads as zeros in each field. Hardware types are printed in decimal: 0x400A
// appears as hw=16394.
QString pointTypeText(const QVariant &v)
{
    const PointType t = v.value<PointType>();
    return QStringLiteral("prot=%1 fam=%2 ser=%3 hw=%4 sw=%5 ch=%6")
        .arg(t.protocol())
        .arg(t.family())
        .arg(t.series())
        .arg(t.hwType)
        .arg(t.subType)
        .arg(t.channelCount);
}

// The top-level row of a hardware type; invalid when absent.
QModelIndex rowOf(const ZDPointTypeTreeModel &model, int hwType)
{
    // The first match wins and children are not searched. Mind the invalid result: handed to
    // rowCount() or index() as a parent, it stands for the root and not for a missing device.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.getItem(model.index(row, 0))->data(3).toInt() == hwType)
            return model.index(row, 0);
    return QModelIndex();
}

// The index of a node given by its name path: "M128 (OUT) > GAC".
QModelIndex find(const ZDPointTypeTreeModel &model, const QString &path)
{
    // Starts at the root, which is the invalid index, and descends one level per name, taking the
    // first row whose name is equal. For "M128 (OUT) > GAC" it finds M128 among the top rows, then
    // GAC among its children. A name that is not found ends the search with an invalid index, so
    // callers check the result before using it as a start.
    QModelIndex at;
    for (const QString &name : path.split(QStringLiteral(" > "))) {
        QModelIndex next;
        for (int row = 0; row < model.rowCount(at) && !next.isValid(); ++row)
            if (nameOf(model.getItem(model.index(row, 0, at))) == name)
                next = model.index(row, 0, at);
        if (!next.isValid())
            return QModelIndex();
        at = next;
    }
    return at;
}

// The reverse of find(): climbs from the node to the root, putting each name in front, and leaves
// the unnamed root out. An invalid index becomes "-", which cannot be confused with a node's path.
QString pathOf(const ZDPointTypeTreeModel &model, const QModelIndex &index)
{
    if (!index.isValid())
        return QStringLiteral("-");
    QStringList names;
    for (const TreeItem *item = model.getItem(index); item != model.root(); item = item->parentItem())
        names.prepend(nameOf(item));
    return names.join(QStringLiteral(" > "));
}

// A channel of a module with fixed position values, so that two results differ just by device type
// and channel. The series is derived from the type to keep the point consistent. subIndex counts
// from 1: subPointMode() compares channelOf(202, 2) with library channel 1.
ZDGenericSubPoint channelOf(int hwType, int subIndex)
{
    ZDGenericPoint point(ZD_FAMILY_MODULE, 1, 2, 3);
    point.hwType = quint16(hwType);
    point.protocol = ZD_PROTOCOL_ZEFA;
    point.series = seriesOf(quint16(hwType));
    return ZDGenericSubPoint(point, subIndex);
}

} // namespace

// QtTest runs the private slots in order of declaration, with init() before and cleanup() after
// each test function and each data row. A slot ending in _data supplies the rows for the slot of
// the same name. The tests share the configuration singletons, the logging rules and g_messages,
// so whatever a test changes beyond panel model and brand it has to put back itself.
class TstPointTypeTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detectorTree();
    void iconsOfTheConfiguration();
    void structureThroughRebuilds();
    void headerRolesAndFlags();
    void filters_data();
    void filters();
    void noZefaIsLogged();
    void brand1ExclusionList();
    void multiChannelLeaf();
    void subTypesUnderTheirDevice();
    void sounderDevices();
    void subPointMode();
    void setPointFilterRebuildsOnChange();
    void channelHeldByValue();
    void setProtocol();
    void getFirstIndex_data();
    void getFirstIndex();
    void keyPressed_data();
    void keyPressed();
    void getParentNextPrev_data();
    void getParentNextPrev();
    void invalidAndStaleIndexes();

private:
    // Panel model and brand found by init(), written back by cleanup().
    int m_model = 0;
    int m_brand = 0;
};

// Runs once, before the first test. Tests that observe log output lift these rules for a while and
// set them again afterwards.
void TstPointTypeTreeModel::initTestCase()
{
    QLoggingCategory::setFilterRules(QString::fromLatin1(kQuiet));
}

// The current values are read before setPanel() overwrites them. Each test then starts on platform
// 0 with brand 0 and switches the panel itself if it needs another one.
void TstPointTypeTreeModel::init()
{
    m_model = KRConf::instance()->model();
    m_brand = Configuration::instance()->current_brand();
    setPanel(MODEL_PLATFORM_0, 0);
}

// QtTest calls this after a failed test too, so a test that changed the panel does not have to
// restore it on its early exits.
void TstPointTypeTreeModel::cleanup()
{
    setPanel(m_model, m_brand);
}

// Series 1 first, then series 2, each in the library's order; the series-2 rows carry the
// protocol icon.
void TstPointTypeTreeModel::detectorTree()
{
    const ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR);
    QCOMPARE(testutil::modelText(model),
             QStringLiteral("pointItemIconName=null.png pointItemName=D020 (PHOT)\n"
                            "pointItemIconName=null.png pointItemName=D030 (MULTI)\n"
                            "pointItemIconName=null.png pointItemName=D032 (MULTIIR)\n"
                            "pointItemIconName=null.png pointItemName=D052 (THER)\n"
                            "pointItemIconName=null.png pointItemName=D051 (THER)\n"
                            "pointItemIconName=null.png pointItemName=D053 (THER)\n"
                            "pointItemIconName=zefa.png pointItemName=ION\n"
                            "pointItemIconName=zefa.png pointItemName=MULTI\n"
                            "pointItemIconName=zefa.png pointItemName=PHOT\n"
                            "pointItemIconName=zefa.png pointItemName=PINN\n"
                            "pointItemIconName=zefa.png pointItemName=THER"));
    QCOMPARE(pointTypeText(model.getPointType(model.index(1, 0))),
             QStringLiteral("prot=2 fam=1 ser=1 hw=30 sw=4 ch=1"));
    // Row 6 is the first series-2 row, after the six detectors of series 1. Its type 16386 is
    // 0x4002.
    QCOMPARE(pointTypeText(model.getPointType(model.index(6, 0))),
             QStringLiteral("prot=2 fam=1 ser=2 hw=16386 sw=1 ch=1"));
}

// The icons of the ZEFA detector rows and of the sub-types of module type 131 (series 1) under
// configurations 9, 6 and 0, one line per node, compared with the program's file of golden/.
void TstPointTypeTreeModel::iconsOfTheConfiguration()
{
#ifdef TESSIVO_EDITION_XE
    const QString golden = QStringLiteral(TESSIVO_MODELS_GOLDEN "/pointtype_icons_xe.txt");
#else
    const QString golden = QStringLiteral(TESSIVO_MODELS_GOLDEN "/pointtype_icons.txt");
#endif
    // init() and cleanup() do not cover the configuration number, so it is saved and restored
    // here. No check that could return early stands between the two.
    Configuration *c = Configuration::instance();
    const int before = c->configNumber();
    QStringList lines;
    for (int config : {9, 6, 0}) {
        c->set_configNumber(config);
        // Both models are constructed anew after the number is set, so the lines for one
        // configuration cannot come from a tree built under another.
        const ZDPointTypeTreeModel detectors(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR);
        for (int row = 0; row < detectors.rowCount(); ++row) {
            const QModelIndex i = detectors.index(row, 0);
            lines << QStringLiteral("config %1 detector %2: %3")
                         .arg(config)
                         .arg(nameOf(detectors.getItem(i)))
                         .arg(i.data(ZDPointTypeTreeModel::pointItemIconName).toString());
        }
        const ZDPointTypeTreeModel modules(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
        const QModelIndex m131 = rowOf(modules, 131);
        lines << QStringLiteral("config %1 module 131: %2")
                     .arg(config)
                     .arg(m131.data(ZDPointTypeTreeModel::pointItemIconName).toString());
        for (int row = 0; row < modules.rowCount(m131); ++row) {
            const QModelIndex i = modules.index(row, 0, m131);
            lines << QStringLiteral("config %1 module 131 > %2: %3")
                         .arg(config)
                         .arg(nameOf(modules.getItem(i)))
                         .arg(i.data(ZDPointTypeTreeModel::pointItemIconName).toString());
        }
    }
    // Restored before the comparison, so that a mismatch with the golden file cannot leave a
    // foreign configuration to the following tests.
    c->set_configNumber(before);
    testutil::compareLines(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                           QString::fromUtf8(testutil::readAll(golden)));
}

void TstPointTypeTreeModel::structureThroughRebuilds()
{
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    // The tester listens to the model's signals and checks its structure again after each change;
    // in QtTest mode a broken rule counts as a test failure. The sequence below is therefore a
    // check in itself: it moves between filtered trees, a channel's sub-types and other protocols,
    // although few results are compared directly.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPointFilter(nullptr, true, -1, false, -1, -1, true);
    ZDGenericPoint plain(ZD_FAMILY_MODULE, 1, 1, 1);
    model.setPointFilter(&plain, false, 2, false, -1, 3, false);
    model.setPointFilter(&plain, false, -1, true, -1, -1, true);
    const ZDGenericSubPoint channel = channelOf(202, 2);
    model.setPointFilter(&channel, false, -1, false, -1, -1, true);
    QVERIFY(model.rowCount() > 0);
    model.setProtocol(ZD_PROTOCOL_ADV, ZD_FAMILY_SENSOR);
    model.setProtocol(ZD_PROTOCOL_APOLLO, ZD_FAMILY_SENSOR);
    // On platform 0 Apollo offers no detectors, so the model goes from a filled tree to an empty
    // one while the tester is watching.
    QCOMPARE(model.rowCount(), 0);
    // The new panel has to be set before setProtocol(), which then rebuilds because the family
    // changes from sensor to module. With an unchanged pair outside sub-point mode it would not
    // reset the model, as setProtocol() below shows.
    setPanel(MODEL_PLATFORM_2, 4);
    model.setProtocol(ZD_PROTOCOL_APOLLO, ZD_FAMILY_MODULE);
    QVERIFY(model.rowCount() > 0);
    const ZDPointTypeTreeModel empty;
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.protocol(), 0);
    QCOMPARE(empty.family(), 0);
}

void TstPointTypeTreeModel::headerRolesAndFlags()
{
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    QCOMPARE(model.columnCount(), 4);
    QStringList header;
    // Asks for more sections than the four columns reported: seven have a name, and the eighth
    // yields an empty text, hence the comma at the end of the expected string.
    for (int section = 0; section < 8; ++section)
        header << model.headerData(section, Qt::Horizontal).toString();
    QCOMPARE(header.join(QLatin1Char(',')), QStringLiteral("protocol,series,family,hwType,swType,name,subCount,"));
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(257), QByteArray("pointItemIconName"));
    QCOMPARE(roles.value(258), QByteArray("pointItemName"));
    QCOMPARE(roles.value(259), QByteArray("pointItemValue"));
    QCOMPARE(roles.value(260), QByteArray("pointItemDescription"));
    QCOMPARE(roles.value(Qt::DisplayRole), QByteArray("display"));
    // 35 is 32 + 2 + 1: enabled, editable and selectable. The editable flag does not mean that
    // values can be written, since setData() refuses in the next check.
    QCOMPARE(int(model.flags(model.index(0, 0))), 35);
    QVERIFY(!model.setData(model.index(0, 0), 1, 258));
    QVERIFY(!model.removeRows(0, 1));

    // The quiet rules have to go first, as both messages checked below are otherwise filtered
    // before they reach the capture.
    QLoggingCategory::setFilterRules(QString());
    LogCapture log;
    // Role 259 has an entry in roleNames() but no value: data() answers with an invalid variant
    // and logs the role. Comparing the whole list also proves that nothing else was logged.
    QCOMPARE(model.data(model.index(0, 0), 259), QVariant());
    QCOMPARE(g_messages, QStringList{QStringLiteral("ZDPointTypeTreeModel::data:Role: 259\tNot Handled")});
    // Emptied so that the next comparison sees the messages of the name role alone.
    g_messages.clear();
    model.data(model.index(0, 0), 258);
    QCOMPARE(g_messages, QStringList{QStringLiteral("name from model DATA M201 (IN/OUT)")});
    QLoggingCategory::setFilterRules(QString::fromLatin1(kQuiet));
}

// Hardware types that must be absent and present with each filter.
void TstPointTypeTreeModel::filters_data()
{
    // The columns from skipKSW to allowTen stand in the order of the setPointFilter() parameters.
    // In the rows, -1 leaves a channel choice or limit off, and allowTen set to true keeps the
    // ten-channel modules.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("skipKSW");
    QTest::addColumn<int>("channelSelect");
    QTest::addColumn<bool>("noZefa");
    QTest::addColumn<int>("maxAdv");
    QTest::addColumn<int>("maxZefa");
    QTest::addColumn<bool>("allowTen");
    QTest::addColumn<QVector<int>>("absent");
    QTest::addColumn<QVector<int>>("present");

    QTest::newRow("no filter") << 1 << false << -1 << false << -1 << -1 << true << QVector<int>{}
                               << QVector<int>{0x400D, 0x4010, 206, 202, 137, 133};
    QTest::newRow("skipKSW") << 1 << true << -1 << false << -1 << -1 << true << QVector<int>{0x400D}
                             << QVector<int>{0x400A, 0x400C, 0x400F};
    // Type 209 is listed as present to show that the filter picks certain types, not everything
    // from 206 upwards.
    QTest::newRow("no ten channels") << 1 << false << -1 << false << -1 << -1 << false
                                     << QVector<int>{0x4010, 0x4011, 0x4012, 206, 207, 208}
                                     << QVector<int>{209, 202, 0x400F, 0x400D};
    QTest::newRow("no series 2") << 1 << false << -1 << true << -1 << -1 << true
                                 << QVector<int>{0x400A, 0x400B, 0x400C, 0x400D, 0x400F, 0x4010}
                                 << QVector<int>{128, 202, 206};
    // The limit for series 2 leaves series 1 alone: 202 stays in this row and the next although it
    // has four channels. The types listed as absent in the next row are checked under protocol 1,
    // not here.
    QTest::newRow("series 2 up to 3 channels") << 2 << false << -1 << false << -1 << 3 << true
                                               << QVector<int>{} << QVector<int>{0x400E, 0x400A, 202, 206};
    QTest::newRow("ADV series 2 up to 3 channels") << 1 << false << -1 << false << -1 << 3 << true
                                                   << QVector<int>{0x400D, 0x400F, 0x4010}
                                                   << QVector<int>{0x400A, 202, 206};
    // The same limit on the series-1 parameter: 202 with its four channels goes, while 0x400D,
    // which the series-2 limit removed in the row above, stays.
    QTest::newRow("series 1 up to 3 channels") << 1 << false << -1 << false << 3 << -1 << true
                                               << QVector<int>{202, 137, 139, 206}
                                               << QVector<int>{133, 134, 128, 0x400D};
    // Type 133 tells this row from the next: it remains when 2 is selected and disappears with 0.
    // Types 128 and 0x400A remain under both.
    QTest::newRow("channel select 2") << 1 << false << 2 << false << -1 << -1 << true
                                      << QVector<int>{134, 202, 137, 206, 0x400D}
                                      << QVector<int>{133, 201, 209, 128, 0x400A};
    QTest::newRow("channel select 0") << 1 << false << 0 << false << -1 << -1 << true
                                      << QVector<int>{133, 134, 202, 206, 0x400D}
                                      << QVector<int>{128, 0x400A};
}

// The tree is built without filters, then filtered through a plain point, so sub-point mode is
// never entered. The types are collected from all levels, which means an absent type may not turn
// up as a child either.
void TstPointTypeTreeModel::filters()
{
    QFETCH(int, protocol);
    QFETCH(bool, skipKSW);
    QFETCH(int, channelSelect);
    QFETCH(bool, noZefa);
    QFETCH(int, maxAdv);
    QFETCH(int, maxZefa);
    QFETCH(bool, allowTen);
    QFETCH(QVector<int>, absent);
    QFETCH(QVector<int>, present);
    ZDPointTypeTreeModel model(protocol, ZD_FAMILY_MODULE);
    const ZDGenericPoint point(ZD_FAMILY_MODULE, 1, 1, 1);
    model.setPointFilter(&point, skipKSW, channelSelect, noZefa, maxAdv, maxZefa, allowTen);
    const QVector<int> shown = hardwareTypes(model.root());
    // A failure names the type in hexadecimal, also for those written in decimal in the table: 202
    // is reported as "ca".
    for (int hw : absent)
        QVERIFY2(!shown.contains(hw), qPrintable(QString::number(hw, 16)));
    for (int hw : present)
        QVERIFY2(shown.contains(hw), qPrintable(QString::number(hw, 16)));
}

// One line per series-2 entry that no earlier filter skipped.
void TstPointTypeTreeModel::noZefaIsLogged()
{
    // Constructed before the capture starts, so the messages of the first build are not counted
    // with those of the filtered one.
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ADV, ZD_FAMILY_MODULE);
    const ZDGenericPoint point(ZD_FAMILY_MODULE, 1, 1, 1);
    QLoggingCategory::setFilterRules(QString());
    LogCapture log;
    // 0x400D goes by skipKSW and 0x4010 to 0x4012 by the ten-channel filter first: 4 of 8 remain
    model.setPointFilter(&point, true, -1, true, -1, -1, false);
    QLoggingCategory::setFilterRules(QString::fromLatin1(kQuiet));
    QCOMPARE(g_messages.count(QStringLiteral("PointType Build Model IS ZEFA")), 4);
    // The build encloses its messages between these two markers. Finding them at both ends shows
    // that nothing was logged outside the build.
    QCOMPARE(g_messages.first(), QStringLiteral(">>>"));
    QCOMPARE(g_messages.last(), QStringLiteral("<<<"));
}

void TstPointTypeTreeModel::brand1ExclusionList()
{
    // Detector and module types in one list; it is checked against both families, since a type
    // needs to be missing from each.
    const QVector<int> excluded = {31,  61,  84,  96,  115, 116, 137, 139, 145, 180, 181,
                                   182, 195, 200, 214, 222, 0x400D, 0x400E, 0x400F, 0x4010, 0x4011, 0x4012};
    const ZDGenericPoint point(ZD_FAMILY_MODULE, 1, 1, 1);
    QVector<int> shownBefore;
    for (int family : {1, 2}) {
        ZDPointTypeTreeModel model(ZD_PROTOCOL_ADV, family);
        shownBefore << hardwareTypes(model.root());
    }
    // Counter-check on brand 0: samples from the detectors, the series-1 modules and the series-2
    // modules are visible there, so their absence later comes from the brand and not from the
    // library.
    QVERIFY(shownBefore.contains(31) && shownBefore.contains(137) && shownBefore.contains(0x400F));

    setPanel(MODEL_BRAND_1, 1);
    // Confirms that this panel model accepts brand 1; otherwise the loop below would test the
    // exclusions under another brand.
    QCOMPARE(Configuration::instance()->current_brand(), 1);
    for (int family : {1, 2}) {
        ZDPointTypeTreeModel model(ZD_PROTOCOL_ADV, family);
        // whatever the other filters say
        model.setPointFilter(&point, false, -1, false, 100, 100, true);
        const QVector<int> shown = hardwareTypes(model.root());
        // An empty tree would pass each of the absence checks below, so it is ruled out first.
        QVERIFY(!shown.isEmpty());
        for (int hw : excluded)
            QVERIFY2(!shown.contains(hw), qPrintable(QString::number(hw)));
    }
}

void TstPointTypeTreeModel::multiChannelLeaf()
{
    const ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    // With four channels there is no single sub-type to offer, so the device is a leaf that can be
    // chosen itself, and its point type carries sub-type 0 and the channel count.
    const QModelIndex m202 = rowOf(model, 202);
    QCOMPARE(model.rowCount(m202), 0);
    QVERIFY(model.canBeSelected(m202));
    QCOMPARE(pointTypeText(model.getPointType(m202)), QStringLiteral("prot=2 fam=2 ser=1 hw=202 sw=0 ch=4"));
    QCOMPARE(pointTypeText(model.getPointType(rowOf(model, 0x400E))),
             QStringLiteral("prot=2 fam=2 ser=2 hw=16398 sw=0 ch=2"));
    QCOMPARE(model.data(rowOf(model, 0x400E), 257).toString(), QStringLiteral("zefa.png"));
}

// A single-channel type whose channel allows several sub-types: one child per sub-type, in the
// channel's order; only the children can be chosen.
void TstPointTypeTreeModel::subTypesUnderTheirDevice()
{
    const ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    const QModelIndex m131 = rowOf(model, 131);
    QVERIFY(!model.canBeSelected(m131));
    QCOMPARE(pointTypeText(model.getPointType(m131)), QStringLiteral("prot=2 fam=2 ser=1 hw=131 sw=0 ch=1"));
    QCOMPARE(treeText(model.getItem(m131)), QStringLiteral("MACK MRES MTAC MTRB NCMN NONA PULL STAT"));
    // The library's own list for the first channel of type 131, used as reference. Row n has to
    // carry entry n, which fixes the order as well as the content.
    const PointTypeChannel channel(1, ZD_PROTOCOL_ZEFA, 2, 131, 0);
    for (int row = 0; row < model.rowCount(m131); ++row) {
        const QModelIndex child = model.index(row, 0, m131);
        QVERIFY(model.canBeSelected(child));
        QCOMPARE(model.getPointType(child).value<PointType>().subType, quint8(channel.subTypes.at(row)));
        QCOMPARE(model.data(child, 257).toString(), QStringLiteral("null.png"));
    }
    // one sub-type only: a leaf carrying it
    QCOMPARE(pointTypeText(model.getPointType(rowOf(model, 135))), QStringLiteral("prot=2 fam=2 ser=1 hw=135 sw=52 ch=1"));
    // the series-2 parent keeps the icon, its children do not
    const QModelIndex z410 = rowOf(model, 0x400A);
    QCOMPARE(model.data(z410, 257).toString(), QStringLiteral("zefa.png"));
    QCOMPARE(model.data(model.index(0, 0, z410), 257).toString(), QStringLiteral("null.png"));
}

// Modules offered by sub-type on a panel of platform 2 without the Apollo brand: each named by its
// sub-type; the sounder sub-types carry the hardware types that can sound them.
void TstPointTypeTreeModel::sounderDevices()
{
    setPanel(MODEL_PLATFORM_2, 3);
    const ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    const QModelIndex snd = find(model, QStringLiteral("SND"));
    QVERIFY(snd.isValid());
    QCOMPARE(pointTypeText(model.getPointType(snd)), QStringLiteral("prot=2 fam=2 ser=2 hw=16395 sw=25 ch=1"));
    // The codes are requested for sub-type 25, the one the SND row carries; each code becomes one
    // child, in the same order.
    const QVariantList codes = Configuration::instance()->getSounderDeviceCodes(25);
    QVERIFY(!codes.isEmpty());
    QCOMPARE(model.rowCount(snd), codes.size());
    for (int row = 0; row < codes.size(); ++row) {
        const int hw = codes.at(row).toInt();
        const QModelIndex child = model.index(row, 0, snd);
        const int series = seriesOf(quint16(hw));
        // %1 occurs twice and both places receive the series, so a child is expected to have a
        // protocol number equal to its series, whatever protocol the model was made for. Types 151
        // and 154 have two channels, the others one.
        QCOMPARE(pointTypeText(model.getPointType(child)),
                 QStringLiteral("prot=%1 fam=2 ser=%1 hw=%2 sw=25 ch=%3").arg(series).arg(hw)
                     .arg(hw == 151 || hw == 154 ? 2 : 1));
        QCOMPARE(nameOf(model.getItem(child)), hardwareTypeName(quint16(hw)));
    }
    // MON gets no device level. The check also notices a missing MON row: find() would then return
    // the invalid index, and rowCount() would count the top-level rows, of which SND is at least
    // one.
    QCOMPARE(model.rowCount(find(model, QStringLiteral("MON"))), 0);
    QVERIFY(!model.canBeSelected(snd));
}

void TstPointTypeTreeModel::subPointMode()
{
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    // Channel 2 of the point is channel index 1 in the library object below: sub-points count from
    // 1, PointTypeChannel from 0.
    const ZDGenericSubPoint channel = channelOf(202, 2);
    model.setPointFilter(&channel, false, -1, false, -1, -1, true);
    QVERIFY(model.subPointMode());
    const PointTypeChannel expected(1, ZD_PROTOCOL_ZEFA, 2, 202, 1);
    QVERIFY(!expected.subTypes.isEmpty());
    QCOMPARE(model.rowCount(), expected.subTypes.size());
    // The sub-types stand directly at the top level, without a device row above them. They keep
    // the device's hardware type but report 0 channels, and each can be chosen.
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(pointTypeText(model.getPointType(model.index(row, 0))),
                 QStringLiteral("prot=2 fam=2 ser=1 hw=202 sw=%1 ch=0").arg(expected.subTypes.at(row)));
        QCOMPARE(model.data(model.index(row, 0), 257).toString(), QStringLiteral("null.png"));
        QVERIFY(model.canBeSelected(model.index(row, 0)));
    }

    // a channel the library knows no sub-type for: empty, logged
    QLoggingCategory::setFilterRules(QString());
    LogCapture log;
    const ZDGenericSubPoint unknown = channelOf(0x7777, 1);
    model.setPointFilter(&unknown, false, -1, false, -1, -1, true);
    QLoggingCategory::setFilterRules(QString::fromLatin1(kQuiet));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(g_messages.contains(QStringLiteral("swList = NULL")));
}

void TstPointTypeTreeModel::setPointFilterRebuildsOnChange()
{
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    // The spy is attached after construction, so its count starts at 0 and covers later rebuilds
    // alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const ZDGenericPoint point(ZD_FAMILY_MODULE, 1, 1, 1);
    model.setPointFilter(&point, true, -1, false, -1, -1, true);
    model.setPointFilter(&point, true, -1, false, -1, -1, true);
    QCOMPARE(resets.count(), 1);
    // A null point causes no reset, even with a different skipKSW value.
    model.setPointFilter(nullptr, false, -1, false, -1, -1, true);
    QCOMPARE(resets.count(), 1);
    const ZDGenericSubPoint channel = channelOf(202, 1);
    model.setPointFilter(&channel, true, -1, false, -1, -1, true);
    // In sub-point mode the filter values do not matter: the same channel with all of them changed
    // leaves the count at 2.
    model.setPointFilter(&channel, false, 3, true, 1, 1, false);
    QCOMPARE(resets.count(), 2);
    QVERIFY(model.subPointMode());
    // a plain point after a channel: the library tree again, with the same values
    model.setPointFilter(&point, true, -1, false, -1, -1, true);
    QCOMPARE(resets.count(), 3);
    QVERIFY(!model.subPointMode());
    // The return to the library tree applies skipKSW again, so 0x400D is missing there.
    QVERIFY(!hardwareTypes(model.root()).contains(0x400D));
    QVERIFY(rowOf(model, 202).isValid());
}

// The channel is recognised by value: the point model's copy may be gone, and a new copy of the
// same channel changes nothing, while another device type on that channel rebuilds.
void TstPointTypeTreeModel::channelHeldByValue()
{
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Allocated on the heap so that it can be destroyed between the two calls. A model that kept
    // the pointer would compare the next channel with released memory.
    auto *first = new ZDGenericSubPoint(channelOf(202, 2));
    model.setPointFilter(first, false, -1, false, -1, -1, true);
    delete first;
    const ZDGenericSubPoint copy = channelOf(202, 2);
    model.setPointFilter(&copy, false, -1, false, -1, -1, true);
    QCOMPARE(resets.count(), 1);
    // Counts so far: 1 for the first channel, still 1 for its copy. Another channel of the same
    // device makes it 2, another device on that same channel 3.
    const ZDGenericSubPoint otherChannel = channelOf(202, 3);
    model.setPointFilter(&otherChannel, false, -1, false, -1, -1, true);
    QCOMPARE(resets.count(), 2);
    const ZDGenericSubPoint otherType = channelOf(206, 3);
    model.setPointFilter(&otherType, false, -1, false, -1, -1, true);
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model.getPointType(model.index(0, 0)).value<PointType>().hwType, quint16(206));
}

void TstPointTypeTreeModel::setProtocol()
{
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The pair the model was constructed with: no rebuild.
    model.setProtocol(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR);
    QCOMPARE(resets.count(), 0);
    model.setProtocol(ZD_PROTOCOL_ADV, ZD_FAMILY_SENSOR);
    QCOMPARE(resets.count(), 1);
    QVERIFY(rowOf(model, 31).isValid());

    // the stored channel stays: the same channel afterwards leaves the library tree in place
    const ZDGenericSubPoint channel = channelOf(202, 1);
    model.setPointFilter(&channel, false, -1, false, -1, -1, true);
    QVERIFY(model.subPointMode());
    model.setProtocol(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    QVERIFY(!model.subPointMode());
    // The base for the check below: an unchanged count shows that the channel call did not
    // rebuild. The rows of a channel's sub-type list carry type 202 as well, so finding 202 would
    // not show it by itself.
    const int resetsBefore = resets.count();
    model.setPointFilter(&channel, false, -1, false, -1, -1, true);
    QCOMPARE(resets.count(), resetsBefore);
    QVERIFY(rowOf(model, 202).isValid());
    // the same protocol and family still leaves sub-point mode
    model.setPointFilter(&channel, false, -1, false, -1, -1, true);
    model.setProtocol(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    QVERIFY(!model.subPointMode());
}

void TstPointTypeTreeModel::getFirstIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    // The text is either a top-level name or "parent - child"; note that " > " belongs to the
    // paths of this test, not to the model. Anything else falls back to the first row: a child
    // name without its parent, a different case, an unknown name.
    QTest::newRow("empty") << "" << "M201 (IN/OUT)";
    QTest::newRow("top-level name") << "M131 (IN)" << "M131 (IN)";
    QTest::newRow("parent - child") << "M131 (IN) - PULL" << "M131 (IN) > PULL";
    QTest::newRow("child alone") << "PULL" << "M201 (IN/OUT)";
    QTest::newRow("case differs") << "m131 (in)" << "M201 (IN/OUT)";
    QTest::newRow("unknown") << "XYZ" << "M201 (IN/OUT)";
}

void TstPointTypeTreeModel::getFirstIndex()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    const ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    QCOMPARE(pathOf(model, model.getFirstIndex(text)), found);
    // Without an argument the first row is returned, as for an empty text. A model without rows
    // has nothing to fall back to and returns an invalid index.
    QCOMPARE(model.getFirstIndex(), model.index(0, 0));
    const ZDPointTypeTreeModel empty;
    QCOMPARE(empty.getFirstIndex(QStringLiteral("M131 (IN)")), QModelIndex());
}

// On the ZEFA module tree of platform 0: "" stands for the invalid index.
void TstPointTypeTreeModel::keyPressed_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("found");
    // The search follows the tree in pre-order, so it enters the children of devices and does not
    // stay on one level. No name before M128's PWRC starts with P.
    QTest::newRow("invalid index: first in pre-order") << "" << int(Qt::Key_P) << "M128 (OUT) > PWRC";
    QTest::newRow("parent: its first child") << "M129 (OUT)" << int(Qt::Key_P) << "M129 (OUT) > PWRC";
    QTest::newRow("child: later sibling") << "M128 (OUT) > GAC" << int(Qt::Key_R) << "M128 (OUT) > REM";
    QTest::newRow("last matching child: next device") << "M128 (OUT) > ZDIS" << int(Qt::Key_Z)
                                                      << "M129 (OUT) > ZDIS";
    // ZDIS below M153 comes first in tree order, ahead of the top-level rows starting with Z near
    // the end of the tree.
    QTest::newRow("top level, later sibling") << "M201 (IN/OUT)" << int(Qt::Key_Z) << "M153 (SND) > ZDIS";
    // Z412 is the last row, so nothing follows it and the search goes on from the top, where M201
    // matches at once.
    QTest::newRow("no later match: wraps to the first") << "Z412 (IN)" << int(Qt::Key_M)
                                                        << "M201 (IN/OUT)";
    QTest::newRow("child, no later match: wraps") << "Z410 (IN) > STAT" << int(Qt::Key_A) << "M153 (SND) > APND";
    // Without a match the result is row 0, not the starting position.
    QTest::newRow("nothing matches: row 0") << "M131 (IN)" << int(Qt::Key_Q) << "M201 (IN/OUT)";
}

void TstPointTypeTreeModel::keyPressed()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, found);
    const ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    const QModelIndex start = from.isEmpty() ? QModelIndex() : find(model, from);
    // A path that find() does not know would silently test the invalid index instead, so a
    // non-empty start has to resolve.
    QVERIFY(from.isEmpty() || start.isValid());
    QCOMPARE(pathOf(model, model.keyPressed(start, Qt::Key(key))), found);
}

// getParent, getNext (collapsed and expanded) and getPrev on the ZEFA module tree of platform 0.
void TstPointTypeTreeModel::getParentNextPrev_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("nextExpanded");
    QTest::addColumn<QString>("prev");
    // There is nothing before the first row, so getPrev() stays on it; in the same way getNext()
    // stays on the last row, Z412.
    QTest::newRow("first row") << "M201 (IN/OUT)" << "-" << "M202 (4 IN/OUT)" << "M202 (4 IN/OUT)"
                               << "M201 (IN/OUT)";
    // Collapsed, the next row is the following device; expanded, it is the first child. getPrev()
    // takes no such flag and moves to the device before.
    QTest::newRow("parent") << "M153 (SND)" << "-" << "M154 (2 SND)" << "M153 (SND) > APND" << "M208 (10 OUT)";
    QTest::newRow("first child") << "M153 (SND) > APND" << "M153 (SND)" << "M153 (SND) > GAC" << "M153 (SND) > GAC"
                                 << "M153 (SND)";
    // After the last child the path leaves the parent and continues with the device behind it, in
    // both modes.
    QTest::newRow("last child") << "M153 (SND) > ZDIS" << "M153 (SND)" << "M154 (2 SND)" << "M154 (2 SND)"
                                << "M153 (SND) > TRS";
    QTest::newRow("last child of the last parent") << "Z410 (IN) > STAT" << "Z410 (IN)" << "Z412 (IN)"
                                                   << "Z412 (IN)" << "Z410 (IN) > SCON";
    // Going back from Z412 leads to the Z410 row itself and not to its last child STAT.
    QTest::newRow("last row") << "Z412 (IN)" << "-" << "Z412 (IN)" << "Z412 (IN)" << "Z410 (IN)";
    // An invalid start counts as the root: collapsed it has no successor, expanded its first child
    // is row 0.
    QTest::newRow("invalid") << "" << "-" << "-" << "M201 (IN/OUT)" << "-";
}

void TstPointTypeTreeModel::getParentNextPrev()
{
    QFETCH(QString, from);
    QFETCH(QString, parent);
    QFETCH(QString, next);
    QFETCH(QString, nextExpanded);
    QFETCH(QString, prev);
    const ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    const QModelIndex start = from.isEmpty() ? QModelIndex() : find(model, from);
    QVERIFY(from.isEmpty() || start.isValid());
    QCOMPARE(pathOf(model, model.getParent(start)), parent);
    QCOMPARE(pathOf(model, model.getNext(start, false)), next);
    QCOMPARE(pathOf(model, model.getNext(start, true)), nextExpanded);
    QCOMPARE(pathOf(model, model.getPrev(start)), prev);
}

// An index that QML still holds after a rebuild: never read, treated as the root.
void TstPointTypeTreeModel::invalidAndStaleIndexes()
{
    ZDPointTypeTreeModel model(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    QCOMPARE(pointTypeText(model.getPointType(QModelIndex())), QStringLiteral("prot=0 fam=0 ser=0 hw=0 sw=0 ch=0"));
    QVERIFY(!model.canBeSelected(QModelIndex()));
    QCOMPARE(model.data(QModelIndex(), 258), QVariant());

    // Both indexes are taken before the rebuild and afterwards refer to items of the discarded
    // tree, as a view that has not refreshed would hold them.
    const QModelIndex parent = rowOf(model, 131);
    const QModelIndex child = model.index(0, 0, parent);
    model.setProtocol(ZD_PROTOCOL_ADV, ZD_FAMILY_SENSOR);
    // Has to precede the call that logs. Each announcement covers one message, and QtTest fails
    // the test if the message does not come, so this also proves that the stale index was
    // recognised.
    QTest::ignoreMessage(QtCriticalMsg, "item != item->pThis");
    QCOMPARE(model.rowCount(parent), 0);
    QTest::ignoreMessage(QtCriticalMsg, "item != item->pThis");
    QCOMPARE(pointTypeText(model.getPointType(child)), QStringLiteral("prot=0 fam=0 ser=0 hw=0 sw=0 ch=0"));
    QCOMPARE(model.data(child, 258), QVariant());
    QVERIFY(!model.canBeSelected(child));
    QCOMPARE(model.parent(child), QModelIndex());
    QCOMPARE(model.index(0, 0, parent), QModelIndex());
    QTest::ignoreMessage(QtCriticalMsg, "item != item->pThis");
    // getParent() returns a stale index unchanged, whereas parent() above answers with an invalid
    // one.
    QCOMPARE(model.getParent(child), child);
}

// Creates a main() with a core application and no GUI. The .moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstPointTypeTreeModel)
#include "tst_pointtypetreemodel.moc"
