// Presets, brands, branded images and the QML face of Configuration, each on an image of its own.
#include <QtTest>

#include "englishtranslation.h"
#include "testutil.h"

#include <QDir>
#include <QImageReader>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <map>
#include <memory>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "configuration.h"

using KRData::IF_KrxProg;

namespace {

// A configuration on an image of its own.
struct Fixture {
    // The member order matters: image is built before cfg, which is handed its address, and is
    // destroyed after it.
    KRConf image;
    Configuration cfg{&image};
};

// Gives the bytes of block 2 directly. A write through this pointer goes without the wr_lock() and
// unlock() pair that setMarker() uses, which lets a test plant a value that the setters would
// refuse.
uint8_t *record(KRConf &image)
{
    return image.conf()[2]->data();
}

// The byte is returned as int because QCOMPARE wants the same type on both sides, and the tests
// compare it with int literals and columns.
int recordBrand(KRConf &image)
{
    return record(image)[KRData::krx::OFF_BRAND];
}

// A value a preset reset would clear: password of level 2.
constexpr uint32_t kMarker = 4321;

// Call it after whatever prepares the image, since a later reset wipes the marker. A failed check
// in here returns from this helper alone; the calling test goes on and then fails on its own
// marker comparison.
void setMarker(KRConf &image)
{
    KRConfBlock *block = image.conf()[2];
    // The password is written between wr_lock() and unlock(); a result of 0 means that the lock
    // was obtained.
    QCOMPARE(block->wr_lock(), 0);
    auto *krx = dynamic_cast<IF_KrxProg *>(block->iface());
    QVERIFY(krx);
    QCOMPARE(krx->set_password(2, kMarker), 0);
    block->unlock();
}

// Reads the marker back. When the block offers no IF_KrxProg interface the result is 0, which
// differs from kMarker and so counts as a marker that is gone.
uint32_t marker(KRConf &image)
{
    auto *krx = dynamic_cast<IF_KrxProg *>(image.conf()[2]->iface());
    return krx ? krx->get_password(2) : 0;
}

// One spy per signal of Configuration.
class SignalLog
{
public:
    // Walks the class's own methods through the meta-object, so a signal added to Configuration
    // later is watched without a change here. Starting at methodOffset() leaves out the signals
    // inherited from QObject. Emissions made before the log was built are not seen, so tests
    // create it after their preparation.
    explicit SignalLog(QObject *obj)
    {
        const QMetaObject *mo = obj->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal)
                m_spies[QString::fromLatin1(m.name())] = std::make_unique<QSignalSpy>(obj, m);
        }
    }
    // Names of the signals emitted at least once.
    QStringList emitted() const
    {
        QStringList out;
        for (const auto &s : m_spies)
            if (s.second->count() > 0)
                out << s.first;
        // A sorted list makes the comparison independent of the order in which the signals were
        // emitted; compareChanges() sorts its expected names the same way.
        out.sort();
        return out;
    }
    // Uses at(), which throws for an unknown name, where the map's own operator[] would insert a
    // null pointer that is then dereferenced.
    QSignalSpy &operator[](const QString &name) { return *m_spies.at(name); }

private:
    // Held by pointer because a QSignalSpy is a QObject and cannot be copied. The key is the bare
    // signal name, such as "appNameChanged".
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

// Collects the debug messages written while it lives.
class MessageLog
{
public:
    // s_current is set before the handler is installed, so the first message already finds its
    // log. Keep one MessageLog alive at a time: a second would take over s_current, and its
    // destructor would leave the first one without messages.
    MessageLog()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(handler);
    }
    // The earlier handler comes back first and the pointer is cleared afterwards, so a message in
    // between still finds a live object.
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    // Counts whole lines equal to the text; use containsStart() when the end of the message
    // varies.
    int count(const QString &text) const { return m_lines.count(text); }
    bool containsStart(const QString &start) const
    {
        for (const QString &l : m_lines)
            if (l.startsWith(start))
                return true;
        return false;
    }

private:
    // Static because qInstallMessageHandler() takes a plain function pointer, which is why the log
    // is reached through s_current. The message type is ignored, so warnings are collected too,
    // and nothing is passed on to the earlier handler: the output is silent while a log lives.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (s_current)
            s_current->m_lines << msg;
    }
    // The log that handler() appends to, null when none is alive.
    static MessageLog *s_current;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};
MessageLog *MessageLog::s_current = nullptr;

// Builds the list with int variants, the form in which the list properties and the static tables
// are compared.
QVariantList ints(std::initializer_list<int> values)
{
    QVariantList out;
    for (int v : values)
        out << v;
    return out;
}

// Stores QString variants; plain const char pointers in the list would not compare equal to the
// strings of a property.
QVariantList strings(std::initializer_list<const char *> values)
{
    QVariantList out;
    for (const char *v : values)
        out << QString::fromLatin1(v);
    return out;
}

// Signals, with their new values, of the switch between presets 9 and 10.
QVariantMap switchTo10()
{
    // The keys are property names, to which compareChanges() adds "Changed". Properties with the
    // same value in both presets, such as orgName and allowedPlantTypes, are left out because they
    // must stay silent. The cpu types go from {6} to {7, 8}, which getCpuTypeName() calls VTJ1,
    // VTJ2 and VTQ0.
    return {{"configNumber", 10},
            {"appName", "VTJ2-02"},
            {"defaultPlantType", 1},
            {"has_network_type", true},
            {"cpuTypeList", ints({7, 8})}};
}

// The way back touches the same five properties with the values of preset 9. A property that
// starts to differ between the two presets has to be added to both maps.
QVariantMap switchTo9()
{
    return {{"configNumber", 9},
            {"appName", "VTJ1-02"},
            {"defaultPlantType", 0},
            {"has_network_type", false},
            {"cpuTypeList", ints({6})}};
}

// Every emitted signal is one of `changes`, emitted once with its value.
void compareChanges(SignalLog &log, const QVariantMap &changes)
{
    // Turns the keys into signal names, for instance "appName" into "appNameChanged". An empty map
    // therefore demands that no signal at all was emitted.
    QStringList expected;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        expected << it.key() + QStringLiteral("Changed");
    expected.sort();
    // Comparing the complete list first catches signals nobody expected; the loop below then
    // checks count and value of those that were.
    QCOMPARE(log.emitted(), expected);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        QSignalSpy &spy = log[it.key() + QStringLiteral("Changed")];
        // The count is checked before at(0), which needs at least one recorded emission.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0), it.value());
    }
}

} // namespace

