// The choice lists of the pages: their rows per preset and plant, before and after a language
// switch, the zone texts the zone table pushes, the partner addresses of a loop and the alarm
// level names.
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QTranslator>

#include <functional>
#include <memory>

#include "choicelistmodels.h"
#include "configuration.h"
#include "modeltext.h"
#include "plant.h"
#include "plantbuilder.h"
#include "zdloop.h"

namespace {

// The program's English translation, or an Italian test translation of the lists' ids (any other
// id reads as itself).
class Language
{
public:
    // Every test starts in English, whatever language the test before it ended in.
    Language() { use(QStringLiteral("en")); }
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }

    // One translator is reused for both languages, so they are never installed together. It is
    // taken out before loading and put back afterwards. The models under test are not told from
    // here; each test calls the slot or rebuild it wants to check.
    void use(const QString &code)
    {
        QCoreApplication::removeTranslator(&m_translator);
        const QString file = code == QLatin1String("it") ? QStringLiteral(TESSIVO_TEST_IT_QM)
                                                          : QStringLiteral(":/translations/zdq7_%1.qm").arg(code);
        // QVERIFY leaves only this function. A failed load marks the test as failed and leaves no
        // translator installed.
        QVERIFY(m_translator.load(file));
        QCoreApplication::installTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
};

// The model's signals that tell a view to read again, in order.
class Changes
{
public:
    // The lambdas capture this and have no context object, so the connections last as long as the
    // model. This object must therefore stay alive while the model can still emit.
    explicit Changes(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { m_calls << QStringLiteral("reset()"); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &a, const QModelIndex &b, const QVector<int> &roles) {
                             // Rows are as the model counts them, from 0, and the columns are left
                             // out: "dataChanged(1 3 [])" is rows 1 to 3 with no roles named.
                             m_calls << QStringLiteral("dataChanged(%1 %2 %3)")
                                            .arg(a.row()).arg(b.row()).arg(testutil::valueText(QVariant::fromValue(roles)));
                         });
    }
    // Puts a marker or another signal into the same log, so that its place among the resets can be
    // checked.
    void add(const QString &call) { m_calls << call; }
    QString text() const { return m_calls.join(QLatin1Char(' ')); }

private:
    QStringList m_calls;
};

QString lines(std::initializer_list<const char *> rows)
{
    QStringList out;
    for (const char *r : rows)
        out << QString::fromUtf8(r);
    return out.join(QLatin1Char('\n'));
}

using ModelFactory = std::function<QAbstractItemModel *()>;

} // namespace

// Stands outside the unnamed namespace because the macro specializes a Qt template at global
// scope.
Q_DECLARE_METATYPE(ModelFactory)

class TstChoiceListModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eventFilterTypes();
    void zones();
    void zonesWithoutPlant();
    void zoneDescriptions_data();
    void zoneDescriptions();
    void libCounts_data();
    void libCounts();
    void libPresets_data();
    void libPresets();
    void libsFollowTheHandedPlant();
    void partnerAddresses();
    void partnerLoopOfPlant_data();
    void partnerLoopOfPlant();
    void plantTypes_data();
    void plantTypes();
    void levelNames_data();
    void levelNames();
    void levelRows();
    void unhandledRoles_data();
    void unhandledRoles();

private:
    std::unique_ptr<Language> m_language;
    std::unique_ptr<Plant> m_plant;
};

// The language comes first, because the lists built later read their texts through the installed
// translator. The configuration is set before the plant is created.
void TstChoiceListModels::init()
{
    m_language = std::make_unique<Language>();
    QVERIFY(Configuration::instance()->setConfig(10, true));
    m_plant = std::make_unique<Plant>();
}

void TstChoiceListModels::cleanup()
{
    m_plant.reset();
    m_language.reset();
}

