// Event filters: the 4-byte entries, the factories, target texts and comparisons.
#include <QtTest>

#include "kreventfilter.h"

namespace {

// "type,cpu,loop,address,sub,area" through the factory; "null" for no filter; "fault:cpu,loop,
// address,sub" a detector fault filter made by its constructor, which takes any values.
std::unique_ptr<KREventFilter> make(const QString &desc)
{
    // Lets a table row ask for a null pointer, which isEqual() and isCoveredBy() must accept as
    // their argument.
    if (desc == QLatin1String("null"))
        return nullptr;
    if (desc.startsWith(QLatin1String("fault:"))) {
        // Skips the six characters of "fault:". The constructor takes the address first, so
        // "fault:1,2,-1,3" is passed on as address -1, CPU 1, loop 2, channel 3. The factory
        // cannot build this filter, as it answers address -1 with a plain one.
        const QStringList v = desc.mid(6).split(QLatin1Char(','));
        return std::make_unique<KRPointFailFilter>(v.at(2).toInt(), v.at(0).toInt(), v.at(1).toInt(),
                                                   v.at(3).toInt(), 1);
    }
    // All six values must be in the text, also those the type does not use, because at() does not
    // allow an index past the end.
    const QStringList v = desc.split(QLatin1Char(','));
    return KREventFilter::create(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt(), v.at(3).toInt(),
                                 v.at(4).toInt(), v.at(5).toInt());
}

// The class and values of a filter in one line.
QString describe(const KREventFilter *f)
{
    // "none" means that there is no filter object at all, while "plain" below is an object of type
    // 0 without a target. The tables rely on this difference: create() answers bad values with a
    // plain filter, fromBytes() an unknown type with null.
    if (!f)
        return QStringLiteral("none");
    const QString type = QStringLiteral("T%1").arg(f->filterType());
    // The casts find the class and the text gives its values, so comparing two descriptions checks
    // type, class and target together.
    if (const auto *c = dynamic_cast<const KRCPUEventFilter *>(f))
        return type + QStringLiteral(" cpu=%1").arg(c->cpu());
    if (const auto *a = dynamic_cast<const KRAreaEventFilter *>(f))
        return type + QStringLiteral(" area=%1").arg(a->area());
    if (const auto *p = dynamic_cast<const KRPointEventFilter *>(f))
        return type
               + QStringLiteral(" %1:%2:%3.%4 f%5")
                     .arg(p->cpu())
                     .arg(p->loop())
                     .arg(p->address())
                     .arg(p->subAddress())
                     .arg(p->family());
    return f->filterType() == 0 ? QStringLiteral("plain") : type;
}

// Encodes over a copy of the given bytes, so a test can see which bits the filter writes and which
// it leaves alone. The array must hold a whole entry of four bytes, since encode() gets only a
// pointer.
QByteArray encoded(const KREventFilter &f, const QByteArray &before)
{
    QByteArray entry = before;
    f.encode(reinterpret_cast<KRData::EventFilterEntry *>(entry.data()));
    return entry;
}

// Reads a filter from the first four bytes of the array, which must not be shorter. The result is
// null for an entry that holds no known type.
std::unique_ptr<KREventFilter> decoded(const QByteArray &entry)
{
    return KREventFilter::fromBytes(reinterpret_cast<const KRData::EventFilterEntry *>(entry.constData()));
}

} // namespace

// The tests describe filters as short texts: make() turns a text into a filter and describe()
// turns a filter back into one. The tables therefore hold strings and bytes instead of filter
// objects.
class TstEventFilters : public QObject
{
    Q_OBJECT

private slots:
    void everyType_data();
    void everyType();
    void fromBytesEdges_data();
    void fromBytesEdges();
    void createEdges_data();
    void createEdges();
    void isEqual_data();
    void isEqual();
    void isCoveredBy_data();
    void isCoveredBy();
    void areaCloneLimitsArea();
    void labels_data();
    void labels();
    void wholeSystemAcrossReload();
    void reloadIsStable();
};