// Qt Test runs initTestCase() first and then the slots in the order of declaration; a slot with a
// partner ending in _data runs once per row of that table. Tests that alter a configuration build
// their own Fixture, so they do not depend on each other. The exception is freshStart(), whose
// rows all read the one fixture prepared in initTestCase(), and must therefore leave it unchanged.
class TstConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void properties();
    void freshStart_data();
    void freshStart();
    void refusedPreset_data();
    void refusedPreset();
    void newPlantTypeChosen_data();
    void newPlantTypeChosen();
    void selectConfigForModel_data();
    void selectConfigForModel();
    void presetTables_data();
    void presetTables();
    void cpuTypeName_data();
    void cpuTypeName();
    void presetTests_data();
    void presetTests();
    void setters_data();
    void setters();
    void notifyAlwaysEmits();

    void brandedIcon_data();
    void brandedIcon();
    void artwork();
    void fileExtension_data();
    void fileExtension();
    void brandString();
    void brandChange();
    void brandReadBack_data();
    void brandReadBack();
    void checkApolloBrand_data();
    void checkApolloBrand();

    void charArrayToString_data();
    void charArrayToString();
    void sounderDeviceCodes();

    void qml();

private:
    // A member and not a local of initTestCase(), so that it lives as long as the tests do.
    testutil::EnglishTranslation english;
    // One fresh start shared by the rows of freshStart: values before, signals during.
    std::unique_ptr<Fixture> fresh;
    // Declared after fresh and so destroyed before it, while the configuration it spies on still
    // exists.
    std::unique_ptr<SignalLog> freshLog;
    // Property name to value, as read before the default preset was loaded.
    QVariantMap freshInitial;
    // Model number of the image before the default preset was loaded; freshStart() expects the
    // unset marker here.
    int freshModelBefore = 0;
};

// The order of the steps is what makes freshStart() possible: read the model and the properties,
// attach the log, then load the preset. Reading later would give the preset's values as the
// initial ones, and a log attached later would miss the signals.
void TstConfiguration::initTestCase()
{
    QVERIFY(english.install());
    ConfigurationCommon::registerQmlType();

    fresh = std::make_unique<Fixture>();
    freshModelBefore = fresh->image.model();
    const QMetaObject *mo = fresh->cfg.metaObject();
    // propertyOffset() skips objectName, which comes from QObject.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        freshInitial.insert(QString::fromLatin1(mo->property(i).name()), mo->property(i).read(&fresh->cfg));
    freshLog = std::make_unique<SignalLog>(&fresh->cfg);
    fresh->cfg.loadDefaultConfig();
}

// The QML names, in order, each announced by its own signal.
void TstConfiguration::properties()
{
    // The position counts as well as the name: entry i is compared with the i-th property of the
    // class, so inserting a property in the middle shifts everything behind it and fails.
    const QStringList names = {"configNumber", "orgName", "orgDomain", "appName", "translationFileName",
                               "windowIcon", "proto_adv", "proto_apollo", "proto_zefa", "central_brand",
                               "current_brand", "brandChoices", "cpuTypeList", "allowedPlantTypes",
                               "defaultPlantType", "has_sib", "has_network_type", "maxDevPerZone",
                               "sirenMaxType", "sirenMaxVolume", "notify"};
    const QMetaObject &mo = Configuration::staticMetaObject;
    // Without this count an extra property at the end would slip past the loop, which runs over
    // the expected names only.
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QMetaProperty p = mo.property(mo.propertyOffset() + i);
        QCOMPARE(QString::fromLatin1(p.name()), names[i]);
        QVERIFY(p.isWritable());
        QCOMPARE(QString::fromLatin1(p.notifySignal().name()), names[i] + QStringLiteral("Changed"));
    }
    // instance() must hand out one object, and that object works on the shared KRConf::instance()
    // and not on an image of its own as the fixtures do.
    QCOMPARE(Configuration::instance(), Configuration::instance());
    QCOMPARE(Configuration::instance()->image(), KRConf::instance());
}

// One row for each property except notify, which freshStart() checks by its signal count. The
// value column is a QVariant so that a single table can hold numbers, flags, strings and lists.
void TstConfiguration::freshStart_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("configNumber") << "configNumber" << QVariant(9);
    QTest::newRow("orgName") << "orgName" << QVariant("Vennick-Quorvel");
    QTest::newRow("orgDomain") << "orgDomain" << QVariant("vennick.tessivo.example.org");
    QTest::newRow("appName") << "appName" << QVariant("VTJ1-02");
    QTest::newRow("translationFileName") << "translationFileName" << QVariant("zdq7");
    QTest::newRow("windowIcon") << "windowIcon" << QVariant(":/Resources/logoVennick.ico");
    QTest::newRow("allowedPlantTypes") << "allowedPlantTypes" << QVariant(strings({"VTJ1", "VTJ2-Q0"}));
    QTest::newRow("defaultPlantType") << "defaultPlantType" << QVariant(0);
    QTest::newRow("central_brand") << "central_brand" << QVariant(2);
    QTest::newRow("current_brand") << "current_brand" << QVariant(2);
    QTest::newRow("proto_adv") << "proto_adv" << QVariant(false);
    QTest::newRow("proto_apollo") << "proto_apollo" << QVariant(true);
    QTest::newRow("proto_zefa") << "proto_zefa" << QVariant(true);
    QTest::newRow("has_network_type") << "has_network_type" << QVariant(false);
    QTest::newRow("has_sib") << "has_sib" << QVariant(false);
    QTest::newRow("maxDevPerZone") << "maxDevPerZone" << QVariant(50);
    QTest::newRow("brandChoices") << "brandChoices" << QVariant(ints({2}));
    QTest::newRow("cpuTypeList") << "cpuTypeList" << QVariant(ints({6}));
    QTest::newRow("sirenMaxType") << "sirenMaxType" << QVariant(32);
    QTest::newRow("sirenMaxVolume") << "sirenMaxVolume" << QVariant(3);
}

// The default preset on a fresh image; a field that leaves its initial value is announced once.
void TstConfiguration::freshStart()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // The two model checks do not depend on the row; they show that the image started without a
    // model and that loading the default preset gave it model 9.
    QCOMPARE(freshModelBefore, int(KRCONF_MODEL_UNSET));
    QCOMPARE(fresh->image.model(), 9);
    // The initial value decides which branch applies. A property that already had the preset's
    // value must be silent; another one must announce itself exactly once, so it may not pass
    // through an intermediate value on the way.
    const QVariant initial = freshInitial.value(property);
    QCOMPARE(fresh->cfg.property(qPrintable(property)), value);
    SignalLog &log = *freshLog;
    QSignalSpy &spy = log[property + QStringLiteral("Changed")];
    if (initial == value) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0), value);
    }
    QCOMPARE(log["notifyChanged"].count(), 1); // the device brand went from 0 to 2
}

// Includes numbers that presetTables() lists for some model, such as 7 and 28, next to numbers it
// lists for none, such as 0, 29 and -1. Rows named "fresh" start without a preset, the others from
// preset 9.
void TstConfiguration::refusedPreset_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<int>("preset");
    QTest::newRow("fresh, 5") << true << 5;
    QTest::newRow("fresh, 7") << true << 7;
    QTest::newRow("9, 5") << false << 5;
    QTest::newRow("9, 7") << false << 7;
    QTest::newRow("9, 1") << false << 1;
    QTest::newRow("9, 28") << false << 28;
    QTest::newRow("9, 0") << false << 0;
    QTest::newRow("9, 29") << false << 29;
    QTest::newRow("9, -1") << false << -1;
}