void TstChoiceListModels::eventFilterTypes()
{
    ZDEventFilterModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Changes changes(model);
    // The comparison is exact, down to the trailing space of "Zone Disablements ".
    QCOMPARE(testutil::modelText(model),
             lines({"filterName=Undefined filter", "filterName=System Faults", "filterName=System Disablements",
                    "filterName=Zone Alarms", "filterName=Zone Faults", "filterName=Zone Alarm & Faults",
                    "filterName=Zone Disablements ", "filterName=Zone in test", "filterName=Detector Alarms",
                    "filterName=Detector Faults", "filterName=Detector Alarm & Faults", "filterName=Detector Disablements",
                    "filterName=Module Alarms", "filterName=Module Faults", "filterName=Module Alarm & Faults",
                    "filterName=Module Disablements"}));
    // Row 16 is one past the last of the 16 filters and gives an empty value.
    QCOMPARE(model.data(model.index(16, 0), ZDEventFilterModel::filterName), QVariant());

    m_language->use(QStringLiteral("it"));
    model.onApplicationLanguageChanged();
    QCOMPARE(model.rowCount(), 16);
    QCOMPARE(testutil::rowText(model, 0), QStringLiteral("filterName=Filtro non definito"));
    QCOMPARE(testutil::rowText(model, 15), QStringLiteral("filterName=Esclusioni moduli"));
    // The test translation lacks this id, so the id itself appears, which shows that the row was
    // looked up again and not kept from English.
    QCOMPARE(testutil::rowText(model, 1), QStringLiteral("filterName=LBL_EVT_FILTER_FAIL_SYS"));
    QCOMPARE(changes.text(), QStringLiteral("reset()"));
}

void TstChoiceListModels::zones()
{
    // With a maximum of 4 the list has four rows: the unassigned row and zones 1 to 3.
    m_plant->areas.setMaxCount(4);
    m_plant->areas.area(0)->description = QStringLiteral("Hall");
    m_plant->areas.area(2)->description = QStringLiteral(" Store ");
    ZDAreaListModel model(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Changes changes(model);
    // A zone without a description shows its number alone, without a colon. Spaces in a
    // description are kept, hence the two before "Store".
    QCOMPARE(testutil::modelText(model), lines({"areaDescription=Unassigned to Zone", "areaDescription=1: Hall",
                                                "areaDescription=2", "areaDescription=3:  Store "}));

    m_language->use(QStringLiteral("it"));
    m_plant->areas.area(1)->description = QStringLiteral("Lab");
    // The language slot translates the first row but keeps the zone texts it has: "Lab" is in the
    // plant by now, yet row 2 still reads "2". Only rebuildModel() reads the zones again.
    model.onApplicationLanguageChanged();
    QCOMPARE(testutil::modelText(model), lines({"areaDescription=Non assegnato a zona", "areaDescription=1: Hall",
                                                "areaDescription=2", "areaDescription=3:  Store "}));
    model.rebuildModel();
    QCOMPARE(testutil::rowText(model, 2), QStringLiteral("areaDescription=2: Lab"));
    // One reset from the language slot and one from the rebuild.
    QCOMPARE(changes.text(), QStringLiteral("reset() reset()"));
}

void TstChoiceListModels::zonesWithoutPlant()
{
    ZDAreaListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Without a plant even the unassigned row is absent, and neither slot may create one.
    QCOMPARE(model.rowCount(), 0);
    model.onApplicationLanguageChanged();
    QCOMPARE(model.rowCount(), 0);
    model.onAreaDescriptionChanged({0}, QStringLiteral("Lab"));
    QCOMPARE(model.rowCount(), 0);

    // The plant's whole zone list: every zone the plant type allows.
    model.setPlant(m_plant.get());
    model.rebuildModel();
    QCOMPARE(model.rowCount(), m_plant->areas.count() + 1);
    // Row 0 is taken by the unassigned entry, so the row number equals the zone number and the
    // last row shows the zone count.
    QCOMPARE(testutil::rowText(model, m_plant->areas.count()),
             QStringLiteral("areaDescription=%1").arg(m_plant->areas.count()));
}

void TstChoiceListModels::zoneDescriptions_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("changes");

    // Selected positions count zones from 0 and land one row lower: 0 and 2 change rows 1 and 3.
    // The signal spans both, with the untouched row 2 between them.
    QTest::newRow("two zones") << QList<int>{0, 2} << "Lab" << "Unassigned to Zone|1: Lab|2|3: Lab"
                               << "dataChanged(1 3 [])";
    // Clearing the text leaves the number without its colon.
    QTest::newRow("empty description") << QList<int>{2, 0} << QString() << "Unassigned to Zone|1|2|3"
                                       << "dataChanged(1 3 [])";
    QTest::newRow("one zone") << QList<int>{1} << "Lab" << "Unassigned to Zone|1: Hall|2: Lab|3: Store"
                              << "dataChanged(2 2 [])";
    // Position -1 would fall on the unassigned row, and 3 is the first past the three zones. Both
    // are skipped along with 7, so the signal covers row 2 only.
    QTest::newRow("outside the list skipped") << QList<int>{-1, 3, 7, 1} << "Lab"
                                              << "Unassigned to Zone|1: Hall|2: Lab|3: Store" << "dataChanged(2 2 [])";
    // Adding one to -2 gives row -1, so this checks the lower bound apart from the unassigned row.
    QTest::newRow("-2 is no zone row") << QList<int>{-2} << "Lab" << "Unassigned to Zone|1: Hall|2|3: Store" << QString();
    QTest::newRow("empty selection") << QList<int>{} << "Lab" << "Unassigned to Zone|1: Hall|2|3: Store" << QString();
}