void TstEventFilters::everyType_data()
{
    QTest::addColumn<QString>("filter");   // type,cpu,loop,address,sub,area
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("eventClass");
    QTest::addColumn<QByteArray>("before"); // the entry's bytes before encoding
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("reloaded");
    QTest::addColumn<QString>("target");

    // Takes the entries as hex text, four bytes each: the type first, then three bytes whose
    // meaning depends on the type.
    auto row = [](const char *name, const char *filter, int type, int cls, const char *before, const char *after,
                  const char *reloaded, const QString &target) {
        QTest::newRow(name) << QString::fromLatin1(filter) << type << cls << QByteArray::fromHex(before)
                            << QByteArray::fromHex(after) << QString::fromLatin1(reloaded) << target;
    };
    const QString allSystem = QStringLiteral("LBL_EVT_FILTER_ALL_SYSTEM");
    const QString allAreas = QStringLiteral("LBL_EVT_FILTER_ALL_AREA");

    // Type 0 does not even write its type byte. The bytes left behind begin with a1, which is no
    // known type, so they read back as no filter.
    row("0 empty filter writes nothing", "0,1,1,1,1,1", 0, 0, "a1b2c3d4", "a1b2c3d4", "none", QString());
    row("1 system faults CPU 5", "1,5,0,0,0,0", 1, 1, "00c0aabb", "01c4aabb", "T1 cpu=5", " 5");
    // CPU 5 is stored as 4 in the lower six bits of byte 1. Bits 6 and 7 keep their c0, which
    // gives c4, and bytes 2 and 3 stay as they were.
    row("2 system disablements CPU 5", "2,5,0,0,0,0", 2, 2, "00000000", "02040000", "T2 cpu=5", " 5");
    row("3 zone alarms area 1", "3,0,0,0,0,1", 3, 4, "00ffffff", "030100ff", "T3 area=1", " 1");
    // The area takes bytes 1 and 2, low byte first; byte 3 keeps its ff.
    row("4 zone faults every area", "4,0,0,0,0,0", 4, 1, "00000055", "04d10755", "T4 area=0", allAreas);
    // Every area, 0 in the filter, is stored as 2001, which is 07d1 in hex and so d1 07 in the
    // entry.
    row("5 zone alarm and faults area 2000", "5,0,0,0,0,2000", 5, 5, "00000000", "05d00700", "T5 area=2000",
        "2000");
    row("6 zone disablements area 256", "6,0,0,0,0,256", 6, 2, "00000000", "06000100", "T6 area=256", "256");
    row("7 zone in test area 12", "7,0,0,0,0,12", 7, 8, "00000000", "070c0000", "T7 area=12", "12");
    // CPU 3 is stored as 2 and address 10 as 9. Loop 5 is stored as 4, its lower two bits in bits
    // 6 and 7 of byte 1 and its third in bit 0 of byte 2. Sub-address 0 becomes 15 in bits 1 to 4
    // of byte 2, which together gives 1f.
    row("8 detector alarms CPU 3 loop 5 address 10", "8,3,5,10,0,0", 8, 4, "00000000", "08021f09",
        "T8 3:5:10.0 f1", " 3: 5:10");
    // The largest value of each field: 63 and the lower loop bits fill byte 1 with ff, sub-address
    // 15 is stored as 14 and address 159 as 158, or 9e.
    row("9 detector faults highest values", "9,64,8,159,15,0", 9, 1, "00000000", "09ff1d9e",
        "T9 64:8:159.15 f1", "64: 8:159.15");
    // Byte 2 ends as c0: its two upper bits are kept, while the loop, sub-address and module bits
    // are cleared.
    row("10 detector alarm and faults keeps bits 6-7", "10,1,1,1,1,0", 10, 5, "ffffffff", "0a00c000",
        "T10 1:1:1.1 f1", " 1: 1: 1. 1");
    // Address 0 is stored as 159, or 9f, one above the code of the highest single address.
    row("11 detector disablements every address", "11,2,4,0,0,0", 11, 2, "00000000", "0bc11e9f",
        "T11 2:4:0.0 f1", " 2: 4: 0");
    // Modules set bit 5 of byte 2, so the 1e of a detector with the same loop and no sub-address
    // becomes 3e here.
    row("12 module alarms every address", "12,1,1,0,0,0", 12, 4, "00000000", "0c003e9f", "T12 1:1:0.0 f2",
        " 1: 1: 0");
    // Sub-address 3 is stored as 2 in bits 1 to 4, which is 04, and the module bit adds 20 to make
    // 24.
    row("13 module faults channel 3", "13,7,2,33,3,0", 13, 1, "00000000", "0d462420", "T13 7:2:33.3 f2",
        " 7: 2:33. 3");
    // In byte 2 the old 80 is kept and joined with 3e to make be. In byte 1 the same bit belongs
    // to the loop, so it is overwritten.
    row("14 module alarm and faults keeps bits 6-7", "14,1,1,5,0,0", 14, 5, "00808080", "0e00be04",
        "T14 1:1:5.0 f2", " 1: 1: 5");
    row("15 module disablements loop 4", "15,10,4,100,2,0", 15, 2, "00000000", "0fc92263", "T15 10:4:100.2 f2",
        "10: 4:100. 2");
    // The whole system (CPU 0) is written as CPU - 1 masked to 6 bits.
    row("2 whole system", "2,0,0,0,0,0", 2, 2, "00c00000", "02ff0000", "T2 cpu=0", allSystem);
    // CPU 0 becomes -1, masked to 63, the same code as CPU 64 in the next row. The reloaded filter
    // therefore names CPU 64, while the filter itself still shows the whole system.
    row("1 whole system reloads as CPU 64", "1,0,0,0,0,0", 1, 1, "00000000", "013f0000", "T1 cpu=64", allSystem);
    row("1 CPU 64", "1,64,0,0,0,0", 1, 1, "00000000", "013f0000", "T1 cpu=64", "64");
    // 65 - 1 is 64, which the mask turns into 0, so the entry reads back as CPU 1. The target text
    // comes from the unmasked value.
    row("1 CPU 65 masked", "1,65,0,0,0,0", 1, 1, "00000000", "01000000", "T1 cpu=1", "65");
    // 257 - 1 is 256, which leaves 0 in the single address byte and reads back as address 1.
    row("8 address 257 masked", "8,1,1,257,0,0", 8, 4, "00000000", "08001e00", "T8 1:1:1.0 f1", " 1: 1:257");
}