// A preset outside 9 and 10 changes nothing, not even the central brand or the image.
void TstConfiguration::refusedPreset()
{
    // This local flag hides the member of the same name; the shared fixture is not used here.
    QFETCH(bool, fresh);
    QFETCH(int, preset);
    Fixture f;
    if (!fresh) {
        // The preset comes before the marker, because with true as second argument setConfig()
        // resets the image and would clear it.
        QVERIFY(f.cfg.setConfig(9, true));
        setMarker(f.image);
    }
    // The state is read back and not written as constants, because a fresh image and one on preset
    // 9 start from different values.
    const int model = f.image.model();
    const int central = f.cfg.central_brand();
    const int number = f.cfg.configNumber();
    SignalLog log(&f.cfg);
    // Asks for a reset with true, so if the number were accepted the marker checked below would be
    // lost.
    QVERIFY(!f.cfg.setConfig(preset, true));
    QCOMPARE(log.emitted(), QStringList());
    QCOMPARE(f.image.model(), model);
    QCOMPARE(f.cfg.central_brand(), central);
    QCOMPARE(f.cfg.configNumber(), number);
    if (!fresh)
        QCOMPARE(marker(f.image), kMarker);
}

// The index points into the allowed presets {9, 10}: 0 gives 9 and 1 gives 10, while -1 keeps the
// current one. Indexes 2 and 7 lie past the end and must leave both the preset and the image
// alone. The reset column tells whether the marker is expected to vanish.
void TstConfiguration::newPlantTypeChosen_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QVariantMap>("changes");
    QTest::newRow("9, index 1") << 9 << 1 << 10 << true << switchTo10();
    QTest::newRow("10, index 0") << 10 << 0 << 9 << true << switchTo9();
    QTest::newRow("9, index 0: same preset, new plant") << 9 << 0 << 9 << true << QVariantMap();
    QTest::newRow("10, index -1: same preset, new plant") << 10 << -1 << 10 << true << QVariantMap();
    QTest::newRow("9, index 2: out of range") << 9 << 2 << 9 << false << QVariantMap();
    QTest::newRow("10, index 7: out of range") << 10 << 7 << 10 << false << QVariantMap();
}

void TstConfiguration::newPlantTypeChosen()
{
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(int, preset);
    QFETCH(bool, reset);
    QFETCH(QVariantMap, changes);
    Fixture f;
    QVERIFY(f.cfg.setConfig(start, true));
    setMarker(f.image);
    // The logs start after the first setConfig(), so the signals and messages of the starting
    // preset are not counted.
    SignalLog log(&f.cfg);
    MessageLog messages;
    f.cfg.newPlantTypeChosen(index);
    compareChanges(log, changes);
    QCOMPARE(f.cfg.configNumber(), preset);
    QCOMPARE(f.image.model(), preset);
    // Choosing the current preset again emits nothing and still empties the image, which the
    // marker shows and the signals cannot.
    QCOMPARE(marker(f.image) != kMarker, reset);
    // Only the upper end counts as out of range; -1 takes the accepted path and must produce the
    // loaded message.
    const bool outOfRange = index >= 2;
    QCOMPARE(messages.count(QStringLiteral("IMPOSSIBLE: index of chosen plant not valid")), outOfRange ? 1 : 0);
    QCOMPARE(messages.containsStart(QStringLiteral("LOADED CONFIG!!! ")), !outOfRange);
}

// Each model is looked up in the table tested by presetTables(): model 7 leads to preset 7, which
// is not among the allowed {9, 10}, and models 0 and 13 lead to no preset. In all three cases the
// result is false and preset 9 stays.
void TstConfiguration::selectConfigForModel_data()
{
    QTest::addColumn<int>("loaded"); // model of the image "read from a file"
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QVariantMap>("changes");
    QTest::newRow("10") << 10 << true << 10 << switchTo10();
    QTest::newRow("9: the active preset again") << 9 << true << 9 << QVariantMap();
    QTest::newRow("7: preset not allowed") << 7 << false << 9 << QVariantMap();
    QTest::newRow("0: no preset") << 0 << false << 9 << QVariantMap();
    QTest::newRow("13: no preset") << 13 << false << 9 << QVariantMap();
}

// The image just loaded is kept as it is: the marker survives.
void TstConfiguration::selectConfigForModel()
{
    QFETCH(int, loaded);
    QFETCH(bool, result);
    QFETCH(int, preset);
    QFETCH(QVariantMap, changes);
    Fixture f;
    f.cfg.loadDefaultConfig();
    // Stands for reading a plant file: the image takes the model while the configuration is still
    // on preset 9. The marker is set afterwards, as the content that has to survive.
    QCOMPARE(f.image.init_model(loaded), 0);
    setMarker(f.image);
    SignalLog log(&f.cfg);
    QCOMPARE(f.cfg.selectConfigForModel(loaded), result);
    compareChanges(log, changes);
    QCOMPARE(f.cfg.configNumber(), preset);
    QCOMPARE(marker(f.image), kMarker);
}

// The order inside a row counts, since the lists are compared element by element. Models 2, 3 and
// 4 have two presets each; models 0, 13 and 15 and numbers outside the table give an empty list.
void TstConfiguration::presetTables_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QVariantList>("presets");
    QTest::newRow("0") << 0 << QVariantList();
    QTest::newRow("1") << 1 << ints({6});
    QTest::newRow("2") << 2 << ints({23, 24});
    QTest::newRow("3") << 3 << ints({25, 26});
    QTest::newRow("4") << 4 << ints({27, 28});
    QTest::newRow("5") << 5 << ints({11});
    QTest::newRow("6") << 6 << ints({12});
    QTest::newRow("7") << 7 << ints({7});
    QTest::newRow("8") << 8 << ints({8});
    QTest::newRow("9") << 9 << ints({9});
    QTest::newRow("10") << 10 << ints({10});
    QTest::newRow("11") << 11 << ints({3});
    QTest::newRow("12") << 12 << ints({4});
    QTest::newRow("13") << 13 << QVariantList();
    QTest::newRow("14") << 14 << ints({5});
    QTest::newRow("15") << 15 << QVariantList();
    QTest::newRow("16") << 16 << ints({13});
    QTest::newRow("17") << 17 << ints({14});
    QTest::newRow("255") << 255 << QVariantList();
    QTest::newRow("-1") << -1 << QVariantList();
}

void TstConfiguration::presetTables()
{
    QFETCH(int, model);
    QFETCH(QVariantList, presets);
    QCOMPARE(Configuration::getConfigsForModel(model), presets);
    // The allowed presets do not depend on the model, so the same list is expected in every row.
    QCOMPARE(Configuration::getAllowedConfigs(), ints({9, 10}));
}

