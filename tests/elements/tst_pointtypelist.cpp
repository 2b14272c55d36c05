// The device-type lists per platform, device brand, protocol and family, their order (series 2
// last, the library's order within each group), their channels and the one-sub-type module entries.
#include <QtTest>

#include "KRData/KRConf.h"
#include "pointtypecatalogue.h"
#include "pointtypelist.h"

namespace {

// Panel models of each platform.
enum { MODEL_PLATFORM_0 = 0, MODEL_PLATFORM_1 = 3, MODEL_PLATFORM_2 = 5, MODEL_PLATFORM_3 = 15 };

// Filled by collect(), which must be a plain function for qInstallMessageHandler() and so has no
// object to write into. LogCapture empties the list when it starts, so a test reads only the lines
// of its own latest capture.
QStringList g_messages;

// Takes messages of each type and does not pass them on to the handler it replaced. A test that
// compares the whole list therefore also fails on an additional line of another severity.
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages << text;
}

// Collects the log lines written while it lives.
struct LogCapture {
    // The list is emptied before the handler is installed, so lines from an earlier capture cannot
    // satisfy a later check.
    LogCapture()
    {
        g_messages.clear();
        previous = qInstallMessageHandler(collect);
    }
    // Runs on each way out of the scope, including the early return a failing QCOMPARE makes, so
    // the handler does not stay installed for the next test.
    ~LogCapture() { qInstallMessageHandler(previous); }
    // The handler in place before this capture. Nested captures have to end in reverse order of
    // their start, or an inner one would put back the wrong handler.
    QtMessageHandler previous;
};

// Both ends belong to the result: range(13, 22) gives ten codes. If from is greater than to, the
// result is empty.
QVector<int> range(int from, int to)
{
    QVector<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// Works on its own copy, so the caller keeps the building order for the order checks. Duplicates
// stay in the result: a code listed twice still makes a comparison of two sorted lists fail.
QVector<int> sorted(QVector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// True when the names of the hardware types never go down (QString order, as the catalogue sorts).
bool inCatalogueOrder(const QVector<int> &hw)
{
    // Compares each entry with its neighbour only, which is enough for the whole list. Equal names
    // pass, and so does a list of no or one entry.
    for (int i = 1; i < hw.size(); ++i)
        if (hardwareTypeName(quint16(hw[i])) < hardwareTypeName(quint16(hw[i - 1])))
            return false;
    return true;
}

// True when the codes appear in `order` in the same sequence.
bool inOrderOf(const QVector<int> &codes, const QVector<quint16> &order)
{
    // Starts at the value indexOf() gives for a code it does not find. An unknown code therefore
    // fails even as the first one, because -1 <= -1.
    int last = -1;
    for (int code : codes) {
        const int at = order.indexOf(quint16(code));
        // Positions must rise strictly. With the order {20, 30, 32}, the codes {20, 32} are at 0
        // and 2 and pass, while {30, 20} are at 1 and 0 and fail. A repeated code finds the same
        // position again and fails too.
        if (at <= last)
            return false;
        last = at;
    }
    return true;
}

} // namespace

// The tests set the panel model and brand on the shared KRConf instance before they build lists
// from it. init() and cleanup() enclose each data row, so no row leaves its panel to the next one.
class TstPointTypeList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lists_data();
    void lists();
    void moduleSubTypeEntries_data();
    void moduleSubTypeEntries();
    void entryChannels_data();
    void entryChannels();
    void channelWithoutProtocol();
    void channelWithoutSubTypes();
    void entryForOneSubType();
    void assignCopies();
    void sortByCatalogueName();
    void countsAreLogged();

private:
    // Panel model and brand found by init(), held for cleanup() while a test row runs with others.
    int m_model = 0;
    int m_brand = 0;
};

// QtTest calls this before each test function and again before each data row, so the values saved
// are those in force just before that row.
void TstPointTypeList::init()
{
    m_model = KRConf::instance()->model();
    m_brand = KRConf::instance()->brand();
}

// Also called after a failed row. The model is put back before the brand, the order the tests use
// as well, because the brands a panel knows depend on its platform.
void TstPointTypeList::cleanup()
{
    KRConf::instance()->set_model(m_model);
    KRConf::instance()->set_brand(m_brand);
}

