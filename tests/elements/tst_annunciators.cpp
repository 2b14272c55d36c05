// Annunciators and viewers: units, their records in a CPU's annunciator block, merging and CSV.
#include <QtTest>

#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "KRData/interface.h"
#include "csvfile.h"
#include "csvreader.h"
#include "zdannunciator.h"

namespace {

// Sixteen annunciator records of 291 bytes end at 4656, viewer records start at 4672, and sixteen
// of 33 bytes end at exactly 5200, the length every block comparison below relies on.
constexpr int kBlockLength = 5200;

// type, cpu, loop, address, sub-address, area
std::unique_ptr<KREventFilter> filt(int type, int cpu, int loop, int address, int sub, int area)
{
    // The tests pass -1 for each part of the target that a filter type does not use, so an area
    // filter carries only its type and area.
    return KREventFilter::create(type, cpu, loop, address, sub, area);
}

std::unique_ptr<KREventFilter> areaFilter(int type, int area)
{
    return filt(type, -1, -1, -1, -1, area);
}

// The unit keeps copies of the filters, so the vector passed in may be a temporary that dies at
// the end of the caller's expression.
ZDAnnunciator makeUnit(const QString &description, const std::vector<std::unique_ptr<KREventFilter>> &filters = {})
{
    ZDAnnunciator u;
    u.description = description;
    // Index -1 appends, so the filters end up in the unit in the order of the list.
    for (const auto &f : filters)
        u.setFilter(-1, *f);
    return u;
}

// Takes ownership of the raw pointers. An initializer list gives only const access to its
// elements, so unique_ptr values could not be moved out of it; callers therefore release() each
// filter into the list and the vector deletes them.
std::vector<std::unique_ptr<KREventFilter>> filters(std::initializer_list<KREventFilter *> list)
{
    std::vector<std::unique_ptr<KREventFilter>> out;
    for (KREventFilter *f : list)
        out.emplace_back(f);
    return out;
}

// "cpu/index 'description' zone type [type:target ...]"
QString unitText(const ZDAnnunciator &u)
{
    // Target texts are trimmed so that padding does not matter to the comparisons. A unit with two
    // area filters ends in "[3:1 4:3]", and one without filters in "[]".
    QStringList fl;
    for (int k = 0; k < u.filterCount(); ++k)
        fl << QStringLiteral("%1:%2").arg(u.filter(k)->filterType()).arg(u.filter(k)->targetText().trimmed());
    return QStringLiteral("%1/%2 '%3' z%4 t%5 [%6]")
        .arg(u.cpuNumber)
        .arg(u.index)
        .arg(u.description)
        .arg(u.startingZone)
        .arg(u.viewerType)
        .arg(fl.join(QLatin1Char(' ')));
}

// Joins the units in the order indexes() gives, so two systems with equal text agree on indexes,
// names, zones, types and filter texts at once.
QString systemText(const ZDAnnunciatorsSystem &s)
{
    QStringList out;
    for (int i : s.indexes())
        out << QStringLiteral("%1=%2").arg(i).arg(unitText(*s.unit(i)));
    return out.join(QLatin1String(" | "));
}

std::unique_ptr<KRConf> resetImage()
{
    auto conf = std::make_unique<KRConf>(0);
    conf->set_default_all(KRData_curr::VERSION);
    return conf;
}

// Copies the bytes, so the result is a snapshot that later writes to the image leave alone. Tests
// take one before a write and compare it afterwards.
QByteArray blockBytes(KRConf &conf, uint32_t type)
{
    KRConfBlock *b = conf.conf()[type];
    return QByteArray(reinterpret_cast<const char *>(b->data()), int(b->get_length()));
}

// "offset:hex hex ..." entries, and "offset:'text'" for text, set into a block of zeros.
QByteArray bytesWith(QByteArray out, const QStringList &changes)
{
    // Only the first colon splits an entry, and as many bytes are replaced as are given, so the
    // block keeps its length. "256:'Hall'" overwrites bytes 256 to 259 and leaves the rest of the
    // name field as it was.
    for (const QString &c : changes) {
        const int colon = c.indexOf(QLatin1Char(':'));
        const int offset = c.left(colon).toInt();
        const QString value = c.mid(colon + 1);
        const QByteArray bytes = value.startsWith(QLatin1Char('\''))
                                     ? value.mid(1, value.size() - 2).toLatin1()
                                     : QByteArray::fromHex(value.toLatin1());
        out.replace(offset, bytes.size(), bytes);
    }
    return out;
}

// A fixed program name, version and creation time keep the exported text the same on each run,
// which the comparison with a golden file needs.
CsvFrame testFrame()
{
    CsvFrame frame;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    return frame;
}

// Annunciators of CPU 3: filters of every kind, a long name, the last stored index.
ZDAnnunciatorsSystem annunciators()
{
    ZDAnnunciatorsSystem s(3);
    s.insert(1, makeUnit(QStringLiteral("Hall"), filters({areaFilter(3, 5).release(),
                                                           filt(1, 3, -1, -1, -1, -1).release(),
                                                           filt(8, 3, 5, 10, 0, -1).release()})));
    // Forty characters, eight more than the name field of a record holds, to show where the name
    // is cut.
    s.insert(2, makeUnit(QStringLiteral("abcdefghij").repeated(4)));
    s.insert(16, makeUnit(QString(), filters({filt(13, 1, 2, 3, 2, -1).release(), areaFilter(4, 0).release()})));
    return s;
}

// The defaults, type 0 and zone 1, are those of a freshly made unit, so a viewer made with a
// description alone equals a plain one.
ZDAnnunciator viewer(const QString &description, int type = 0, int zone = 1)
{
    ZDAnnunciator v = makeUnit(description);
    v.viewerType = type;
    v.startingZone = zone;
    return v;
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each test from the slot of the
// same name ending in _data, if there is one. Tests that need an image or a system build their
// own, so none depends on what another left behind.
class TstAnnunciators : public QObject
{
    Q_OBJECT

private slots:
    void copiesAreDeep();
    void equality_data();
    void equality();
    void setFilter();
    void conflictingFilters_data();
    void conflictingFilters();
    void mergeReplacesWholeUnits();
    void mergeRefusesUnitsBeyondTheImage();
    void removeByIndex();
    void annunciatorRecords();
    void viewerRecords();
    void unitsBeyondTheImageAreNotWritten();
    void noBlockForCpu_data();
    void noBlockForCpu();
    void readBack();
    void readSkipsEmptyEntries();
    void viewerTypeAndStartingZoneAreNotStored();
    void csv_data();
    void csv();
    void csvUnwritable();
};

// Changes go into the copy and are looked for in the source, so a filter or unit shared between
// the two would show.
void TstAnnunciators::copiesAreDeep()
{
    const ZDAnnunciatorsSystem source = annunciators();
    ZDAnnunciatorsSystem copy(source);
    QCOMPARE(copy.cpuNumber(), 3);
    QCOMPARE(systemText(copy), systemText(source));

    copy.unit(1)->setFilter(0, *areaFilter(6, 9));
    copy.unit(1)->description = QStringLiteral("changed");
    QCOMPARE(source.unit(1)->filter(0)->filterType(), 3);
    QCOMPARE(source.unit(1)->description, QStringLiteral("Hall"));

    ZDAnnunciatorsSystem assigned(7);
    // Assignment has to drop unit 5 and replace CPU number 7; if it merged instead, the texts
    // would differ.
    assigned.insert(5, makeUnit(QStringLiteral("gone")));
    assigned = source;
    QCOMPARE(assigned.cpuNumber(), 3);
    QCOMPARE(systemText(assigned), systemText(source));

    ZDAnnunciator unit = *source.unit(1);
    // Self-assignment has to keep the three filters. An assignment that cleared its own list
    // before copying would leave none.
    unit = unit;
    QCOMPARE(unit.filterCount(), 3);
}

// CPU number and index say where a unit sits, not what it is, so they do not count in the
// comparison; everything else listed does.
void TstAnnunciators::equality_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("cpu number") << "cpu" << true;
    QTest::newRow("index") << "index" << true;
    QTest::newRow("description") << "description" << false;
    QTest::newRow("starting zone") << "zone" << false;
    QTest::newRow("viewer type") << "type" << false;
    QTest::newRow("one filter more") << "more" << false;
    QTest::newRow("other filter target") << "target" << false;
}

void TstAnnunciators::equality()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);
    ZDAnnunciator base = makeUnit(QStringLiteral("A"), filters({areaFilter(3, 5).release()}));
    base.cpuNumber = 1;
    base.index = 2;
    ZDAnnunciator other(base);
    // The untouched copy must be equal first, otherwise the rows that expect a difference would
    // prove nothing.
    QVERIFY(other == base);
    if (change == QLatin1String("cpu"))
        other.cpuNumber = 9;
    else if (change == QLatin1String("index"))
        other.index = 9;
    else if (change == QLatin1String("description"))
        other.description = QStringLiteral("B");
    else if (change == QLatin1String("zone"))
        other.startingZone = 81;
    else if (change == QLatin1String("type"))
        other.viewerType = 1;
    else if (change == QLatin1String("more"))
        other.setFilter(-1, *areaFilter(3, 5));
    else
        other.setFilter(0, *areaFilter(3, 6));
    QCOMPARE(other == base, equal);
}