void TstConfiguration::cpuTypeName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // The position is the code: index 6 is "VTJ1" and index 7 is "VTJ2". Codes 0, 10 and 12 are
    // expected as "UNKNOWN", so a new cpu type has to be entered at its own index.
    const char *names[] = {"UNKNOWN", "KRQ7", "KRQ5", "KRJ1XE", "KRJ2XE", "KRJ6XE", "VTJ1",
                           "VTJ2", "VTQ0", "KRQ7N", "UNKNOWN", "NUM", "UNKNOWN"};
    for (int code = 0; code < int(std::size(names)); ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code << QString::fromLatin1(names[code]);
    // A code below the table and one far above it must give the same text and not read outside the
    // names.
    QTest::newRow("-1") << -1 << "UNKNOWN";
    QTest::newRow("255") << 255 << "UNKNOWN";
}

void TstConfiguration::cpuTypeName()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(Configuration::getCpuTypeName(code), name);
}

// The rows sit on both sides of the borders between families: 4 is krqx and 5 is not, 14 is vtZefa
// and 15 is vtAdv, 22 is vtAdv and 23 is krxe. Presets 5 and 6 belong to none of them.
void TstConfiguration::presetTests_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("vtZefa");
    QTest::addColumn<bool>("vtAdv");
    QTest::addColumn<bool>("vt");
    QTest::addColumn<bool>("krqx");
    QTest::addColumn<bool>("krxe");
#ifdef TESSIVO_EDITION_XE
    // TessivoXE's VT family is the ZEFA one alone.
    const bool vtAdvIsVT = false;
#else
    // In this build isVT() is true for the vtAdv presets too, which affects rows 15 and 22.
    const bool vtAdvIsVT = true;
#endif
    QTest::newRow("0") << 0 << false << false << false << true << false;
    QTest::newRow("4") << 4 << false << false << false << true << false;
    QTest::newRow("5") << 5 << false << false << false << false << false;
    QTest::newRow("6") << 6 << false << false << false << false << false;
    QTest::newRow("7") << 7 << true << false << true << false << false;
    QTest::newRow("9") << 9 << true << false << true << false << false;
    QTest::newRow("10") << 10 << true << false << true << false << false;
    QTest::newRow("14") << 14 << true << false << true << false << false;
    QTest::newRow("15") << 15 << false << true << vtAdvIsVT << false << false;
    QTest::newRow("22") << 22 << false << true << vtAdvIsVT << false << false;
    QTest::newRow("23") << 23 << false << false << false << false << true;
    QTest::newRow("28") << 28 << false << false << false << false << true;
}

void TstConfiguration::presetTests()
{
    QFETCH(int, preset);
    Fixture f;
    // Sets the bare number without loading a preset. setConfig() refuses everything but 9 and 10,
    // so the other families could not be reached through it.
    f.cfg.set_configNumber(preset);
    QTEST(f.cfg.isVTZefa(), "vtZefa");
    QTEST(f.cfg.isVTAdv(), "vtAdv");
    QTEST(f.cfg.isVT(), "vt");
    QTEST(f.cfg.isKRQx(), "krqx");
    QTEST(f.cfg.isKRXE(), "krxe");
}

// "Equal" and "new" are relative to the values that setters() stores first, so the two must be
// changed together. The has_sib rows rely on the false that a new Configuration starts with. Lists
// compare by order: {2, 3, 4} after {4, 3, 2} is a change.
void TstConfiguration::setters_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changed");
    QTest::newRow("orgName equal") << "orgName" << QVariant("Vennick-Quorvel") << false;
    QTest::newRow("orgName new") << "orgName" << QVariant("Other") << true;
    QTest::newRow("configNumber equal") << "configNumber" << QVariant(9) << false;
    QTest::newRow("configNumber new") << "configNumber" << QVariant(23) << true;
    QTest::newRow("has_sib equal") << "has_sib" << QVariant(false) << false;
    QTest::newRow("has_sib new") << "has_sib" << QVariant(true) << true;
    QTest::newRow("brandChoices equal") << "brandChoices" << QVariant(ints({4, 3, 2})) << false;
    QTest::newRow("brandChoices reordered") << "brandChoices" << QVariant(ints({2, 3, 4})) << true;
    QTest::newRow("brandChoices shorter") << "brandChoices" << QVariant(ints({4, 3})) << true;
    QTest::newRow("allowedPlantTypes equal") << "allowedPlantTypes" << QVariant(strings({"VTJ1", "VTJ2-Q0"})) << false;
    QTest::newRow("allowedPlantTypes new") << "allowedPlantTypes" << QVariant(strings({"VTJ1"})) << true;
}

// The setter slot and a property write behave alike: only a different value is stored and announced.
void TstConfiguration::setters()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(bool, changed);
    for (bool throughSlot : {true, false}) {
        // A new fixture for each route; with a shared one the property write would find the value
        // already stored by the slot and emit nothing.
        Fixture f;
        // The starting values are stored before the log exists, so their signals do not count.
        f.cfg.set_orgName(QStringLiteral("Vennick-Quorvel"));
        f.cfg.set_configNumber(9);
        f.cfg.set_allowedPlantTypes(strings({"VTJ1", "VTJ2-Q0"}));
        f.cfg.set_brandChoices(ints({4, 3, 2}));
        SignalLog log(&f.cfg);
        if (throughSlot) {
            // Starts as the opposite of the expected result, so a call that returns nothing cannot
            // pass by chance.
            bool result = !changed;
            // The slot name follows from the property: "orgName" becomes "set_orgName".
            const QByteArray slot = "set_" + property.toLatin1();
            // The type is known only at run time, so the argument is built from the type name and
            // the data pointer of the variant; Q_ARG would need the type when compiling.
            QVERIFY(QMetaObject::invokeMethod(&f.cfg, slot.constData(), Q_RETURN_ARG(bool, result),
                                              QGenericArgument(value.typeName(), value.constData())));
            QCOMPARE(result, changed);
        } else {
            // setProperty() returns true for an equal value too, since it reports that the write
            // was possible and not that something changed.
            QVERIFY(f.cfg.setProperty(qPrintable(property), value));
        }
        QCOMPARE(f.cfg.property(qPrintable(property)), value);
        // The whole list is compared, so a setter that also triggers the signal of another
        // property fails.
        QCOMPARE(log.emitted(), changed ? QStringList{property + QStringLiteral("Changed")} : QStringList());
        if (changed)
            QCOMPARE(log[property + QStringLiteral("Changed")].at(0).at(0), value);
    }
}

// Unlike the properties in setters(), notify emits on a write of the value it already has. It
// works as an event, so adding the usual check for equality would break it.
void TstConfiguration::notifyAlwaysEmits()
{
    Fixture f;
    QSignalSpy spy(&f.cfg, &Configuration::notifyChanged);
    QVERIFY(f.cfg.setProperty("notify", QString()));
    QVERIFY(f.cfg.setProperty("notify", QString()));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.cfg.notify(), QString());
}