void TstChoiceListModels::zoneDescriptions()
{
    QFETCH(QList<int>, selection);
    QFETCH(QString, text);
    QFETCH(QString, rows);
    QFETCH(QString, changes);

    m_plant->areas.setMaxCount(4);
    m_plant->areas.area(0)->description = QStringLiteral("Hall");
    m_plant->areas.area(2)->description = QStringLiteral("Store");
    ZDAreaListModel model(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Created after the model has filled its rows, so the log holds only what the slot emits.
    Changes seen(model);
    model.onAreaDescriptionChanged(selection, text);
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown << model.data(model.index(r, 0), ZDAreaListModel::areaDescription).toString();
    QCOMPARE(shown.join(QLatin1Char('|')), rows);
    QCOMPARE(seen.text(), changes);
}

void TstChoiceListModels::libCounts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("rows");

    // Families 0 to 8 allow 4, 2, 2, 1, 1, 1, 4, 1, 4 LIBs; a model outside the table 1.
    QTest::newRow("model 0, family 0") << 0 << 0 << 4;
    QTest::newRow("model 11, family 1") << 11 << 1 << 2;
    QTest::newRow("model 15, family 2") << 15 << 2 << 2;
    QTest::newRow("model 1, family 3") << 1 << 3 << 1;
    QTest::newRow("model 2, family 4") << 2 << 4 << 1;
    QTest::newRow("model 3, family 5") << 3 << 5 << 1;
    QTest::newRow("model 4, family 6") << 4 << 6 << 4;
    QTest::newRow("model 9, family 7") << 9 << 7 << 1;
    QTest::newRow("model 10, family 8") << 10 << 8 << 4;
    QTest::newRow("no model") << 255 << 255 << 1;
}

void TstChoiceListModels::libCounts()
{
    QFETCH(int, model);
    QFETCH(int, rows);

    // 255 is set directly, while the other models go through init_model(), which has to return 0.
    if (model == 255)
        KRConf::instance()->set_model(255);
    else
        QVERIFY(KRConf::instance()->init_model(model) == 0);
    ZDLibModel libs;
    QAbstractItemModelTester tester(&libs, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList all{QStringLiteral("name=Single Lib"), QStringLiteral("name=Two Libs"),
                          QStringLiteral("name=Three Libs"), QStringLiteral("name=Four Libs")};
    // The list is always a prefix of the four names: a family allowing 2 LIBs shows "Single Lib"
    // and "Two Libs".
    QCOMPARE(testutil::modelText(libs), QStringList(all.mid(0, rows)).join(QLatin1Char('\n')));
    // The same answers are expected for every model: 0 maps to 0 both ways, 2 is not found, and
    // index 5, past the longest list, gives 0.
    QCOMPARE(libs.getIndexFromNLib(0), 0);
    QCOMPARE(libs.getIndexFromNLib(2), -1);
    QCOMPARE(libs.getnLibFromIndex(0), 0);
    QCOMPARE(libs.getnLibFromIndex(5), 0);
}

void TstChoiceListModels::libPresets_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("italian");

    QTest::newRow("preset 9") << 9 << "name=Single Lib" << "name=Una LIB";
    QTest::newRow("preset 10") << 10 << "name=Single Lib\nname=Two Libs\nname=Three Libs\nname=Four Libs"
                               << "name=Una LIB\nname=Due LIB\nname=Tre LIB\nname=Quattro LIB";
}