// Index 5 is past the end of a list of one, so that filter is appended as number 1; the next call,
// with index 1, then replaces it. That leaves 3:1 and 4:3, two filters after three calls.
void TstAnnunciators::setFilter()
{
    ZDAnnunciator u;
    auto mine = areaFilter(3, 1);
    u.setFilter(-1, *mine);
    u.setFilter(5, *areaFilter(3, 2));
    u.setFilter(1, *areaFilter(4, 3));
    QCOMPARE(unitText(u), QStringLiteral("-1/-1 '' z1 t0 [3:1 4:3]"));
    // The unit holds its own copy, and the caller's filter stays alive and unchanged.
    QVERIFY(u.filter(0) != mine.get());
    QCOMPARE(mine->targetText().trimmed(), QStringLiteral("1"));
    // An index outside the list gives null, so callers can probe without checking filterCount()
    // first.
    QVERIFY(!u.filter(2));
    QVERIFY(!u.filter(-1));
    u.clearFilters();
    QCOMPARE(u.filterCount(), 0);
}

void TstAnnunciators::conflictingFilters_data()
{
    QTest::addColumn<QString>("list"); // type/area of area filters; "s<cpu>" system disablement; "0" plain
    QTest::addColumn<bool>("conflict");
    QTest::newRow("none") << "" << false;
    QTest::newRow("one") << "3/5" << false;
    // Area 0 stands for all areas, so it already covers area 5 of the same type; the order of the
    // two does not matter. Different types, as in "3/5 4/5", do not conflict.
    QTest::newRow("area and all areas") << "3/5 3/0" << true;
    QTest::newRow("all areas first") << "3/0 3/5" << true;
    QTest::newRow("alarm and fault of one area") << "3/5 4/5" << false;
    // The equal filters are not adjacent, so comparing neighbours only would miss them.
    QTest::newRow("same filter apart") << "3/5 4/7 3/5" << true;
    // Two filters of type 2 conflict even though they name different CPUs.
    QTest::newRow("two system disablements") << "s1 s4" << true;
    QTest::newRow("plain filters") << "0 0" << false;
    QTest::newRow("plain and area") << "3/5 0" << false;
}