void TstEventFilters::everyType()
{
    QFETCH(QString, filter);
    QFETCH(int, type);
    QFETCH(int, eventClass);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, reloaded);
    QFETCH(QString, target);

    const auto f = make(filter);
    QVERIFY(f);
    QCOMPARE(f->filterType(), type);
    QCOMPARE(f->eventClass(), eventClass);
    QCOMPARE(f->targetText(), target);
    // Starts from the row's own earlier bytes, so this also checks the bits that encoding must
    // keep.
    QCOMPARE(encoded(*f, before).toHex(), after.toHex());
    // Decodes the bytes written out in the table, not those just encoded, which ties reading to
    // the same layout independently of the writing.
    QCOMPARE(describe(decoded(after).get()), reloaded);

    const auto copy = f->clone();
    QCOMPARE(describe(copy.get()), describe(f.get()));
    // The description leaves nothing of the target out, but isEqual() has rules of its own, so the
    // copy is checked with both.
    QVERIFY(copy->isEqual(f.get()));
}

void TstEventFilters::fromBytesEdges_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("filter");

    QTest::newRow("empty entry") << QByteArray::fromHex("00ffffff") << "none";
    QTest::newRow("type 16") << QByteArray::fromHex("10000000") << "none";
    QTest::newRow("type 255") << QByteArray::fromHex("ff000000") << "none";
    QTest::newRow("area 2001 is every area") << QByteArray::fromHex("03d10700") << "T3 area=0";
    // c4 09 is 09c4, or 2500. Values above 2000 are all read as every area, not only the 2001 that
    // encoding writes.
    QTest::newRow("area 2500 is every area") << QByteArray::fromHex("07c40900") << "T7 area=0";
    QTest::newRow("area 2000 stays") << QByteArray::fromHex("04d00700") << "T4 area=2000";
    QTest::newRow("area 0 stays 0") << QByteArray::fromHex("04000000") << "T4 area=0";
    // a0 is 160. Encoding writes 159 for every address, but higher codes are read the same way.
    QTest::newRow("address codes above 158 are every address") << QByteArray::fromHex("08001ea0")
                                                                << "T8 1:1:0.0 f1";
    // Bit 5 of byte 2 marks a module, yet type 8 still gives a detector. The next row is the
    // reverse: the bit is clear and type 15 still gives a module. When reading, the type alone
    // decides the family.
    QTest::newRow("module bit not read") << QByteArray::fromHex("08003e00") << "T8 1:1:1.0 f1";
    QTest::newRow("detector form of a module code") << QByteArray::fromHex("0f000000") << "T15 1:1:1.1 f2";
    // Bits 6 and 7 of byte 1 are set and must be ignored. The field then holds 63, which a
    // disablement reads as the whole system and a fault filter, in the next row, as CPU 64.
    QTest::newRow("system disablement of CPU 64 field") << QByteArray::fromHex("02ff0000") << "T2 cpu=0";
    QTest::newRow("system fault of CPU 64 field") << QByteArray::fromHex("01ff0000") << "T1 cpu=64";
}