// The hardware types of each list: series 1 and 4 first, then series 2, each group in the
// library's order.
void TstPointTypeList::lists_data()
{
    // The rows below stream their values in the order of these columns: model, brand, protocol,
    // family, then the two code sets.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("brand");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("family");
    QTest::addColumn<QVector<int>>("first");    // series 1 and 4, as a set
    QTest::addColumn<QVector<int>>("series2");  // as a set

    const QVector<int> none;
    // Expected for ZEFA detectors, and also as the series-2 part of the ADV detector lists on
    // platforms 0 and 3.
    const QVector<int> zefaDetectors = range(0x4001, 0x4005);
    const QVector<int> advDetectors = {20, 30, 31, 32, 51, 52, 53, 60, 65};
    // 22 codes: 8 + 2 + 6 + 2 + 4. The gaps at 136 and 138 are part of the expectation, since the
    // lists are compared for equality.
    const QVector<int> advModules = range(128, 135) + QVector<int>{137, 139} + range(150, 155) +
        QVector<int>{201, 202} + range(206, 209);
    // Eight codes; 0x400E is left out here but belongs to the ZEFA modules below.
    const QVector<int> advModules2 = range(0x400A, 0x400D) + range(0x400F, 0x4012);
    // 19 codes, which with the four of zefaModules2 make the 23 modules that countsAreLogged()
    // reads from the log.
    const QVector<int> zefaModules = range(128, 135) + range(150, 155) + QVector<int>{201, 202, 206, 207, 208};
    const QVector<int> zefaModules2 = {0x400A, 0x400B, 0x400C, 0x400E};
    // Six codes, expected on platform 2 with brand 4, where 0x400B is the single series-2 module
    // beside them.
    const QVector<int> vtModules = range(150, 154) + QVector<int>{214};
    const QVector<int> apolloDetectors = {0xB400, 0xB600, 0xB700, 0xB800, 0xB900, 0xCD20, 0xCE00, 0xD400, 0xD700,
                                          0xD800, 0xF400, 0xF401, 0xF403, 0xF700, 0xF701, 0xF800, 0xF801};
    const QVector<int> apolloModules = {0xA400, 0xA800, 0xA801, 0xB000, 0xC600, 0xC680,
                                        0xC6A0, 0xDF00, 0xE821, 0xE861, 0xF121, 0xFF01};

    // After the model come brand, protocol and family: protocol 1 is ADV, 2 ZEFA and 4 APOLLO;
    // family 1 means detectors and 2 modules.
    QTest::newRow("platform 0 ADV detectors") << int(MODEL_PLATFORM_0) << 0 << 1 << 1 << advDetectors << zefaDetectors;
    QTest::newRow("platform 0 ADV modules") << int(MODEL_PLATFORM_0) << 0 << 1 << 2 << advModules << advModules2;
    QTest::newRow("platform 0 ZEFA detectors") << int(MODEL_PLATFORM_0) << 0 << 2 << 1
                                               << QVector<int>{20, 30, 32, 51, 52, 53} << zefaDetectors;
    QTest::newRow("platform 0 ZEFA modules") << int(MODEL_PLATFORM_0) << 0 << 2 << 2 << zefaModules << zefaModules2;
    QTest::newRow("platform 0 APOLLO detectors") << int(MODEL_PLATFORM_0) << 0 << 4 << 1 << none << none;
    QTest::newRow("platform 3 brand 4 ADV modules") << int(MODEL_PLATFORM_3) << 4 << 1 << 2 << advModules
                                                    << advModules2;
    QTest::newRow("platform 3 brand 4 ZEFA modules") << int(MODEL_PLATFORM_3) << 4 << 2 << 2 << zefaModules
                                                     << zefaModules2;
    QTest::newRow("platform 3 brand 0 ADV detectors") << int(MODEL_PLATFORM_3) << 0 << 1 << 1 << advDetectors
                                                      << zefaDetectors;
    QTest::newRow("platform 3 brand 0 ADV modules") << int(MODEL_PLATFORM_3) << 0 << 1 << 2 << none << none;
    // the panels of platform 1 know device brand 5 only
    QTest::newRow("platform 1 ZEFA detectors") << int(MODEL_PLATFORM_1) << 5 << 2 << 1 << none << zefaDetectors;
    QTest::newRow("platform 1 ADV modules") << int(MODEL_PLATFORM_1) << 5 << 1 << 2 << none << none;
    QTest::newRow("platform 1 ADV detectors") << int(MODEL_PLATFORM_1) << 5 << 1 << 1 << none << none;
    QTest::newRow("platform 2 brand 4 ZEFA modules") << int(MODEL_PLATFORM_2) << 4 << 2 << 2 << vtModules
                                                     << QVector<int>{0x400B};
    QTest::newRow("platform 2 brand 0 ZEFA detectors") << int(MODEL_PLATFORM_2) << 0 << 2 << 1 << none
                                                       << zefaDetectors;
    QTest::newRow("platform 2 APOLLO detectors") << int(MODEL_PLATFORM_2) << 4 << 4 << 1 << apolloDetectors << none;
    QTest::newRow("platform 2 brand 4 APOLLO modules") << int(MODEL_PLATFORM_2) << 4 << 4 << 2 << apolloModules
                                                       << none;
    QTest::newRow("platform 2 brand 3 APOLLO modules") << int(MODEL_PLATFORM_2) << 3 << 4 << 2 << none << none;
    QTest::newRow("platform 2 ADV detectors") << int(MODEL_PLATFORM_2) << 4 << 1 << 1 << none << none;
    // A family that is neither detector nor module gives an empty list, although the same panel
    // and protocol offer both.
    QTest::newRow("family 3") << int(MODEL_PLATFORM_0) << 0 << 1 << 3 << none << none;
    QTest::newRow("protocol 3 (no index)") << int(MODEL_PLATFORM_0) << 0 << 3 << 1 << none << none;
    QTest::newRow("protocol 0") << int(MODEL_PLATFORM_0) << 0 << 0 << 2 << none << none;
}

