// Plant types: the factory and the maxima per panel family with and without network.
#include <QtTest>

#include "KRData/KRConf.h"
#include "zdplanttype.h"

namespace {

// Both constants serve only the set_data call in maxima, which writes the single network byte into
// the image.
constexpr uint32_t kKrx = 2;
constexpr uint32_t kNetwork = 5245;

// Puts the five maxima on one line in a fixed order, CPUs, loops, groups, areas, repeaters, so a
// row compares as a single string and a failure shows all the values at once.
QString maximaText(const ZDPlantType &t)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(t.getCpuMaxCount())
        .arg(t.getLoopMaxCount())
        .arg(t.getGroupsMaxCount())
        .arg(t.getMaxAreasCount())
        .arg(t.getRepeatersMaxCount());
}

} // namespace

// maxima and unknownModel work on the one KRConf instance of the process, so a model set by one
// test is still there for the next. Each therefore initialises the image before it reads anything.
class TstZDPlantType : public QObject
{
    Q_OBJECT
private slots:
    void create_data();
    void create();
    void maxima_data();
    void maxima();
    void unknownModel();
};

void TstZDPlantType::create_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::newRow("stand-alone") << 0 << 0;
    QTest::newRow("networked") << 1 << 1;
    // A type of -1 stands for no object: codes other than 0 and 1 in these rows make the factory
    // return null.
    QTest::newRow("2") << 2 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void TstZDPlantType::create()
{
    QFETCH(int, code);
    QFETCH(int, type);
    const auto t = ZDPlantType::create(code);
    QCOMPARE(t ? t->getType() : -1, type);
    // The cast checks the class itself, which the number from getType does not prove.
    if (code == 0)
        QVERIFY(dynamic_cast<ZDPlantStandAloneType *>(t.get()));
    if (code == 1)
        QVERIFY(dynamic_cast<ZDPlantSuperType *>(t.get()));
}

// CPUs, loops, groups, areas, repeaters from the family tables: one model of each family 0 to 8.
void TstZDPlantType::maxima_data()
{
    // The model number is not the family number: model 11 belongs to family 1, while model 1
    // belongs to family 3. The network column is what the test asks for and flag is what the image
    // makes of it.
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("flag");      // the image's network flag that results
    QTest::addColumn<QString>("values");
    QTest::newRow("family 0 network") << 0 << true << true << "32 64 1600 2000 8";
    QTest::newRow("family 0") << 0 << false << false << "1 8 400 500 8";
    QTest::newRow("family 1 network") << 11 << true << true << "32 64 1600 2000 8";
    QTest::newRow("family 1") << 11 << false << false << "1 4 400 500 8";
    // A network raises the loops of this family from 4 to 64 but leaves it at one CPU, unlike
    // families 0, 1 and 8.
    QTest::newRow("family 2 network") << 15 << true << true << "1 64 1600 2000 8";
    QTest::newRow("family 2") << 15 << false << false << "1 4 400 500 8";
    // Families 3 to 7 have no network: the flag stays clear.
    QTest::newRow("family 3 network") << 1 << true << false << "1 1 400 500 8";
    QTest::newRow("family 3") << 1 << false << false << "1 1 400 500 8";
    QTest::newRow("family 4 network") << 2 << true << false << "1 1 400 150 8";
    QTest::newRow("family 4") << 2 << false << false << "1 1 400 150 8";
    QTest::newRow("family 5 network") << 3 << true << false << "1 2 400 150 8";
    QTest::newRow("family 5") << 3 << false << false << "1 2 400 150 8";
    QTest::newRow("family 6 network") << 4 << true << false << "1 8 400 150 8";
    QTest::newRow("family 6") << 4 << false << false << "1 8 400 150 8";
    QTest::newRow("family 7 network") << 5 << true << false << "1 1 400 150 8";
    QTest::newRow("family 7") << 5 << false << false << "1 1 400 150 8";
    // 128 plant lines on a network: above a signed byte.
    QTest::newRow("family 8 network") << 6 << true << true << "64 128 1600 2000 8";
    QTest::newRow("family 8") << 6 << false << false << "1 8 400 2000 8";
}

void TstZDPlantType::maxima()
{
    QFETCH(int, model);
    QFETCH(bool, network);
    QFETCH(bool, flag);
    QFETCH(QString, values);
    KRConf *image = KRConf::instance();
    // The model comes first, because it decides whether the network byte written next takes
    // effect. A result of 0 means the model was accepted.
    QCOMPARE(image->init_model(model), 0);
    const char byte = network ? 1 : 0;
    image->set_data(kKrx, &byte, 1, kNetwork);
    // For model 1 the byte written is 1 and network() still answers 0, so the flag is compared
    // with its own column and not with the request.
    QCOMPARE(image->network() != 0, flag);
    // Both kinds answer the image's maxima.
    QCOMPARE(maximaText(ZDPlantStandAloneType()), values);
    QCOMPARE(maximaText(ZDPlantSuperType()), values);
}

// Above model 17 the family is none: one of everything and no area.
void TstZDPlantType::unknownModel()
{
    KRConf *image = KRConf::instance();
    QCOMPARE(image->init_model(0), 0);
    const int before = image->model();
    image->set_model(18);
    // The text is taken and the old model put back before the comparison. A failing QCOMPARE
    // returns at once and would otherwise leave model 18 in the shared image.
    const QString values = maximaText(ZDPlantSuperType());
    image->set_model(before);
    QCOMPARE(values, QStringLiteral("1 1 1 0 8"));
}

QTEST_GUILESS_MAIN(TstZDPlantType)
#include "tst_zdplanttype.moc"