void TstEventFilters::fromBytesEdges()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, filter);
    QCOMPARE(describe(decoded(entry).get()), filter);
    // Does not depend on the row; a null entry gives no filter.
    QVERIFY(!KREventFilter::fromBytes(nullptr));
}

// Values the factory cannot use give a plain filter instead of a null pointer. The lower limit
// depends on the type: CPU 0 and area 0 mean all of them and are taken, as is address 0, but a
// point filter needs a CPU and a loop of at least 1.
void TstEventFilters::createEdges_data()
{
    QTest::addColumn<QString>("args"); // type,cpu,loop,address,sub,area
    QTest::addColumn<QString>("filter");

    QTest::newRow("type 0") << "0,1,1,1,1,1" << "plain";
    QTest::newRow("type 16") << "16,1,1,1,1,1" << "plain";
    QTest::newRow("type -1") << "-1,1,1,1,1,1" << "plain";
    QTest::newRow("CPU type with CPU -1") << "1,-1,1,1,1,1" << "plain";
    QTest::newRow("CPU type with CPU 0") << "2,0,0,0,0,0" << "T2 cpu=0";
    QTest::newRow("area type with area -1") << "3,1,1,1,1,-1" << "plain";
    // Too large an area is not refused like a negative one; it widens to every area.
    QTest::newRow("area above 2000 is every area") << "5,1,1,1,1,2001" << "T5 area=0";
    QTest::newRow("point type with CPU 0") << "8,0,1,1,0,0" << "plain";
    QTest::newRow("point type with loop 0") << "12,1,0,1,0,0" << "plain";
    QTest::newRow("point type with address -1") << "9,1,1,-1,0,0" << "plain";
    QTest::newRow("point type with address 0") << "9,1,1,0,0,0" << "T9 1:1:0.0 f1";
    // The factory does not check the sub-address, so -1 passes through unchanged.
    QTest::newRow("sub-address kept as given") << "13,2,3,4,-1,0" << "T13 2:3:4.-1 f2";
}

void TstEventFilters::createEdges()
{
    QFETCH(QString, args);
    QFETCH(QString, filter);
    QCOMPARE(describe(make(args).get()), filter);
}