// Builds one list for the panel of the row, splits its entries by series and checks content and
// order separately.
void TstPointTypeList::lists()
{
    QFETCH(int, model);
    QFETCH(int, brand);
    QFETCH(int, protocol);
    QFETCH(int, family);
    QFETCH(QVector<int>, first);
    QFETCH(QVector<int>, series2);
    // The list constructor is given only protocol and family and takes the panel from KRConf, so
    // model and brand must be set before the list is made.
    KRConf::instance()->set_model(model);
    KRConf::instance()->set_brand(brand);
    // Confirms that the panel took the brand. Otherwise the row would go on to test a different
    // panel from the one it names.
    QCOMPARE(int(KRConf::instance()->brand()), brand);

    const PointTypeList list(protocol, family);
    QCOMPARE(list.protocol(), protocol);
    QCOMPARE(list.family(), family);
    QVector<int> got1, got2;
    for (const PointTypeEntry &e : list.entries()) {
        // every series-2 entry after all the others
        QVERIFY2(e.series == ZD_SERIES_ZEFA || got2.isEmpty(), qPrintable(QString::number(e.hwType)));
        (e.series == ZD_SERIES_ZEFA ? got2 : got1) << e.hwType;
        // The series stored in the entry must agree with the one derived from its code, since the
        // split into got1 and got2 relies on it.
        QCOMPARE(e.series, seriesOf(e.hwType));
        QCOMPARE(e.protocol, protocol);
        QCOMPARE(e.family, family);
    }
    // Both sides are sorted, so this compares content only. A missing, surplus or doubled code
    // shows up here, a wrong order in the checks further down.
    QCOMPARE(sorted(got1), sorted(first));
    QCOMPARE(sorted(got2), sorted(series2));
    // each group in the order in which the library offers the hardware types
    const QVector<quint16> offered = catalogue::hardwareTypes(protocolIndex(protocol), family == 2 ? 1 : 0);
    // Passes for an empty group, as in the rows that expect no entries.
    QVERIFY(inOrderOf(got1, offered));
    QVERIFY(inOrderOf(got2, offered));
}

// A panel whose modules are offered by sub-type: one entry per module sub-type offered on ZEFA,
// on its default hardware type, with one channel allowing exactly that sub-type.
void TstPointTypeList::moduleSubTypeEntries_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("brand");
    QTest::newRow("platform 1, brand 5") << int(MODEL_PLATFORM_1) << 5;
    QTest::newRow("platform 2, brand 3") << int(MODEL_PLATFORM_2) << 3;
    QTest::newRow("platform 3, brand 0") << int(MODEL_PLATFORM_3) << 0;
}