void TstAnnunciators::conflictingFilters()
{
    QFETCH(QString, list);
    QFETCH(bool, conflict);
    ZDAnnunciator u;
    // "3/5" becomes type 3 with area 5, "s4" becomes type 2 with CPU 4, and "0" a
    // default-constructed filter. An empty list adds nothing, since empty parts are skipped.
    for (const QString &item : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item.startsWith(QLatin1Char('s')))
            u.setFilter(-1, *filt(2, item.mid(1).toInt(), -1, -1, -1, -1));
        else if (item == QLatin1String("0"))
            u.setFilter(-1, KREventFilter());
        else
            u.setFilter(-1, *areaFilter(item.section(QLatin1Char('/'), 0, 0).toInt(),
                                        item.section(QLatin1Char('/'), 1, 1).toInt()));
    }
    QCOMPARE(u.hasConflictingFilters(), conflict);

    // One conflicting unit is enough for the whole system. The unit without conflict comes first,
    // so a check that stopped at unit 4 would fail here.
    ZDAnnunciatorsSystem s(1);
    s.insert(4, makeUnit(QStringLiteral("clean"), filters({areaFilter(3, 9).release()})));
    s.insert(7, u);
    QCOMPARE(s.hasConflictingFilters(), conflict);
}

// The report belongs to CPU 9, yet the plant keeps CPU 3. Unit 1 loses its three old filters and
// holds only 7:12, unit 4 is added, and units 2 and 16, which the report lacks, stay as they were.
void TstAnnunciators::mergeReplacesWholeUnits()
{
    ZDAnnunciatorsSystem plant = annunciators();
    ZDAnnunciatorsSystem report(9);
    ZDAnnunciator changed = makeUnit(QStringLiteral("New"), filters({areaFilter(7, 12).release()}));
    changed.cpuNumber = 3;
    changed.index = 1;
    report.insert(1, changed);
    report.insert(4, makeUnit(QStringLiteral("Fourth")));

    QVERIFY(plant.merge(report).isEmpty());

    QCOMPARE(plant.cpuNumber(), 3);
    QCOMPARE(plant.indexes(), (QVector<int>{1, 2, 4, 16}));
    QCOMPARE(unitText(*plant.unit(1)), QStringLiteral("3/1 'New' z1 t0 [7:12]"));
    QCOMPARE(unitText(*plant.unit(2)), unitText(*annunciators().unit(2)));
    QCOMPARE(unitText(*plant.unit(16)), unitText(*annunciators().unit(16)));
}