void TstEventFilters::isEqual_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("null") << "3,0,0,0,0,5" << "null" << false;
    // Type 16 is outside the known range, so both texts give plain filters, and these are equal to
    // each other.
    QTest::newRow("plain filters") << "0,0,0,0,0,0" << "16,0,0,0,0,0" << true;
    QTest::newRow("plain and a filter") << "0,0,0,0,0,0" << "3,0,0,0,0,5" << false;
    // Disablements compare equal whatever their CPU, because the CPU does not narrow them. Fault
    // filters do compare it, as the rows for type 1 show.
    QTest::newRow("system disablements of two CPUs") << "2,1,0,0,0,0" << "2,2,0,0,0,0" << true;
    QTest::newRow("system disablement and the whole system") << "2,5,0,0,0,0" << "2,0,0,0,0,0" << true;
    QTest::newRow("system faults of two CPUs") << "1,1,0,0,0,0" << "1,2,0,0,0,0" << false;
    QTest::newRow("system faults of one CPU") << "1,7,0,0,0,0" << "1,7,0,0,0,0" << true;
    QTest::newRow("fault and disablement of one CPU") << "1,7,0,0,0,0" << "2,7,0,0,0,0" << false;
    QTest::newRow("same area") << "6,0,0,0,0,12" << "6,0,0,0,0,12" << true;
    QTest::newRow("other area") << "6,0,0,0,0,12" << "6,0,0,0,0,13" << false;
    QTest::newRow("same area, other type") << "6,0,0,0,0,12" << "7,0,0,0,0,12" << false;
    QTest::newRow("same point") << "10,2,3,4,5,0" << "10,2,3,4,5,0" << true;
    QTest::newRow("point, other CPU") << "10,2,3,4,5,0" << "10,1,3,4,5,0" << false;
    QTest::newRow("point, other loop") << "10,2,3,4,5,0" << "10,2,2,4,5,0" << false;
    QTest::newRow("point, other address") << "10,2,3,4,5,0" << "10,2,3,0,5,0" << false;
    QTest::newRow("point, other channel") << "10,2,3,4,5,0" << "10,2,3,4,0,0" << false;
    QTest::newRow("detector and module") << "10,2,3,4,5,0" << "14,2,3,4,5,0" << false;
}

void TstEventFilters::isEqual()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    const auto fa = make(a);
    const auto fb = make(b);
    QCOMPARE(fa->isEqual(fb.get()), equal);
    // A null filter can only be the argument. For two real filters the answer must be the same
    // both ways round.
    if (fb)
        QCOMPARE(fb->isEqual(fa.get()), equal);
}

void TstEventFilters::isCoveredBy_data()
{
    QTest::addColumn<QString>("narrow");
    QTest::addColumn<QString>("wide");
    QTest::addColumn<bool>("covered");

    QTest::newRow("null") << "3,0,0,0,0,5" << "null" << false;
    // Covering is not the same as equality: plain filters are equal but do not cover each other.
    QTest::newRow("plain filters") << "0,0,0,0,0,0" << "0,0,0,0,0,0" << false;
    // Not even the whole system covers a single CPU here.
    QTest::newRow("CPU filters never") << "1,5,0,0,0,0" << "1,0,0,0,0,0" << false;
    QTest::newRow("area by every area") << "3,0,0,0,0,5" << "3,0,0,0,0,0" << true;
    // The wide filter only has to name every area, so such a filter is covered by its own equal.
    // Two filters on the same single area, two rows below, do not cover each other.
    QTest::newRow("every area by every area") << "3,0,0,0,0,0" << "3,0,0,0,0,0" << true;
    QTest::newRow("area by every area of another type") << "3,0,0,0,0,5" << "4,0,0,0,0,0" << false;
    QTest::newRow("area by the same area") << "3,0,0,0,0,5" << "3,0,0,0,0,5" << false;
    QTest::newRow("point by every address and channel") << "8,1,2,5,0,0" << "8,1,2,0,0,0" << true;
    // Every address is not enough. The wide filter must also take every channel, and this one is
    // limited to channel 3.
    QTest::newRow("point by every address, one channel") << "8,1,2,5,0,0" << "8,1,2,0,3,0" << false;
    // With every channel in the wide filter, its address may be 0 or that of the narrow one.
    QTest::newRow("point by its own address, every channel") << "8,1,2,5,3,0" << "8,1,2,5,0,0" << true;
    QTest::newRow("point by its own address, its own channel") << "8,1,2,5,3,0" << "8,1,2,5,3,0" << false;
    // An address or channel of -1 counts as every one, just like 0. In the next row the address is
    // still open, but channel 3 limits the filter and it no longer covers.
    QTest::newRow("point by address and channel -1") << "9,1,2,5,3,0" << "fault:1,2,-1,-1" << true;
    QTest::newRow("point by address -1, channel 3") << "9,1,2,5,3,0" << "fault:1,2,-1,3" << false;
    QTest::newRow("point by another address") << "8,1,2,5,0,0" << "8,1,2,6,0,0" << false;
    QTest::newRow("point by another CPU") << "8,1,2,5,0,0" << "8,2,2,0,0,0" << false;
    QTest::newRow("point by another loop") << "8,1,2,5,0,0" << "8,1,3,0,0,0" << false;
    QTest::newRow("detector by module") << "8,1,2,5,0,0" << "12,1,2,0,0,0" << false;
    QTest::newRow("point by another type") << "8,1,2,5,0,0" << "9,1,2,0,0,0" << false;
}