// Expects the same table of sub-types on each of the three panels, so the rows differ only in
// model and brand.
void TstPointTypeList::moduleSubTypeEntries()
{
    QFETCH(int, model);
    QFETCH(int, brand);
    KRConf::instance()->set_model(model);
    KRConf::instance()->set_brand(brand);
    QCOMPARE(int(KRConf::instance()->brand()), brand);

    // default hardware type of each module sub-type
    QMap<int, int> expected;
    // 10 + 3 + 5 = 18 sub-types. With the two on 0x400D, the eleven on 0x400A and the one on
    // 0x400C, the map holds 32 entries.
    for (int t : range(13, 22) + range(24, 26) + QVector<int>{28, 29, 57, 58, 59})
        expected[t] = 0x400B;
    expected[27] = expected[54] = 0x400D;
    for (int t : range(42, 51) + QVector<int>{53})
        expected[t] = 0x400A;
    expected[52] = 0x400C;

    const PointTypeList list(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
    QMap<int, int> got;
    QString previousName;
    for (const PointTypeEntry &e : list.entries()) {
        QCOMPARE(e.series, int(ZD_SERIES_ZEFA));
        QCOMPARE(e.channels.size(), 1);
        const PointTypeChannel &c = e.channels.first();
        QCOMPARE(c.subTypes.size(), 1);
        QCOMPARE(c.channelIndex, 0);
        QCOMPARE(c.hwType, e.hwType);
        QCOMPARE(c.family, int(ZD_FAMILY_MODULE));
        // Keyed by sub-type, so the final comparison finds missing and surplus sub-types as well
        // as a wrong default hardware type.
        got[c.subTypes.first()] = e.hwType;
        // in sub-type name order
        const QString name = subTypeRow(c.subTypes.first()).name;
        // previousName starts empty, and an empty string is not greater than any name, so the
        // first entry passes. Equal names are allowed.
        QVERIFY2(previousName <= name, qPrintable(name));
        previousName = name;
    }
    QCOMPARE(got, expected);

    // Starts after the ZEFA list has been built, so the message looked for below can only come
    // from the ADV list.
    LogCapture log;
    const PointTypeList adv(ZD_PROTOCOL_ADV, ZD_FAMILY_MODULE);
    QVERIFY(adv.entries().isEmpty());
    QVERIFY(g_messages.contains(QStringLiteral("swList = NULL")));
}

// A module gets one channel per channel of its hardware type, each asked for its own sub-types;
// a detector one channel.
void TstPointTypeList::entryChannels_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("hwType");
    QTest::addColumn<int>("channels");
    QTest::newRow("four-channel module 202") << 1 << 2 << 202 << 4;
    QTest::newRow("four-channel module 0x400F") << 1 << 2 << 0x400F << 4;
    QTest::newRow("ten-channel module 206") << 2 << 2 << 206 << 10;
    QTest::newRow("two-channel module 133") << 2 << 2 << 133 << 2;
    QTest::newRow("single module 128") << 2 << 2 << 128 << 1;
    QTest::newRow("detector 30") << 2 << 1 << 30 << 1;
    // The family decides the number of channels: code 202 gives four as a module, but one when
    // asked for as a detector.
    QTest::newRow("detector asked with a module code") << 2 << 1 << 202 << 1;
    // Without a protocol the entry has no channels at all, even for a module code that otherwise
    // gives four.
    QTest::newRow("no protocol") << 0 << 2 << 202 << 0;
}

void TstPointTypeList::entryChannels()
{
    QFETCH(int, protocol);
    QFETCH(int, family);
    QFETCH(int, hwType);
    QFETCH(int, channels);
    KRConf::instance()->set_model(MODEL_PLATFORM_0);
    const int series = seriesOf(quint16(hwType));
    const PointTypeEntry entry(series, protocol, family, quint16(hwType));
    QCOMPARE(entry.channels.size(), channels);
    // The count was compared just above, so at(i) stays inside the list.
    for (int i = 0; i < channels; ++i) {
        const PointTypeChannel &c = entry.channels.at(i);
        QCOMPARE(c.channelIndex, i);
        QCOMPARE(int(c.hwType), hwType);
        QCOMPARE(c.series, series);
        QCOMPARE(c.protocol, protocol);
        QCOMPARE(c.family, family);
        if (protocol != ZD_PROTOCOL_NONE)
            QCOMPARE(c.subTypes, catalogue::subTypes(quint16(hwType), protocolIndex(protocol), i));
    }
}

// Having no protocol is a silent case: the channel keeps its index, gets no sub-types and logs
// nothing. An unknown hardware type, in the next test, does log.
void TstPointTypeList::channelWithoutProtocol()
{
    LogCapture log;
    const PointTypeChannel c(1, ZD_PROTOCOL_NONE, 2, 202, 0);
    QVERIFY(c.subTypes.isEmpty());
    QCOMPARE(c.channelIndex, 0);
    QVERIFY(g_messages.isEmpty());
    const PointTypeChannel none;
    QCOMPARE(none.hwType, ZD_NO_HARDWARE_TYPE);
    QCOMPARE(none.channelIndex, -1);
    QCOMPARE(none.protocol + none.family + none.series, 0);
}