// The application rebuilds the list on a language change and after a new or opened plant.
void TstChoiceListModels::libPresets()
{
    QFETCH(int, preset);
    QFETCH(QString, english);
    QFETCH(QString, italian);

    // Starts from the opposite preset, so the list built in the constructor has the wrong length
    // and only the rebuild can make the comparison pass.
    QVERIFY(Configuration::instance()->setConfig(preset == 9 ? 10 : 9, true));
    ZDLibModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Changes changes(model);
    QVERIFY(Configuration::instance()->setConfig(preset, true));
    model.rebuildModel();
    QCOMPARE(testutil::modelText(model), english);
    m_language->use(QStringLiteral("it"));
    // This list needs no separate language slot: the same rebuild reads the preset and the
    // translation again.
    model.rebuildModel();
    QCOMPARE(testutil::modelText(model), italian);
    QCOMPARE(changes.text(), QStringLiteral("reset() reset()"));
}

// The list is read again on each LIB-count change of the plant handed in, and no longer once
// another plant is handed in.
void TstChoiceListModels::libsFollowTheHandedPlant()
{
    ZDLibModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Changes changes(model);
    Plant other;
    // Sent before any plant is handed in, so nothing may stand in the log ahead of "handed".
    emit m_plant->cpuLibCountChanged(CPUDevice());
    changes.add(QStringLiteral("handed"));
    model.setPlant(m_plant.get());
    emit m_plant->cpuLibCountChanged(CPUDevice());
    changes.add(QStringLiteral("other"));
    model.setPlant(&other);
    emit m_plant->cpuLibCountChanged(CPUDevice());
    emit other.cpuLibCountChanged(CPUDevice());
    // One reset follows each marker. The second belongs to the new plant, since the former plant's
    // signal after "other" must not arrive.
    QCOMPARE(changes.text(), QStringLiteral("handed reset() other reset()"));
}

void TstChoiceListModels::partnerAddresses()
{
    ZDLoop loop(1, 1, false, ZD_LOOP_ADV);
    // Only address 7 has both the protocol and the type of a partner. Address 8 differs in type
    // and address 12 in protocol, so each condition is tested alone.
    const struct {
        int address;
        int protocol;
        quint16 hwType;
    } detectors[] = {{7, ZD_PROTOCOL_ADV, 65}, {8, ZD_PROTOCOL_ADV, 30}, {12, ZD_PROTOCOL_ZEFA, 65}};
    for (const auto &d : detectors) {
        // Points count from 0 and addresses from 1, so address 7 is point 6.
        ZDGenericPoint *p = loop.point(d.address - 1, ZD_FAMILY_SENSOR);
        QVERIFY(p);
        p->protocol = d.protocol;
        p->hwType = d.hwType;
    }
    // A module of the partner type is no partner.
    loop.point(20, ZD_FAMILY_MODULE)->protocol = ZD_PROTOCOL_ADV;
    loop.point(20, ZD_FAMILY_MODULE)->hwType = 65;

    ZDPinnModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The list is empty until it is filled the first time; after that it has at least the "None"
    // row, even for a null loop.
    QCOMPARE(model.rowCount(), 0);
    model.fillFromLoop(&loop);
    QCOMPARE(testutil::modelText(model), QStringLiteral("deviceAddress=None\ndeviceAddress=7"));
    // Row 0 is "None" and has no address. Rows outside the list also give an empty value, so a
    // caller can't tell the two apart.
    QCOMPARE(model.getDeviceAddress(1), QVariant(7));
    QCOMPARE(model.getDeviceAddress(0), QVariant());
    QCOMPARE(model.getDeviceAddress(2), QVariant());
    QCOMPARE(model.getDeviceAddress(-1), QVariant());

    // A null loop clears the earlier partner instead of leaving the old list standing.
    model.fillFromLoop(nullptr);
    QCOMPARE(testutil::modelText(model), QStringLiteral("deviceAddress=None"));

    // No language slot: the point model sets the loop again on every request.
    m_language->use(QStringLiteral("it"));
    model.fillFromLoop(&loop);
    QCOMPARE(testutil::modelText(model), QStringLiteral("deviceAddress=Nessuno\ndeviceAddress=7"));
}