void TstEventFilters::isCoveredBy()
{
    QFETCH(QString, narrow);
    QFETCH(QString, wide);
    QFETCH(bool, covered);
    const auto fw = make(wide);
    QCOMPARE(make(narrow)->isCoveredBy(fw.get()), covered);
}

void TstEventFilters::areaCloneLimitsArea()
{
    // The constructor keeps 2500 as given, and so does the target text. Only clone() applies the
    // limit of 2000 and turns the area into 0, so a copy can differ from its source.
    const KRAreaTestFilter wide(2500);
    QCOMPARE(wide.area(), 2500);
    QCOMPARE(wide.targetText(), QStringLiteral("2500"));
    QCOMPARE(describe(wide.clone().get()), QStringLiteral("T7 area=0"));
    // 2000 is the highest area that is kept, so the copy does not change.
    const KRAreaExclFilter kept(2000);
    QCOMPARE(describe(kept.clone().get()), QStringLiteral("T6 area=2000"));
}

void TstEventFilters::labels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("id");
    // The position in the array is the filter type, so the order matters. The loop below runs over
    // exactly these 16 entries and must grow with them.
    const char *ids[] = {"LBL_EVT_FILTER_NONE",          "LBL_EVT_FILTER_FAIL_SYS",
                         "LBL_EVT_FILTER_EXCL_SYS",      "LBL_EVT_FILTER_ALARM_ZONE",
                         "LBL_EVT_FILTER_FAIL_ZONE",     "LBL_EVT_FILTER_ALARM_FAIL_ZONE",
                         "LBL_EVT_FILTER_EXCL_ZONE",     "LBL_EVT_FILTER_TEST_ZONE",
                         "LBL_EVT_FILTER_ALARM_DET",     "LBL_EVT_FILTER_FAIL_DET",
                         "LBL_EVT_FILTER_ALARM_FAIL_DET", "LBL_EVT_FILTER_EXCL_DET",
                         "LBL_EVT_FILTER_ALARM_MOD",     "LBL_EVT_FILTER_FAIL_MOD",
                         "LBL_EVT_FILTER_ALARM_FAIL_MOD", "LBL_EVT_FILTER_EXCL_MOD"};
    for (int t = 0; t < 16; ++t)
        QTest::newRow(qPrintable(QString::number(t))) << t << QString::fromLatin1(ids[t]);
    // Types on either side of the known range have an empty label.
    QTest::newRow("16") << 16 << QString();
    QTest::newRow("-1") << -1 << QString();
}

// Without a translation installed a label is its id.
void TstEventFilters::labels()
{
    QFETCH(int, type);
    QFETCH(QString, id);
    QCOMPARE(eventFilterTypeLabel(type), id);
}