// Here %1 stands for the variant, and misses is the number of candidates tried without success
// before the result. A cpuType of 255 makes the test call the function without that argument. The
// number at the start of a row name is the central brand.
void TstConfiguration::brandedIcon_data()
{
    QTest::addColumn<int>("central");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("cpuType");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("misses");

    // For central brand 2 the candidates are the board variant when a cpu type is given, then _v,
    // then _o.
    QTest::newRow("2: _v") << 2 << 9 << "Leggi_USB%1.png" << 255 << "Leggi_USB_v.png" << 0;
    QTest::newRow("2: _o after _v") << 2 << 9 << "FileNew%1.png" << 255 << "FileNew_o.png" << 1;
    QTest::newRow("2: loop") << 2 << 10 << "loop%1.png" << 255 << "loop_o.png" << 1;
    QTest::newRow("2: GenParameters _v") << 2 << 9 << "GenParameters%1.png" << 255 << "GenParameters_v.png" << 0;
    // The plain name is not a candidate for brand 2: after _v and _o have both failed the result
    // is empty, with two misses.
    QTest::newRow("2: plain only") << 2 << 9 << "unknown%1.png" << 255 << "" << 2;
    QTest::newRow("2: board VT-J1") << 2 << 9 << "centrale%1.png" << 6 << "centrale_v_VT-J1.png" << 0;
    QTest::newRow("2: board VT-J2") << 2 << 10 << "centraleSuper%1.png" << 7 << "centraleSuper_v_VT-J2.png" << 0;
    QTest::newRow("2: board VT-Q0") << 2 << 10 << "centraleIntera%1.png" << 8 << "centraleIntera_v_VT-Q0.png" << 0;
    // Three candidates: the board image and centrale_v.png do not exist, which makes two misses,
    // and then centrale_o.png is found.
    QTest::newRow("2: board KR-Q7 missing") << 2 << 9 << "centrale%1.png" << 1 << "centrale_o.png" << 2;
    QTest::newRow("2: default cpu type") << 2 << 9 << "centrale%1.png" << 255 << "centrale_o.png" << 1;
    // Type 11 is not turned into a board name, so only _v is missed, where a type with a board
    // name but no image gives two misses.
    QTest::newRow("2: cpu type 11 skips the board") << 2 << 9 << "centrale%1.png" << 11 << "centrale_o.png" << 1;
    // Two misses as for an unavailable board: a negative type still costs one failed candidate
    // before _v.
    QTest::newRow("2: negative cpu type") << 2 << 9 << "centrale%1.png" << -1 << "centrale_o.png" << 2;
    // No board variant of Centrali exists, which is the one miss; Centrali_v.png follows and is
    // found.
    QTest::newRow("2: board, then _v") << 2 << 9 << "Centrali%1.png" << 6 << "Centrali_v.png" << 1;
    // Central brand 0 takes the board name without _v. If that fails, it tries _KR for presets
    // above 22 and the plain name otherwise.
    QTest::newRow("0: board KRJ1XE") << 0 << 9 << "centrale%1.png" << 3 << "centrale_KRJ1XE.png" << 0;
    QTest::newRow("0: board KRJ6XE") << 0 << 27 << "centraleStandAlone%1.png" << 5 << "centraleStandAlone_KRJ6XE.png" << 0;
    QTest::newRow("0: board KR-Q7G missing") << 0 << 9 << "centrale%1.png" << 10 << "centrale.png" << 1;
    // Presets 23 and 22 mark the border: 23 looks for _KR first, while 22 goes directly to the
    // plain name without a miss.
    QTest::newRow("0: _KR above 22") << 0 << 23 << "GenParameters%1.png" << 255 << "GenParameters_KR.png" << 0;
    QTest::newRow("0: plain at 22") << 0 << 22 << "GenParameters%1.png" << 255 << "GenParameters.png" << 0;
    QTest::newRow("0: plain under 9") << 0 << 9 << "GenParameters%1.png" << 255 << "GenParameters.png" << 0;
    // loop_KR.png does not exist, so one miss is counted and the plain image serves as the
    // fallback.
    QTest::newRow("0: no _KR variant") << 0 << 28 << "loop%1.png" << 255 << "loop.png" << 1;
    QTest::newRow("0: nothing") << 0 << 9 << "unknown%1.png" << 255 << "" << 1;
    // Brand 1 tries _o and then the plain name. A cpu type with an image of its own under brand 0
    // makes no difference here.
    QTest::newRow("1: _o whatever the cpu") << 1 << 9 << "centrale%1.png" << 3 << "centrale_o.png" << 0;
    QTest::newRow("1: plain without _o") << 1 << 9 << "GenParameters%1.png" << 255 << "GenParameters.png" << 1;
    // Brands outside 0 to 2 have no candidates, so the result is empty without a single miss being
    // reported.
    QTest::newRow("3: no candidates") << 3 << 9 << "centrale%1.png" << 6 << "" << 0;
    QTest::newRow("-1: no candidates") << -1 << 9 << "loop%1.png" << 255 << "" << 0;
}

void TstConfiguration::brandedIcon()
{
    QFETCH(int, central);
    QFETCH(int, preset);
    QFETCH(QString, pattern);
    QFETCH(int, cpuType);
    QFETCH(QString, result);
    QFETCH(int, misses);
    Fixture f;
    // Brand and preset number are set directly, which allows pairs that loading a preset would not
    // give, such as brand 1 with preset 9.
    f.cfg.set_central_brand(central);
    f.cfg.set_configNumber(preset);
    MessageLog messages;
    const QString name = cpuType == 255 ? f.cfg.getBrandedIcon(pattern) : f.cfg.getBrandedIcon(pattern, cpuType);
    QCOMPARE(name, result);
    // One message is written per candidate that was not found, so the count reveals the search
    // order as well as its end. The text must match exactly as the program writes it.
    QCOMPARE(messages.count(QStringLiteral("IMMGINE NON TROVATA")), misses);
    if (!result.isEmpty())
        QVERIFY(!QImage(QStringLiteral(":/Resources/") + name).isNull());
}