// A system accepts any of these indexes on insert; merge is where the range 1 to 16 is enforced.
// It is not all or nothing: 3 and 16 go in while 0, 17 and 32 are returned as refused.
void TstAnnunciators::mergeRefusesUnitsBeyondTheImage()
{
    ZDAnnunciatorsSystem plant(2);
    ZDAnnunciatorsSystem report(2);
    report.insert(0, viewer(QStringLiteral("zero")));
    report.insert(3, viewer(QStringLiteral("three")));
    report.insert(16, viewer(QStringLiteral("sixteen")));
    report.insert(17, viewer(QStringLiteral("seventeen")));
    report.insert(32, viewer(QStringLiteral("thirty-two")));

    // Must come before the call that logs. Qt Test also fails the test if the announced warning
    // never arrives, so this checks the message as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("merge: CPU 2 refused units beyond the image QVector\\(0, 17, 32\\)"));
    QCOMPARE(plant.merge(report), (QVector<int>{0, 17, 32}));
    QCOMPARE(plant.indexes(), (QVector<int>{3, 16}));
}

void TstAnnunciators::removeByIndex()
{
    // Only the indexes of the report count: its empty unit 2 removes the quite different unit 2 of
    // the plant, and index 20, which the plant does not have, changes nothing.
    ZDAnnunciatorsSystem plant = annunciators();
    ZDAnnunciatorsSystem report(3);
    report.insert(2, ZDAnnunciator());
    report.insert(20, ZDAnnunciator());
    plant.remove(report);
    QCOMPARE(plant.indexes(), (QVector<int>{1, 16}));
    QCOMPARE(plant.cpuNumber(), 3);
}