void TstChoiceListModels::partnerLoopOfPlant_data()
{
    QTest::addColumn<bool>("plant");
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("loop");
    QTest::addColumn<QString>("rows");

    // The list filled from a separate loop before setLoop(). Seeing it again means that the
    // request was refused and changed nothing.
    const QString before = QStringLiteral("deviceAddress=None\ndeviceAddress=1");
    // CPU 1 carries three LIBs; a partner detector sits at address 9 of its sixth loop only.
    QTest::newRow("second loop of the third LIB") << true << 0 << 5 << "deviceAddress=None\ndeviceAddress=9";
    // This loop exists but has no partner, so the list shrinks to "None", unlike a refused
    // request.
    QTest::newRow("first loop of the third LIB") << true << 0 << 4 << "deviceAddress=None";
    // 6 / 2 = 3 would be a fourth LIB, one more than the CPU carries.
    QTest::newRow("no fourth LIB") << true << 0 << 6 << before;
    QTest::newRow("CPU -1") << true << -1 << 5 << before;
    QTest::newRow("loop -1") << true << 0 << -1 << before;
    QTest::newRow("CPU beyond the plant") << true << 64 << 5 << before;
    QTest::newRow("no plant") << false << 0 << 5 << before;
}

void TstChoiceListModels::partnerLoopOfPlant()
{
    QFETCH(bool, plant);
    QFETCH(int, cpu);
    QFETCH(int, loop);
    QFETCH(QString, rows);

    CPUDevice *first = m_plant->cpuSystem.cpu(0);
    first->setLibCount(3);
    // Makes sure that the third LIB is really active, as the cases with loops 4 and 5 depend on
    // it.
    QCOMPARE(first->getActiveLibCount(), 3);
    // Both loops of the third LIB get the same type, so that the two cases differ only in the
    // partner detector.
    for (int position : {0, 1}) {
        ZDLoop *onLib = first->lib(2)->loop(position);
        QVERIFY(onLib);
        onLib->setType(ZD_LOOP_ADV, true);
    }
    // Point 8 is address 9, which differs from the address 1 used for the starting list.
    ZDGenericPoint *p = first->lib(2)->loop(1)->point(8, ZD_FAMILY_SENSOR);
    QVERIFY(p);
    p->protocol = ZD_PROTOCOL_ADV;
    p->hwType = 65;

    ZDLoop other(2, 1, false, ZD_LOOP_ADV);
    other.point(0, ZD_FAMILY_SENSOR)->protocol = ZD_PROTOCOL_ADV;
    other.point(0, ZD_FAMILY_SENSOR)->hwType = 65;
    ZDPinnModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.fillFromLoop(&other);
    // Without this call the model has no plant to find the loop in, and setLoop() must keep the
    // list.
    if (plant)
        model.setPlant(m_plant.get());
    model.setLoop(cpu, loop);
    QCOMPARE(testutil::modelText(model), rows);
}

void TstChoiceListModels::plantTypes_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("italian");

    // The preset shows only in the image name, VT-J1 or VT-J2. The English network name ends in a
    // space, which makes the double space before "icon".
    QTest::newRow("preset 9")
        << 9
        << "name=Stand-alone Panel icon=../Resources/centraleStandAlone_v_VT-J1.png tyEnabled=true\n"
           "name=Extended Panel Network  icon=../Resources/centraleSuper_v_VT-J1.png tyEnabled=true"
        << "name=Centrale singola icon=../Resources/centraleStandAlone_v_VT-J1.png tyEnabled=true\n"
           "name=Rete di centrali icon=../Resources/centraleSuper_v_VT-J1.png tyEnabled=true";
    QTest::newRow("preset 10")
        << 10
        << "name=Stand-alone Panel icon=../Resources/centraleStandAlone_v_VT-J2.png tyEnabled=true\n"
           "name=Extended Panel Network  icon=../Resources/centraleSuper_v_VT-J2.png tyEnabled=true"
        << "name=Centrale singola icon=../Resources/centraleStandAlone_v_VT-J2.png tyEnabled=true\n"
           "name=Rete di centrali icon=../Resources/centraleSuper_v_VT-J2.png tyEnabled=true";
}