// The whole system shares its field with CPU 64. A system disablement always covers the
// whole system, so it reads back as CPU 0; a system fault filter cannot be told apart from
// one on CPU 64 and reads back as CPU 64, as the panel reads the entry.
void TstEventFilters::wholeSystemAcrossReload()
{
    QByteArray record(291, '\0');
    // Points at the sixth entry, bytes 20 to 23, in the middle of the record, so that writes
    // outside the entry would show in the neighbouring bytes. The pointer is valid only while the
    // record's buffer is not reallocated.
    auto *entry = reinterpret_cast<KRData::EventFilterEntry *>(record.data() + 5 * kEventFilterEntrySize);

    const KRCPUExclEvent disablements(0);
    disablements.encode(entry);
    QCOMPARE(record.mid(20, 4).toHex(), QByteArray("023f0000"));
    const auto reloadedDisablements = KREventFilter::fromBytes(entry);
    QCOMPARE(describe(reloadedDisablements.get()), QStringLiteral("T2 cpu=0"));
    QCOMPARE(reloadedDisablements->targetText(), disablements.targetText());
    QVERIFY(reloadedDisablements->isEqual(&disablements));
    // Encoding the reloaded filter must give the same bytes, so repeated loading and saving
    // changes nothing.
    reloadedDisablements->encode(entry);
    QCOMPARE(record.mid(20, 4).toHex(), QByteArray("023f0000"));

    const KRCPUFailEvent faults(0);
    // Written over the disablement left in the entry: only the type byte changes, from 02 to 01.
    faults.encode(entry);
    QCOMPARE(record.mid(20, 4).toHex(), QByteArray("013f0000"));
    QByteArray cpu64(4, '\0');
    KRCPUFailEvent(64).encode(reinterpret_cast<KRData::EventFilterEntry *>(cpu64.data()));
    QCOMPARE(record.mid(20, 4), cpu64);
    const auto reloadedFaults = KREventFilter::fromBytes(entry);
    QCOMPARE(describe(reloadedFaults.get()), QStringLiteral("T1 cpu=64"));
    // Here the CPU counts: the original has 0 and the reloaded filter 64, so they differ although
    // their bytes are the same.
    QVERIFY(!reloadedFaults->isEqual(&faults));
    // Only the type byte 01 and the CPU byte 3f are not zero, so nothing was written outside the
    // entry.
    QCOMPARE(record.count('\0'), 291 - 2);
}

// Any entry a file may hold: what it reads as is written back as an entry that reads and
// writes the same again.
void TstEventFilters::reloadIsStable()
{
    // Goes through every value of the type byte, with the other bytes filled with ab. Types 1 to
    // 15 must give a filter whatever these hold; the loops below depend on it when they use the
    // decoded filter without a null check.
    for (int type = 0; type < 256; ++type) {
        const bool known = type >= 1 && type <= 15;
        QCOMPARE(bool(decoded(QByteArray(1, char(type)) + QByteArray(3, '\xAB'))), known);
    }
    int checked = 0;
    // One type for each way of using the bytes: system fault, system disablement, area, detector
    // and module.
    for (const int type : {1, 2, 3, 8, 15}) {
        // Runs through all values of bytes 1 and 2 together, the lower eight bits going into byte
        // 1.
        for (int b12 = 0; b12 < 0x10000; ++b12) {
            // 158 is the code of the highest single address; 255 lies above it and is read as
            // every address.
            for (const int b3 : {158, 255}) {
                const QByteArray entry = QByteArray(1, char(type)) + char(b12 & 0xFF) + char(b12 >> 8) + char(b3);
                const auto first = decoded(entry);
                // The first round may change the entry: area bytes c4 09 read as every area and
                // are written as d1 07. From then on nothing may change, so the second round is
                // compared with the first and not with the original entry.
                const QByteArray once = encoded(*first, entry);
                const auto second = decoded(once);
                if (encoded(*second, once) != once)
                    QFAIL(qPrintable(QStringLiteral("entry %1").arg(QString::fromLatin1(entry.toHex()))));
                ++checked;
            }
        }
    }
    // Five types, 65536 values of bytes 1 and 2 and two of byte 3 make 655360 entries. The count
    // proves that the loops ran in full.
    QCOMPARE(checked, 5 * 0x10000 * 2);
}

QTEST_GUILESS_MAIN(TstEventFilters)
#include "tst_eventfilters.moc"