// CPU index 2: block 8. Record of index i at 291 * (i - 1); filter k at 4 * k, name at 256, used at 290.
void TstAnnunciators::annunciatorRecords()
{
    // Record 2 starts at 291, which puts its name at 291 + 256 = 547 and its used byte at 291 +
    // 290 = 581. Record 16 starts at 291 * 15 = 4365 and its used byte, at 4655, is the last byte
    // of the annunciator records. The first byte of each filter entry is the filter type, for
    // instance 0d for type 13.
    auto conf = resetImage();
    QCOMPARE(blockBytes(*conf, 8), QByteArray(kBlockLength, '\0'));
    // Block 9 belongs to the next CPU index; the snapshot shows a write that runs over into it.
    const QByteArray neighbour = blockBytes(*conf, 9);

    // The index counts from 0, so CPU 3 is written with index 2. The last argument chooses the
    // annunciator records; false chooses the viewer records.
    annunciators().writeConf(*conf, 2, true);

    const QStringList expected{
        // 1 "Hall": area alarm 5, fault of CPU 3, detector alarm C3 L5 A10 all channels
        "0:03050000", "4:01020000", "8:08021f09", "256:'Hall'", "290:01",
        // 2: the first 32 characters of 40, no terminator
        "547:'abcdefghijabcdefghijabcdefghijab'", "581:01",
        // 16: module fault C1 L2 A3.2, fault of every area; empty name: 32 NUL bytes
        "4365:0d402202", "4369:04d10700", "4655:01"};
    QCOMPARE(blockBytes(*conf, 8), bytesWith(QByteArray(kBlockLength, '\0'), expected));
    QCOMPARE(blockBytes(*conf, 9), neighbour);
}

// Viewer of index i at 4672 + 33 * (i - 1): bit 0 of byte 0 used, name at byte 1.
void TstAnnunciators::viewerRecords()
{
    // Viewer 3 starts at 4672 + 33 * 2 = 4738 and viewer 16 at 4672 + 33 * 15 = 5167, each with
    // its name one byte later.
    auto conf = resetImage();
    uint8_t *block = conf->conf()[8]->data();
    // What the block held before: other bits of viewer 3's byte 0, a name, and annunciator bytes.
    block[4738] = 0x80;
    // Viewer 3 is written with an empty description, and the expected bytes keep these X
    // characters: an empty name leaves the field as it was.
    std::memset(block + 4739, 'X', 32);
    block[4656] = 0x55;
    // Taken after the bytes above are planted, so the comparison also demands that they survive.
    // In byte 4738 only bit 0 is added, turning 80 into 81.
    const QByteArray before = blockBytes(*conf, 8);

    ZDAnnunciatorsSystem viewers(3);
    viewers.insert(1, viewer(QStringLiteral("Lobby")));
    viewers.insert(3, viewer(QString()));
    viewers.insert(16, viewer(QStringLiteral("Caff\u00E8 \u20AC"), 1, 81));
    viewers.writeConf(*conf, 2, false);

    // Viewer 16's name in Latin-1, "?" for the euro sign.
    const QStringList expected{"4672:01", "4673:'Lobby'", "4738:81", "5167:01", "5168:43616666e8203f"};
    QCOMPARE(blockBytes(*conf, 8), bytesWith(before, expected));
}

// By the record formula unit 17 would start at 291 * 16 = 4656 and run into the viewer records,
// and unit 0 would lie 291 bytes before the block. Both are skipped with a warning, and the block
// stays all zeros.
void TstAnnunciators::unitsBeyondTheImageAreNotWritten()
{
    auto conf = resetImage();
    ZDAnnunciatorsSystem s(1);
    s.insert(17, makeUnit(QStringLiteral("Beyond"), filters({areaFilter(3, 1).release()})));
    s.insert(0, makeUnit(QStringLiteral("Zero")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unit 0 of CPU index 0 is beyond the image"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unit 17 of CPU index 0 is beyond the image"));
    s.writeConf(*conf, 0, true);
    QCOMPARE(blockBytes(*conf, 6), QByteArray(kBlockLength, '\0'));
}

// CPU indexes 0 to 63 map to blocks 6 to 69, so these are the nearest values outside on either
// side.
void TstAnnunciators::noBlockForCpu_data()
{
    QTest::addColumn<int>("cpuIndex");
    QTest::newRow("negative") << -1;
    QTest::newRow("64") << 64;
}

void TstAnnunciators::noBlockForCpu()
{
    QFETCH(int, cpuIndex);
    auto conf = resetImage();
    // Index 64 would land on block 70 if it were not refused, so that block is watched along with
    // the first and last annunciator blocks.
    const QByteArray first = blockBytes(*conf, 6), last = blockBytes(*conf, 69), devices = blockBytes(*conf, 70);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no annunciator block for CPU index"));
    annunciators().writeConf(*conf, cpuIndex, true);
    QCOMPARE(blockBytes(*conf, 6), first);
    QCOMPARE(blockBytes(*conf, 69), last);
    QCOMPARE(blockBytes(*conf, 70), devices);
}