void TstChoiceListModels::plantTypes()
{
    QFETCH(int, preset);
    QFETCH(QString, english);
    QFETCH(QString, italian);

    // Set before the model is created, because its image names are compared without any rebuild.
    QVERIFY(Configuration::instance()->setConfig(preset, true));
    ZDPlantTypeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Changes changes(model);
    QCOMPARE(testutil::modelText(model), english);
    m_language->use(QStringLiteral("it"));
    model.onApplicationLanguageChanged();
    QCOMPARE(testutil::modelText(model), italian);
    QCOMPARE(changes.text(), QStringLiteral("reset()"));

    // Without CPU types no board names the image.
    Configuration bare;
    // A configuration of its own, apart from the shared instance, so the CPU types of the preset
    // can't leak in.
    QVERIFY(bare.cpuTypeList().isEmpty());
    const ZDPlantTypeModel plain(&bare);
    QCOMPARE(plain.rowCount(), 2);
    // Only the start of the path is fixed here; the two rows must be there even with no board
    // known.
    QVERIFY(plain.data(plain.index(0, 0), ZDPlantTypeModel::icon).toString().startsWith(QStringLiteral("../Resources/")));
}

void TstChoiceListModels::levelNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    // Rows count from 0 and levels from 1. Type 0 gives the plain level name.
    QTest::newRow("row 0, type 0") << 0 << 0 << "Level 1";
    QTest::newRow("row 4, type 0") << 4 << 0 << "Level 5";
    QTest::newRow("row 0, type 1") << 0 << 1 << "Level 1 - 1%/ft";
    QTest::newRow("row 1, type 1") << 1 << 1 << "Level 2 - 1%-2%/ft";
    QTest::newRow("row 3, type 1") << 3 << 1 << "Level 4 - 2%-3.5%/ft";
    QTest::newRow("row 4, type 1") << 4 << 1 << "Level 5 - 3.5%/ft";
    // From row 2 on, type 2 keeps the same 3%/ft and tells the levels apart by time.
    QTest::newRow("row 2, type 2") << 2 << 2 << "Level 3 - 3%/ft, T: <45s";
    QTest::newRow("row 3, type 2") << 3 << 2 << "Level 4 - 3%/ft, T: 45s - 90s";
    QTest::newRow("row 4, type 2") << 4 << 2 << "Level 5 - 3%/ft, T: >90s";
    QTest::newRow("row 2, type 3") << 2 << 3 << "Level 3 - 3%/ft";
    QTest::newRow("row 3, type 3: same as row 2") << 3 << 3 << "Level 4 - 3%/ft";
    QTest::newRow("row 4, type 3") << 4 << 3 << "Level 5 - 4%/ft";
    // An unknown type, above or below the range, still gives the level number and drops only the
    // suffix.
    QTest::newRow("type 4: no suffix") << 1 << 4 << "Level 2";
    QTest::newRow("type -1: no suffix") << 1 << -1 << "Level 2";
    // Outside rows 0 to 4 there is no level number, and the type no longer matters.
    QTest::newRow("row 5") << 5 << 1 << "Level";
    QTest::newRow("row -1") << -1 << 2 << "Level";
}

void TstChoiceListModels::levelNames()
{
    QFETCH(int, row);
    QFETCH(int, type);
    QFETCH(QString, name);
    // The type is passed with each call, so the model's own type is never set here.
    const SensorAllarmLevelModel model;
    QCOMPARE(model.getLevelName(row, type), name);
}

