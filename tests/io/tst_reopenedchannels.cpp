// A module with unassigned channels, saved and opened again (in a new plant and in a plant that
// held another one): its channels, the loop's and CPU's module counts, the report's loop and
// module pages, the export folder's files (loop CSV files, topology) and the plant file saved
// again are what they were before the save.
#include <QtTest>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include "configuration.h"
#include "csvfile.h"
#include "englishtranslation.h"
#include "pdftext.h"
#include "plantbuilder.h"
#include "plantcontent.h"
#include "zdpdfreport.h"
#include "zdtopologyxml.h"

namespace {

constexpr int kGsnd = 57;          // sounder sub-type of the two-channel sounder module M151
constexpr int kTwoSounders = 151;  // M151 (2 SND), series 1
constexpr int kFourInOut = 202;    // M202 (4 IN/OUT), series 1
constexpr int kFourZefa = 0x400F;  // four-channel module of series 2

// Every channel of the modules of loop 1 of CPU 1, one line each.
QString channelsText(Plant &plant)
{
    QStringList lines;
    const ZDLoop *loop = plant.cpuSystem.cpu(0)->loop(0);
    for (const auto &m : loop->modules())
        for (const ZDGenericSubPoint &ch : m->channels)
            lines << testutil::membersText(ch);
    return lines.join(QLatin1Char('\n'));
}

// The module counts the loop's node, the CPU's page and the report read.
QString countsText(Plant &plant)
{
    return QStringLiteral("loop %1 CPU %2 outputs %3")
        .arg(plant.getActiveModuleCount(0, 0))
        .arg(plant.cpuSystem.cpu(0)->countPoints(7, ZD_FAMILY_MODULE, 3))
        .arg(plant.getActiveOutputModuleCount());
}

// A module of loop 1 typed as the loop page types it, its channels edited as on their rows, and
// the point handed to the plant as the page hands it.
void typeModule(Plant &plant, int address, const PointType &type, bool firstChannelOnly,
                const std::function<void(ZDGenericPoint &)> &edit)
{
    ZDGenericPoint copy = *plant.getPoint(0, 0, address - 1, ZD_FAMILY_MODULE);
    if (firstChannelOnly)
        copy.changePointType(type);
    else
        copy.setPointType(type);
    edit(copy);
    plant.applyPointsChange({&copy});
}

// The file opened as the open command opens it: the plant read from the image, the zones' usage
// counted and the formulas checked.
AppErrorCode openFile(Plant &plant, const QString &path)
{
    AppErrorCode rc = plant.loadFromFile(path);
    if (rc == APP_ERR_NONE)
        rc = plant.copyFrom();
    plant.recountAreaUsage();
    plant.checkCBE();
    return rc;
}

// The report's loops and modules pages, each as its words without the date of printing.
QStringList loopPages(const QString &path, int pages, QString *why)
{
    static const QRegularExpression date(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
    QStringList texts;
    for (int page = 2; page <= pages; ++page) {
        QStringList words = testutil::pageWords(path, page, why);
        if (words.isEmpty())
            return {};
        if (!testutil::hasPhrase(words, QStringLiteral("Loops Index Loop type"))
            && !testutil::hasPhrase(words, QStringLiteral("Modules Index Description")))
            continue;
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [](const QString &word) { return date.match(word).hasMatch(); }),
                    words.end());
        texts << words.join(QLatin1Char(' '));
    }
    return texts;
}

// Every file of a folder by name, the folder's path in it replaced by "<folder>".
QMap<QString, QByteArray> folderFiles(const QString &path)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(path).entryInfoList(QDir::Files, QDir::Name)) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly))
            files.insert(info.fileName(), f.readAll().replace(path.toUtf8(), "<folder>"));
    }
    return files;
}

// What a plant shows of its loop 1: channels, counts, report pages, export folder.
struct Shown {
    QString channels;
    QString counts;
    QStringList pages;
    QMap<QString, QByteArray> exported;
};

void compareShown(const Shown &actual, const Shown &expected)
{
    testutil::compareLines(actual.channels, expected.channels);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(actual.counts, expected.counts);
    QCOMPARE(actual.pages, expected.pages);
    QCOMPARE(actual.exported.keys(), expected.exported.keys());
    for (auto it = expected.exported.cbegin(); it != expected.exported.cend(); ++it)
        QCOMPARE(actual.exported.value(it.key()), it.value());
}

} // namespace

class TstReopenedChannels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unassignedChannelsStayUnassigned_data();
    void unassignedChannelsStayUnassigned();

private:
    Shown shown(Plant &plant, const QString &name);

    testutil::EnglishTranslation m_english;
    QTemporaryDir m_dir;
    QString m_toolProblem;
};

void TstReopenedChannels::initTestCase()
{
    QVERIFY(m_english.install());
    Configuration::instance()->loadDefaultConfig();
    QVERIFY(m_dir.isValid());
}