// Exactly the images the branded lookup may find, the pictures that every brand shares, and the
// three window icons.
void TstConfiguration::artwork()
{
    QStringList expected;
    QStringList bases; // the theme's own images share the folder; only branded names are compared
    // Adds each name with each variant to the expected files and remembers the name itself in
    // bases, by which the folder is filtered later.
    auto add = [&expected, &bases](const QStringList &names, const QStringList &variants) {
        bases += names;
        for (const QString &b : names)
            for (const QString &v : variants)
                expected << b + v + QStringLiteral(".png");
    };
    add({"centrale", "centraleIntera", "centraleStandAlone", "centraleSuper"},
        {"", "_o", "_v_VT-J1", "_v_VT-J2", "_v_VT-Q0", "_KRJ1XE", "_KRJ2XE", "_KRJ6XE"});
    add({"Centrali"}, {"", "_o", "_v", "_KR"});
    add({"GenParameters", "Leggi_USB", "Scrivi_USB", "pwdManager"}, {"", "_v", "_KR"});
    add({"annunciator", "infoBGImage", "PlantAreas", "WorkigArea_Anello"}, {"", "_o", "_v"});
    add({"Blank", "FileNew", "FileNewOn", "fileNewOff", "fileSave", "fileSaveOn", "fileSaveOff", "openFile",
         "openFileOn", "openFileOff", "printerEnabled", "loop"},
        {"", "_o"});
    // the same for every brand: plain names only
    add({"refreshCBEErrOn", "refreshCBEErrOff", "PlantGroups", "Ripetitore", "loopAdvancedOpen", "loopAdvancedClose",
         "loopZefaOpen", "loopZefaClose", "loopAplOpen", "loopAplClose", "loopOpen", "loopClosed", "adv", "zefa", "apl",
         "sensore", "Moduli", "DirectPlantGroup", "InvertedPlantGroup", "highSensibilityGroup",
         "highSensibilityGroup_on", "lowSensibilityGroup", "lowSensibilityGroup_on"},
        {""});
    const QStringList icons = {"logoSandeval.ico", "logoOrlimar.ico", "logoVennick.ico"};
    expected << icons;
    expected.sort();
    // Guards the lists above against slips: 4 x 8 + 1 x 4 + 4 x 3 + 4 x 3 + 12 x 2 + 23 plain
    // names + 3 icons = 32 + 4 + 12 + 12 + 24 + 23 + 3 = 110. Adding or removing an image means
    // changing this number too.
    QCOMPARE(expected.size(), 110);

    QStringList present;
    // Takes all icons and each file that begins with a known name, so a surplus variant such as
    // loop_v.png makes the comparison fail. Files of the theme with other names are passed over.
    for (const QString &n : QDir(QStringLiteral(":/Resources")).entryList(QDir::Files))
        if (n.endsWith(QLatin1String(".ico"))
            || std::any_of(bases.cbegin(), bases.cend(), [&n](const QString &b) { return n.startsWith(b); }))
            present << n;
    present.sort();
    QCOMPARE(present, expected);

    // A listed file may still be damaged, so each one is decoded, and it must have an alpha
    // channel.
    for (const QString &name : expected) {
        QImageReader reader(QStringLiteral(":/Resources/") + name);
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(name + QStringLiteral(": ") + reader.errorString()));
        QVERIFY2(img.hasAlphaChannel(), qPrintable(name));
    }
    for (const QString &name : icons) {
        QImageReader reader(QStringLiteral(":/Resources/") + name);
        QCOMPARE(reader.format(), QByteArray("ico"));
        QCOMPARE(reader.imageCount(), 4);
        QSet<int> widths;
        for (int i = 0; i < reader.imageCount(); ++i) {
            // The reader has to be moved to a frame before reading it; the index selects one of
            // the four sizes in the file.
            QVERIFY(reader.jumpToImage(i));
            const QImage img = reader.read();
            QVERIFY(!img.isNull());
            QCOMPARE(img.width(), img.height());
            widths << img.width();
            // the mark is opaque in the middle and transparent in the corner
            QCOMPARE(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        }
        // Four frames and four different widths together mean that each size occurs exactly once.
        QCOMPARE(widths, (QSet<int>{16, 32, 48, 64}));
    }

    Fixture f;
    // Both accepted presets must name a window icon that really is in the resources.
    for (int preset : {9, 10}) {
        QVERIFY(f.cfg.setConfig(preset, true));
        QVERIFY(QFile::exists(f.cfg.windowIcon()));
    }
}

// Brands 0 to 2 have an extension of their own; other numbers, negative ones included, fall back
// to ".zd".
void TstConfiguration::fileExtension_data()
{
    QTest::addColumn<int>("central");
    QTest::addColumn<QString>("extension");
    QTest::newRow("0") << 0 << ".szd";
    QTest::newRow("1") << 1 << ".ozd";
    QTest::newRow("2") << 2 << ".vzd";
    QTest::newRow("3") << 3 << ".zd";
    QTest::newRow("-1") << -1 << ".zd";
}

void TstConfiguration::fileExtension()
{
    QFETCH(int, central);
    QFETCH(QString, extension);
    Fixture f;
    for (int preset : {9, 10}) {
        QVERIFY(f.cfg.setConfig(preset, true));
        QCOMPARE(f.cfg.getFileExtension(), QStringLiteral(".vzd"));
    }
    // The preset stays at 10 from the loop while the brand changes, which shows that the extension
    // follows the central brand.
    f.cfg.set_central_brand(central);
    QCOMPARE(f.cfg.getFileExtension(), extension);
}

void TstConfiguration::brandString()
{
    Fixture f;
    const QStringList names = {"Sandeval", "OrliMar", "Vennick", "Tamberline", "Apollo"};
    for (int b = 0; b < names.size(); ++b)
        QCOMPARE(f.cfg.getBrandString(b), names[b]);
    // The numbers next to both ends of the table must give an empty string and not read beyond it.
    QCOMPARE(f.cfg.getBrandString(-1), QString());
    QCOMPARE(f.cfg.getBrandString(5), QString());
}