void TstPointTypeList::channelWithoutSubTypes()
{
    LogCapture log;
    // a hardware type the catalogue does not know
    const PointTypeChannel c(2, ZD_PROTOCOL_ZEFA, 1, 0x7777, 0);
    QVERIFY(c.subTypes.isEmpty());
    // Compares the whole list, so the message has to come exactly once and alone.
    QCOMPARE(g_messages, QStringList{QStringLiteral("swList = NULL")});
}

// A fifth argument narrows a module to one channel that allows just that sub-type. Detectors and
// entries without a protocol do not follow it.
void TstPointTypeList::entryForOneSubType()
{
    const PointTypeEntry module(2, ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE, 0x400D, 27);
    QCOMPARE(module.channels.size(), 1);
    QCOMPARE(module.channels.first().subTypes, QVector<int>{27});
    QCOMPARE(module.channels.first().hwType, quint16(0x400D));
    // a detector is built from the catalogue, whatever sub-type is passed
    const PointTypeEntry detector(1, ZD_PROTOCOL_ADV, ZD_FAMILY_SENSOR, 30, 27);
    QCOMPARE(detector.channels.size(), 1);
    QCOMPARE(detector.channels.first().subTypes, PointTypeChannel(1, ZD_PROTOCOL_ADV, 1, 30, 0).subTypes);
    const PointTypeEntry untyped(2, ZD_PROTOCOL_NONE, ZD_FAMILY_MODULE, 0x400D, 27);
    QVERIFY(untyped.channels.isEmpty());
    const PointTypeEntry none;
    QCOMPARE(none.hwType, ZD_NO_HARDWARE_TYPE);
    QVERIFY(none.channels.isEmpty());
}

// assign() copies the entry with its channels, and a null source leaves the target as it was.
void TstPointTypeList::assignCopies()
{
    KRConf::instance()->set_model(MODEL_PLATFORM_0);
    const PointTypeEntry source(1, ZD_PROTOCOL_ADV, ZD_FAMILY_MODULE, 202);
    PointTypeEntry copy;
    copy.assign(&source);
    QCOMPARE(copy.hwType, source.hwType);
    QCOMPARE(copy.channels.size(), 4);
    QCOMPARE(copy.channels.at(3).subTypes, source.channels.at(3).subTypes);
    copy.assign(nullptr);
    QCOMPARE(copy.channels.size(), 4);

    PointTypeChannel channel;
    // Channel 2 is used because its index differs both from the default -1 and from 0, so a copy
    // that did nothing would show.
    channel.assign(&source.channels.at(2));
    QCOMPARE(channel.channelIndex, 2);
    QCOMPARE(channel.subTypes, source.channels.at(2).subTypes);
    channel.assign(nullptr);
    QCOMPARE(channel.channelIndex, 2);
}

// The lists stay in building order; sort() orders by catalogue name, series 2 included.
void TstPointTypeList::sortByCatalogueName()
{
    KRConf::instance()->set_model(MODEL_PLATFORM_0);
    PointTypeList list(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR);
    QVector<int> hw;
    for (const PointTypeEntry &e : list.entries())
        hw << e.hwType;
    // Six detectors of the first group and five of series 2, the same 11 that countsAreLogged()
    // expects.
    QCOMPARE(hw.size(), 11);
    QCOMPARE(seriesOf(quint16(hw.last())), int(ZD_SERIES_ZEFA));
    list.sort();
    QVector<int> sortedHw;
    for (const PointTypeEntry &e : list.entries())
        sortedHw << e.hwType;
    QVERIFY(inCatalogueOrder(sortedHw));
    // Sorting may only move entries; the same codes must still be there.
    QCOMPARE(sorted(sortedHw), sorted(hw));
}

void TstPointTypeList::countsAreLogged()
{
    KRConf::instance()->set_model(MODEL_PLATFORM_0);
    KRConf::instance()->set_brand(0);
    {
        // Each capture has a block of its own, so the first handler is removed before the second
        // capture starts and empties the list.
        LogCapture log;
        const PointTypeList list(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR);
        QCOMPARE(g_messages, QStringList({QStringLiteral("LINE PROTOCOL = 2"), QStringLiteral("\tSENSOR COUNT = 11")}));
    }
    {
        LogCapture log;
        const PointTypeList list(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE);
        // Only the last two lines are compared, because building a module list may log other lines
        // before its counts.
        QCOMPARE(g_messages.mid(g_messages.size() - 2),
                 QStringList({QStringLiteral("LINE PROTOCOL = 2"), QStringLiteral("\tMODULE COUNT = 23")}));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstPointTypeList)
#include "tst_pointtypelist.moc"