Shown TstReopenedChannels::shown(Plant &plant, const QString &name)
{
    Shown s;
    s.channels = channelsText(plant);
    s.counts = countsText(plant);
    const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
    int pages = 0;
    {
        ZDPdfReport report(pdf, QStringLiteral("Tessivo"));
        if (report.print(&plant))
            pages = report.pageCount() + 1;
    }
    if (pages > 0 && m_toolProblem.isEmpty())
        s.pages = loopPages(pdf, pages, &m_toolProblem);
    const QString folder = m_dir.filePath(name);
    CsvFrame frame;
    frame.programName = QStringLiteral("Tessivo");
    frame.version = QStringLiteral("2.7");
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    if (QDir().mkpath(folder)
        && plant.exportToFolder(folder, frame, [](const QString &to) { return XMLmodifier::exportTopology(to); }))
        s.exported = folderFiles(folder);
    return s;
}

void TstReopenedChannels::unassignedChannelsStayUnassigned_data()
{
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<bool>("firstChannelOnly"); // the page's typing of a series-1 module on a ZEFA loop
    QTest::addColumn<QList<int>>("unassigned");  // channels the user resets on their rows
    QTest::addColumn<QList<int>>("described");   // channels given a description, zone and formula
    QTest::addColumn<QString>("counts");         // of loop and CPU, and of the plant's outputs

    QTest::newRow("two channels, the second never typed")
        << kTwoSounders << kGsnd << 2 << true << QList<int>{} << QList<int>{1} << "loop 1 CPU 1 outputs 1";
    QTest::newRow("two channels, the first reset")
        << kTwoSounders << kGsnd << 2 << false << QList<int>{1} << QList<int>{2} << "loop 1 CPU 1 outputs 1";
    QTest::newRow("four channels, three never typed")
        << kFourInOut << testutil::kCon << 4 << true << QList<int>{} << QList<int>{1} << "loop 1 CPU 1 outputs 1";
    QTest::newRow("four channels, the second and fourth reset")
        << kFourInOut << testutil::kCon << 4 << false << QList<int>{2, 4} << QList<int>{1, 3}
        << "loop 2 CPU 2 outputs 2";
    QTest::newRow("four series-2 channels, the first three reset")
        << kFourZefa << testutil::kMon << 4 << false << QList<int>{1, 2, 3} << QList<int>{4}
        << "loop 1 CPU 1 outputs 0";
}

void TstReopenedChannels::unassignedChannelsStayUnassigned()
{
    QFETCH(int, hardwareType);
    QFETCH(int, subType);
    QFETCH(int, channelCount);
    QFETCH(bool, firstChannelOnly);
    QFETCH(QList<int>, unassigned);
    QFETCH(QList<int>, described);
    QFETCH(QString, counts);

    const QString path = m_dir.filePath(QStringLiteral("plant.vzd"));
    Shown saved;
    {
        // A VTJ2 panel, whose loops are ZEFA or Apollo.
        const std::unique_ptr<Plant> plant = testutil::samplePlant(false, QStringLiteral("Sounders"));
        QVERIFY(plant);
        QVERIFY(plant->setCPULoopType(0, 0, ZD_LOOP_ZEFA));
        plant->areas.area(0)->description = QStringLiteral("Hall");
        const PointType type = testutil::moduleType(ZD_PROTOCOL_ADV, hardwareType, subType, channelCount);
        // Address 2: the other plant's two-channel module sits there.
        typeModule(*plant, 2, type, firstChannelOnly, [&](ZDGenericPoint &m) {
            QCOMPARE(int(m.channels.size()), channelCount);
            for (int c : unassigned)
                m.channels[size_t(c - 1)].reset();
            for (int c : described) {
                ZDGenericSubPoint &ch = m.channels[size_t(c - 1)];
                ch.description = QStringLiteral("S%1").arg(c);
                ch.zone = c;
                ch.setCBE(QStringLiteral("OR(Z%1)").arg(c));
            }
        });
        plant->checkCBE();
        saved = shown(*plant, QStringLiteral("saved"));
        QCOMPARE(plant->saveToFile(path), APP_ERR_NONE);
    }
    QCOMPARE(saved.counts, counts);
    QVERIFY(saved.exported.contains(QStringLiteral("Loop_ 1_ 1.csv")));
    QVERIFY2(saved.pages.size() == 2 || !m_toolProblem.isEmpty(), qPrintable(saved.pages.join('\n')));

    // In a new plant.
    Plant fresh;
    QCOMPARE(openFile(fresh, path), APP_ERR_NONE);
    compareShown(shown(fresh, QStringLiteral("fresh")), saved);
    if (QTest::currentTestFailed())
        return;
    // Saved again, it gives the same file.
    const QString again = m_dir.filePath(QStringLiteral("again.vzd"));
    QCOMPARE(fresh.saveToFile(again), APP_ERR_NONE);
    QFile first(path);
    QFile second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QVERIFY(first.readAll() == second.readAll());

    // In a plant that held another one with a described two-channel module at the same address.
    const std::unique_ptr<Plant> used = testutil::fourLoopsPlant();
    QVERIFY(used);
    QCOMPARE(openFile(*used, path), APP_ERR_NONE);
    compareShown(shown(*used, QStringLiteral("over")), saved);
    if (QTest::currentTestFailed())
        return;
    if (!m_toolProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("report pages not compared: ") + m_toolProblem));
}

QTEST_MAIN(TstReopenedChannels)
#include "tst_reopenedchannels.moc"