// A new device brand goes into the record (CRC recomputed) and sets the siren limits.
void TstConfiguration::brandChange()
{
    Fixture f;
    f.cfg.loadDefaultConfig();
    // an image of a model that allows the brands 4, 3 and 2 (VTJ1_03), with brand 2
    QCOMPARE(f.image.init_model(5), 0);
    // Passing false keeps the image as it is. With true the image would be reset to the model of
    // preset 9, which accepts brand 2 alone, and the change to brand 4 below could not succeed.
    QVERIFY(f.cfg.setConfig(9, false));
    // Gives record and property a common starting point, brand 2, before the log is attached.
    f.cfg.set_current_brand(2);
    KRConfBlock *block = f.image.conf()[2];
    // Remembered for the way back: with brand 2 restored the bytes of the block are the same
    // again, and so must be the CRC.
    const uint16_t crcBefore = f.image.conf().crc(2);
    QCOMPARE(recordBrand(f.image), 2);

    SignalLog log(&f.cfg);
    QVERIFY(f.cfg.setProperty("current_brand", 4));
    // the slot ran before the write returned
    QCOMPARE(recordBrand(f.image), 4);
    QCOMPARE(f.cfg.sirenMaxType(), 14);
    QCOMPARE(f.cfg.sirenMaxVolume(), 6);
    QCOMPARE(log["current_brandChanged"].count(), 1);
    QCOMPARE(log["sirenMaxTypeChanged"].count(), 1);
    QCOMPARE(log["sirenMaxVolumeChanged"].count(), 1);
    QCOMPARE(log["notifyChanged"].count(), 1);
    QVERIFY(f.image.conf().crc(2) != crcBefore);
    // The CRC is computed a second time, independently, over the full length of the block; being
    // different from the earlier one would not prove it right.
    QCOMPARE(f.image.conf().crc(2), testutil::crc16Modbus(block->data(), block->get_length()));

    QVERIFY(f.cfg.set_current_brand(2));
    QCOMPARE(recordBrand(f.image), 2);
    QCOMPARE(f.cfg.sirenMaxType(), 32);
    QCOMPARE(f.cfg.sirenMaxVolume(), 3);
    QCOMPARE(f.image.conf().crc(2), crcBefore);

    // equal brand: the slot does not run
    QVERIFY(!f.cfg.set_current_brand(2));
    // Two in total: one for the change to brand 4 and one for the change back to 2.
    QCOMPARE(log["notifyChanged"].count(), 2);

    // re-applying the preset with the record's brand unchanged announces nothing
    SignalLog again(&f.cfg);
    // The second log starts empty, so it shows the signals of this call alone, while the first one
    // goes on counting.
    QVERIFY(f.cfg.setConfig(9, false));
    QCOMPARE(again.emitted(), QStringList());

    // a record brand that differs is taken over by the preset
    block->data()[KRData::krx::OFF_BRAND] = 4;
    // The byte was written behind the configuration's back; setConfig() reads the brand from the
    // record, and the siren limits and the notification follow from the change.
    QVERIFY(f.cfg.setConfig(9, false));
    QCOMPARE(f.cfg.current_brand(), 4);
    QCOMPARE(f.cfg.sirenMaxType(), 14);
    QCOMPARE(again["notifyChanged"].count(), 1);

    // VTJ1_02 allows brand 2 only: the image keeps 2 and the limits follow the image
    Fixture g;
    g.cfg.loadDefaultConfig();
    // The setter returns true although the image holds on to brand 2; the result tells that the
    // offered value differed, not that it was kept.
    QVERIFY(g.cfg.set_current_brand(4));
    QCOMPARE(recordBrand(g.image), 2);
    QCOMPARE(g.cfg.sirenMaxType(), 32);
    QCOMPARE(g.cfg.sirenMaxVolume(), 3);
}

// Model 9 accepts brand 2 alone, so whatever is offered ends as 2. Model 5 accepts 4, 3 and 2; for
// the unknown brand 9 it stores 4, the first of these.
void TstConfiguration::brandReadBack_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("kept");
    QTest::newRow("VTJ1-02 refuses Apollo") << 9 << 4 << 2;
    QTest::newRow("VTJ1-02 refuses Tamberline") << 9 << 3 << 2;
    QTest::newRow("VTJ1-02 refuses an unknown brand") << 9 << 9 << 2;
    QTest::newRow("VTJ1-03 takes Apollo") << 5 << 4 << 4;
    QTest::newRow("VTJ1-03 takes Tamberline") << 5 << 3 << 3;
    QTest::newRow("VTJ1-03 puts its first brand for an unknown one") << 5 << 9 << 4;
}

// The brand the image keeps is the configuration's brand; a refused brand is not announced.
void TstConfiguration::brandReadBack()
{
    QFETCH(int, model);
    QFETCH(int, offered);
    QFETCH(int, kept);
    Fixture f;
    f.cfg.loadDefaultConfig();
    QCOMPARE(f.image.init_model(model), 0);
    // Keeps the model under test; a reset here would turn the image into model 9 in each row.
    QVERIFY(f.cfg.setConfig(9, false));
    f.cfg.set_current_brand(2);
    QCOMPARE(f.cfg.current_brand(), 2);

    SignalLog log(&f.cfg);
    QVERIFY(f.cfg.set_current_brand(offered));
    QCOMPARE(recordBrand(f.image), kept);
    QCOMPARE(f.cfg.current_brand(), kept);
    // One number holds both limits, the type in the low byte and the volume in the high byte. For
    // brand 4 that is 0x060E: 0x0E = 14 types and 0x06 = 6 for the volume, the values
    // brandChange() expects.
    const uint16_t limits = brand_siren_limits(uint32_t(kept));
    QCOMPARE(f.cfg.sirenMaxType(), limits & 0xFF);
    QCOMPARE(f.cfg.sirenMaxVolume(), limits >> 8);
    QSignalSpy &changed = log["current_brandChanged"];
    // A refused brand must pass without any signal, those of the siren limits included, because
    // the final state equals the one before.
    if (kept == 2) {
        QCOMPARE(log.emitted(), QStringList());
    } else {
        QCOMPARE(changed.count(), 1);
        // The signal carries the brand that was stored: offering 9 to model 5 announces 4 once,
        // and 9 does not appear.
        QCOMPARE(changed.at(0).at(0).toInt(), kept);
        QCOMPARE(log["notifyChanged"].count(), 1);
    }
}

// On models 2, 9 and 10 a loop of this kind is allowed with brand 4 and refused with the others
// listed. Another kind of loop passes with brand 2, and model 0 passes even with brand 0.
void TstConfiguration::checkApolloBrand_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("brand");
    QTest::addColumn<bool>("apolloLoop");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("VTJ1, brand 2, Apollo loop") << 9 << 2 << true << false;
    QTest::newRow("VTJ1, brand 4, Apollo loop") << 9 << 4 << true << true;
    QTest::newRow("VTJ1, brand 2, other loop") << 9 << 2 << false << true;
    QTest::newRow("VTJ2, brand 3, Apollo loop") << 10 << 3 << true << false;
    QTest::newRow("KRQ7 (platform 0), brand 0, Apollo loop") << 0 << 0 << true << true;
    QTest::newRow("KRJ1XE (platform 1), brand 5, Apollo loop") << 2 << 5 << true << false;
}

void TstConfiguration::checkApolloBrand()
{
    QFETCH(int, model);
    QFETCH(int, brand);
    QFETCH(bool, apolloLoop);
    QFETCH(bool, allowed);
    Fixture f;
    QCOMPARE(f.image.init_model(model), 0);
    // Written straight into the record because the setter would put back brand 2 on model 9. As
    // current_brand is not touched, the check can only see this byte through the image.
    record(f.image)[KRData::krx::OFF_BRAND] = uint8_t(brand);
    QCOMPARE(f.cfg.checkApolloBrand(apolloLoop), allowed);
}

// The after column is the field as it must look once converted: the text is kept and all bytes
// behind the first NUL are zero.
void TstConfiguration::charArrayToString_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after");
    // The NUL is appended as a single char, because building the array from one literal would stop
    // at it. The length is 3 + 1 + 28 = 32.
    const QByteArray garbage = QByteArray("ABC") + '\0' + QByteArray("xyz garbage bytes 0123456789");
    QTest::newRow("NUL and garbage") << garbage << "ABC" << QByteArray("ABC") + QByteArray(29, '\0');
    // 26 letters and 6 digits fill the field completely, so the conversion has to stop at the
    // given size and not look for a NUL.
    const QByteArray full("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    QTest::newRow("32 bytes, no NUL") << full << QString::fromLatin1(full) << full;
    QTest::newRow("empty") << QByteArray(1, '\0') + QByteArray(31, 'x') << "" << QByteArray(32, '\0');
    // The byte E9 is one character in Latin-1; read as UTF-8 it would be invalid. The expected
    // text has the same letter as the UTF-8 pair C3 A9.
    QTest::newRow("Latin-1") << QByteArray("CPU caf\xe9") + QByteArray(24, '\0') << QString::fromUtf8("CPU caf\xc3\xa9")
                             << QByteArray("CPU caf\xe9") + QByteArray(24, '\0');
    QTest::newRow("NUL in the last byte") << QByteArray(31, 'a') + '\0' << QString(31, QLatin1Char('a'))
                                          << QByteArray(31, 'a') + '\0';
}