void TstAnnunciators::readBack()
{
    auto conf = resetImage();
    ZDAnnunciatorsSystem written = annunciators();
    // Seventy filters for a record with 64 places: 64 entries of 4 bytes fill the 256 bytes before
    // the name.
    ZDAnnunciator many = makeUnit(QStringLiteral("Seventy"));
    for (int a = 1; a <= 70; ++a)
        many.setFilter(-1, *areaFilter(3, a));
    written.insert(5, many);
    written.writeConf(*conf, 63, true);

    ZDAnnunciatorsSystem read(64);
    // Loading has to replace this unit whole, not add filters to it or keep its name.
    read.insert(5, makeUnit(QStringLiteral("replaced")));
    const uint8_t *block = conf->conf()[69]->data();
    // The used byte is checked here, before loading, so the indexes of unused records do not turn
    // into empty units.
    for (int i = 1; i <= 16; ++i) {
        const uint8_t *rec = block + 291 * (i - 1);
        if (rec[290] != 0)
            read.loadAnnunciator(i, reinterpret_cast<const KRData::AnnuncRec *>(rec));
    }

    QCOMPARE(read.indexes(), (QVector<int>{1, 2, 5, 16}));
    // The 64 comes from the system being read into, not from the record; the unit was written from
    // a system of CPU 3.
    QCOMPARE(unitText(*read.unit(1)), QStringLiteral("64/1 'Hall' z1 t0 [3:5 1:3 8:3: 5:10]"));
    QCOMPARE(read.unit(2)->description, QStringLiteral("abcdefghij").repeated(4).left(32));
    QCOMPARE(read.unit(5)->filterCount(), 64);
    // The entry at position 63 is area 64, so the first 64 filters were kept in order and areas 65
    // to 70 were dropped.
    QCOMPARE(read.unit(5)->filter(63)->targetText().trimmed(), QStringLiteral("64"));
    QCOMPARE(unitText(*read.unit(16)), QStringLiteral("64/16 '' z1 t0 [13:1: 2: 3. 2 4:LBL_EVT_FILTER_ALL_AREA]"));
}

void TstAnnunciators::readSkipsEmptyEntries()
{
    // Entries 0, 2 and 4 stay zero, so reading must go on past an empty entry. The two usable
    // filters close up to positions 0 and 1, giving "3:7 2:1".
    QByteArray rec(291, '\0');
    rec.replace(4, 4, QByteArray::fromHex("03070000"));  // entry 1: area alarm 7
    rec.replace(12, 4, QByteArray::fromHex("10010000")); // entry 3: type 16, no filter
    rec.replace(20, 4, QByteArray::fromHex("02000000")); // entry 5: disablement of CPU 1
    rec.replace(256, 32, QByteArray(32, 'N'));
    rec[290] = 1;
    ZDAnnunciatorsSystem s(4);
    s.loadAnnunciator(2, reinterpret_cast<const KRData::AnnuncRec *>(rec.constData()));
    QCOMPARE(unitText(*s.unit(2)), QStringLiteral("4/2 '%1' z1 t0 [3:7 2:1]").arg(QString(32, QLatin1Char('N'))));

    QByteArray vrec(33, '\0');
    // With all bits of byte 0 set the unit must still read as type 0 and zone 1, so nothing is
    // taken from the other bits.
    vrec[0] = char(0xFF);
    vrec.replace(1, 3, "Ab\xE9");
    // Annunciators and viewers share the same index space in a system, so loading viewer 2
    // replaces annunciator 2 together with its filters.
    s.loadViewer(2, reinterpret_cast<const KRData::ViewerRec *>(vrec.constData()));
    QCOMPARE(unitText(*s.unit(2)), QStringLiteral("4/2 'Ab\u00E9' z1 t0 []"));
    // A null record adds no unit and does no harm to those already there.
    s.loadViewer(3, nullptr);
    QCOMPARE(s.indexes(), QVector<int>{2});
}