void TstChoiceListModels::levelRows()
{
    SensorAllarmLevelModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Changes changes(model);
    // Goes into the same log as the resets, which fixes its order relative to them.
    connect(&model, &SensorAllarmLevelModel::levelsNameUpdated, [&] { changes.add(QStringLiteral("levelsNameUpdated()")); });
    QCOMPARE(testutil::modelText(model), lines({"levelName=Level 1", "levelName=Level 2", "levelName=Level 3",
                                                "levelName=Level 4", "levelName=Level 5"}));
    model.setModelType(2);
    model.setModelType(2);
    // Without a type argument the name follows the type set above, as the rows do.
    QCOMPARE(model.getLevelName(0), QStringLiteral("Level 1 - 1%/ft"));
    QCOMPARE(testutil::rowText(model, 4), QStringLiteral("levelName=Level 5 - 3%/ft, T: >90s"));

    m_language->use(QStringLiteral("it"));
    model.onApplicationLanguageChanged();
    QCOMPARE(testutil::rowText(model, 0), QStringLiteral("levelName=Livello 1 - 1%/ft"));
    // The two setModelType(2) calls and the language switch give two resets together, not three,
    // and the name signal comes once, at the very end.
    QCOMPARE(changes.text(), QStringLiteral("reset() reset() levelsNameUpdated()"));
}

void TstChoiceListModels::unhandledRoles_data()
{
    QTest::addColumn<ModelFactory>("make");
    QTest::addColumn<QString>("name");

    QTest::newRow("event filters") << ModelFactory([] { return new ZDEventFilterModel; }) << "ZDEventFilterModel";
    // Captures this and not the plant pointer: Qt Test calls the data function before init(), so
    // the plant exists only by the time the factory runs.
    QTest::newRow("zones") << ModelFactory([this] { return new ZDAreaListModel(m_plant.get()); }) << "ZDAreaListModel";
    QTest::newRow("LIB counts") << ModelFactory([] { return new ZDLibModel; }) << "ZDLibModel";
    // A new partner list has no rows, so it is filled from a null loop to give the test a row 0.
    QTest::newRow("partner addresses") << ModelFactory([] {
        auto *m = new ZDPinnModel;
        m->fillFromLoop(nullptr);
        return m;
    }) << "ZDPinnModel";
    QTest::newRow("plant types") << ModelFactory([] { return new ZDPlantTypeModel; }) << "ZDPlantTypeModel";
    QTest::newRow("alarm levels") << ModelFactory([] { return new SensorAllarmLevelModel; }) << "SensorAllarmLevelModel";
}

void TstChoiceListModels::unhandledRoles()
{
    QFETCH(ModelFactory, make);
    QFETCH(QString, name);

    // The factories return a bare new object, and this pointer takes ownership of it.
    const std::unique_ptr<QAbstractItemModel> model(make());
    const QModelIndex first = model->index(0, 0);
    for (int role : {0, 300}) {
        // The expected message has to be announced before the call. If the model doesn't print
        // exactly this text, the test fails.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("%1::data:Role  %2 \tNot Handled").arg(name).arg(role)));
        QCOMPARE(model->data(first, role), QVariant());
    }
    // The pages' slot forms; the one-argument form asks the display role.
    QVariant value;
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("%1::data:Role  0 \tNot Handled").arg(name)));
    // Looks the method up by name and argument types at run time, so it fails if the model doesn't
    // offer that form to the pages.
    QVERIFY(QMetaObject::invokeMethod(model.get(), "data", Q_RETURN_ARG(QVariant, value), Q_ARG(QModelIndex, first)));
    QCOMPARE(value, QVariant());
    // Qt::UserRole + 1 is 257, a role that all six models must answer for their first row.
    QVERIFY(QMetaObject::invokeMethod(model.get(), "data", Q_RETURN_ARG(QVariant, value), Q_ARG(QModelIndex, first),
                                      Q_ARG(int, Qt::UserRole + 1)));
    QVERIFY(value.isValid());
    // The rows can be chosen but not edited.
    QCOMPARE(model->flags(first), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
}

// The application object comes from this macro. It must exist before a translator can be
// installed.
QTEST_MAIN(TstChoiceListModels)
#include "tst_choicelistmodels.moc"