void TstConfiguration::charArrayToString()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);
    // Checks the row itself: a field of another length would make the size passed below wrong.
    QCOMPARE(field.size(), 32);
    // one guard byte past the field must stay untouched
    QByteArray buffer = field + 'G';
    // The field is cleaned in place, hence the separate buffer, whose contents are inspected after
    // the call.
    QCOMPARE(Configuration::charArrayToString(buffer.data(), 32), text);
    QCOMPARE(buffer.left(32), after);
    QCOMPARE(buffer.at(32), 'G');
}

void TstConfiguration::sounderDeviceCodes()
{
    Fixture f;
    QVERIFY(f.cfg.setConfig(9, true));
    // GSND (57) on the VTJx platform: its default code 0x400B is class 1, the module list of
    // class 1 holds 0x400B, 150-154 and 214, and each of them carries the type on channel 0.
    QVariantList codes = f.cfg.getSounderDeviceCodes(57);
    // Sorted by number so that the order in which the codes are returned does not matter; 0x400B
    // is 16395 and comes last.
    std::sort(codes.begin(), codes.end(), [](const QVariant &a, const QVariant &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(codes, ints({150, 151, 152, 153, 154, 214, 0x400B}));
    QCOMPARE(f.cfg.getSounderDeviceCodes(13), QVariantList()); // not a sounder
    // Cut down to eight bits, -199 and 256 + 57 would both become the valid type 57, so these rows
    // require that the whole int is checked. The other two are the nearest negative number and 64.
    for (int bad : {-1, -199, 64, 256 + 57})
        QCOMPARE(f.cfg.getSounderDeviceCodes(bad), QVariantList());

    // no sounder types on platform 0
    QCOMPARE(f.image.init_model(0), 0);
    // The configuration is still on preset 9, so the empty list comes from the model of the image.
    QCOMPARE(f.cfg.getSounderDeviceCodes(57), QVariantList());
}

// The enumerations and the context object as the pages see them.
void TstConfiguration::qml()
{
    // Declared before the engine and therefore destroyed after it, so the bindings do not outlive
    // the object they read.
    Fixture f;
    f.cfg.loadDefaultConfig();
    QQmlEngine engine;
    // Must be set before the component is created, since the bindings look up config while the
    // object is being built. Lower case config is this object; upper case Config is the type
    // registered in initTestCase() and supplies the enumeration values.
    engine.rootContext()->setContextProperty(QStringLiteral("config"), &f.cfg);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import com.config 0.1
        QtObject {
            property int vtj2: Config.VTJ2_02
            property int krq5it: Config.KRQ5_IT
            property int krj6es: Config.KRJ6XE_ES
            property int centralVennick: Config.Central_Vennick
            property int centralOrlimar: Config.Central_OrliMar
            property int apollo: Config.Apollo
            property int orlimar: Config.OrliMar
            property bool isVennick: config.central_brand === Config.Central_Vennick
            property string app: config.appName
            property int cpuCount: config.cpuTypeList.length
            property int lastCpu: config.cpuTypeList[config.cpuTypeList.length - 1]
            property string loop: config.getBrandedIcon("loop%1.png")
            property string panel: config.getBrandedIcon("centrale%1.png", 7)
            property string ext: config.getFileExtension()
            property bool vt: config.isVT()
            function chooseNetwork() { config.newPlantTypeChosen(1) }
            function useApollo() { config.current_brand = Config.Apollo }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> obj(component.create());
    QVERIFY2(obj, qPrintable(component.errorString()));
    QCOMPARE(obj->property("vtj2").toInt(), 10);
    QCOMPARE(obj->property("krq5it").toInt(), 6);
    QCOMPARE(obj->property("krj6es").toInt(), 28);
    QCOMPARE(obj->property("centralVennick").toInt(), 2);
    QCOMPARE(obj->property("centralOrlimar").toInt(), 1);
    QCOMPARE(obj->property("apollo").toInt(), 4);
    QCOMPARE(obj->property("orlimar").toInt(), 1);
    QCOMPARE(obj->property("isVennick").toBool(), true);
    QCOMPARE(obj->property("app").toString(), QStringLiteral("VTJ1-02"));
    // loop_v.png does not exist, so the search for brand 2 ends at the _o variant.
    QCOMPARE(obj->property("loop").toString(), QStringLiteral("loop_o.png"));
    QCOMPARE(obj->property("panel").toString(), QStringLiteral("centrale_v_VT-J2.png"));
    QCOMPARE(obj->property("ext").toString(), QStringLiteral(".vzd"));
    QCOMPARE(obj->property("vt").toBool(), true);
    QCOMPARE(obj->property("cpuCount").toInt(), 1);
    QCOMPARE(obj->property("lastCpu").toInt(), 6);

    // Calls the function of the QML object, which passes index 1 and so selects preset 10.
    QVERIFY(QMetaObject::invokeMethod(obj.get(), "chooseNetwork"));
    QCOMPARE(f.cfg.configNumber(), 10);
    QCOMPARE(obj->property("app").toString(), QStringLiteral("VTJ2-02")); // the binding followed
    // The list went from {6} to {7, 8}, so the length rises from 1 to 2 and the last element from
    // 6 to 8; both bindings depend on the change signal of cpuTypeList.
    QCOMPARE(obj->property("cpuCount").toInt(), 2);
    QCOMPARE(obj->property("lastCpu").toInt(), 8);

    // VTJ2-02 keeps brand 2 only; an image of VTJ2-01 takes Apollo
    QCOMPARE(f.image.init_model(8), 0);
    // Keeps the image of model 8 while applying preset 10 again; a reset would bring back the
    // model that refuses brand 4.
    QVERIFY(f.cfg.setConfig(10, false));
    // Attached after setConfig(), which can take over a brand from the record and notify by
    // itself.
    QSignalSpy notify(&f.cfg, &Configuration::notifyChanged);
    QVERIFY(QMetaObject::invokeMethod(obj.get(), "useApollo"));
    QCOMPARE(f.cfg.current_brand(), 4);
    QCOMPARE(notify.count(), 1); // the brand slot ran
}

// Supplies main() with an application object. The include after it brings in the generated
// meta-object code, needed because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TstConfiguration)
#include "tst_configuration.moc"