// The records have no place for the viewer type and the starting zone, and the plant file holds
// nothing but the image: a mimic viewer reads back as a plain viewer from zone 1.
void TstAnnunciators::viewerTypeAndStartingZoneAreNotStored()
{
    ZDAnnunciatorsSystem mimic(1), plain(1);
    mimic.insert(2, viewer(QStringLiteral("Panel"), ZDAnnunciator::VIEWER_MIMIC, 81));
    plain.insert(2, viewer(QStringLiteral("Panel")));
    auto mimicConf = resetImage();
    auto plainConf = resetImage();
    mimic.writeConf(*mimicConf, 0, false);
    plain.writeConf(*plainConf, 0, false);
    // Type and zone are the only differences between the two systems, so equal blocks prove that
    // neither is written.
    QCOMPARE(blockBytes(*mimicConf, 6), blockBytes(*plainConf, 6));

    ZDAnnunciatorsSystem read(1);
    read.loadViewer(2, reinterpret_cast<const KRData::ViewerRec *>(mimicConf->conf()[6]->data() + 4672 + 33));
    QCOMPARE(unitText(*read.unit(2)), QStringLiteral("1/2 'Panel' z1 t0 []"));
    // Equality does count type and zone, so a mimic viewer compares as changed against its own
    // stored record.
    QVERIFY(*read.unit(2) != *mimic.unit(2));
}

void TstAnnunciators::csv_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("vtFamily");
    QTest::addColumn<QString>("golden");
#ifdef TESSIVO_EDITION_XE
    // TessivoXE's viewers have no type: every row ends after the description.
    QTest::newRow("annunciators, VT family") << "annunciators" << true << "annunciators_vt_xe.csv";
    QTest::newRow("viewers, VT family") << "viewers" << true << "viewers_vt_xe.csv";
#else
    QTest::newRow("annunciators, VT family") << "annunciators" << true << "annunciators_vt.csv";
    QTest::newRow("viewers, VT family") << "viewers" << true << "viewers_vt.csv";
#endif
    // Outside the VT family both editions are held to the same golden file.
    QTest::newRow("viewers, other family") << "viewers" << false << "viewers.csv";
}

void TstAnnunciators::csv()
{
    QFETCH(QString, kind);
    QFETCH(bool, vtFamily);
    QFETCH(QString, golden);
    ZDAnnunciatorsSystem s = annunciators();
    if (kind == QLatin1String("viewers")) {
        s = ZDAnnunciatorsSystem(3);
        // The comma in the name makes the export deal with a separator inside a field. The next
        // units bring in the mimic type, a type and zone of other values, and index 20, beyond the
        // sixteen that an image stores.
        s.insert(1, viewer(QStringLiteral("Lobby, east")));
        s.insert(2, viewer(QStringLiteral("Mimic"), ZDAnnunciator::VIEWER_MIMIC, 81));
        s.insert(5, viewer(QStringLiteral("Odd"), 2, 7));
        s.insert(20, viewer(QStringLiteral("Not stored")));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Units_ 3.csv"));

    // The export gets the name without its extension and the folder apart; the file is looked for
    // at the folder plus name plus ".csv".
    QVERIFY(s.exportCSV(QStringLiteral("Units_ 3"), dir.path(), testFrame(), vtFamily));

    const QString expected = QString::fromUtf8(testutil::readAll(QStringLiteral(TESSIVO_ELEMENTS_GOLDEN "/") + golden));
    // Guards the comparison below, which an empty golden text and an empty export would otherwise
    // pass.
    QVERIFY(!expected.isEmpty());
    // The exported text contains its own path, which changes with each temporary folder, so the
    // golden file holds @PATH@ in its place.
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), QString(expected).replace(QLatin1String("@PATH@"), path));
}

void TstAnnunciators::csvUnwritable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CSV: cannot open"));
    // The export does not create a folder that is missing; it logs the warning and returns false.
    QVERIFY(!annunciators().exportCSV(QStringLiteral("x"), dir.filePath(QStringLiteral("missing")), testFrame(), true));
}

// Runs the tests under a QCoreApplication, without a display. The moc include after it is needed
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstAnnunciators)
#include "tst_annunciators.moc"
