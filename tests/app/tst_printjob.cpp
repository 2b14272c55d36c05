// The PDF report written on a worker: its progress, the same file as a report written in place,
// cancel and failure leaving the target as it was, and the progress box over a QML window.
#include <QtTest>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

#include "configuration.h"
#include "englishtranslation.h"
#include "pdftext.h"
#include "plantbuilder.h"
#include "qmltestcontext.h"
#include "zdlanguagetitle.h"
#include "zdpdfreport.h"
#include "zdprintjob.h"

namespace {

// The same text goes to the reports written directly and to the jobs, and the pdfinfo check
// expects it again in the Creator line.
const char kFooterTitle[] = "Tessivo Report-Org";

// A file that cannot be opened gives the same empty result as an empty one, so a caller that
// compares two files has to check one of them for content first.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file without its creation time, the one part that depends on the second it was written.
QByteArray withoutCreationDate(QByteArray pdf)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    // Latin-1 maps each byte to one character and back, so the binary streams of the PDF come
    // through the text replacement unchanged.
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// Takes the first argument of each recorded signal in the order of emission. Compared with
// oneToN(), it shows a page that was skipped, repeated or reported out of order: 1, 2, 4 is not 1,
// 2, 3.
QVector<int> pagesSeen(const QSignalSpy &spy)
{
    QVector<int> pages;
    for (const QList<QVariant> &args : spy)
        pages << args.at(0).toInt();
    return pages;
}

// The numbers 1 to n in order; n = 3 gives 1, 2, 3 and n = 0 an empty list.
QVector<int> oneToN(int n)
{
    QVector<int> v;
    for (int i = 1; i <= n; ++i)
        v << i;
    return v;
}

} // namespace

// initTestCase() builds one plant and counts the pages of a directly written report; the other
// slots print that same plant through a ZDPrintJob and measure against that count. Qt Test runs
// the slots in the order of their declaration, which matters because
// documentNamesThePlantAndTheProgram() changes the plant's description for those after it.
class TestPrintJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void progressCountsEveryPageUp();
    void sameFileAsAReportWrittenInPlace();
    void documentNamesThePlantAndTheProgram();
    void cancelLeavesTheOldFileAsItWas_data();
    void cancelLeavesTheOldFileAsItWas();
    void unwritableTargetFails();
    void progressBoxCancelsWhileTheWindowRefusesInput();

private:
    testutil::EnglishTranslation m_english;
    // Shared by most slots, so each report in it has a file name of its own; the directory is
    // removed with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<Plant> m_plant;
    // Set once in initTestCase() from a report written without a job, so the jobs are held to a
    // count they did not produce themselves.
    int m_pages = 0;
};

void TestPrintJob::initTestCase()
{
    QVERIFY(m_english.install());
    QVERIFY(m_dir.isValid());
    Configuration::instance()->loadDefaultConfig();
    m_plant = testutil::smallPlant();
    // A failed check in initTestCase() makes Qt Test skip the test slots, which is why they can
    // use m_plant without checking it.
    QVERIFY(m_plant);
    const QString path = m_dir.filePath(QStringLiteral("reference.pdf"));
    ZDPdfReport report(path, QLatin1String(kFooterTitle));
    QVERIFY(report.print(m_plant.get()));
    m_pages = report.pageCount();
    // Cancelling at page 4, or at page 3 in the box test, has to happen with pages still to come;
    // a shorter report could finish before the cancel takes effect.
    QVERIFY(m_pages > 5);
}

void TestPrintJob::progressCountsEveryPageUp()
{
    ZDPrintJob job;
    // The signals come while print() is running, so the spy has to be connected before the call.
    QSignalSpy spy(&job, &ZDPrintJob::pagesChanged);
    const QString path = m_dir.filePath(QStringLiteral("progress.pdf"));
    QCOMPARE(job.print(m_plant.get(), path, QLatin1String(kFooterTitle)), ZDPrintJob::Written);
    QCOMPARE(pagesSeen(spy), oneToN(m_pages));
    QCOMPARE(job.pages(), m_pages);
}

void TestPrintJob::sameFileAsAReportWrittenInPlace()
{
    const QString inPlace = m_dir.filePath(QStringLiteral("inplace.pdf"));
    {
        // The job gets only the plant and the footer title. The title and creator properties are
        // passed by hand here, and the comparison below holds only if the job fills in the same
        // two values. The block destroys the report before its file is read.
        ZDPdfReport report(inPlace, QLatin1String(kFooterTitle), m_plant->getDescription(),
                           QLatin1String(kFooterTitle) + QLatin1Char(' ') + ZDLanguageTitle::versionText());
        QVERIFY(report.print(m_plant.get()));
    }
    const QString onWorker = m_dir.filePath(QStringLiteral("worker.pdf"));
    ZDPrintJob job;
    QCOMPARE(job.print(m_plant.get(), onWorker, QLatin1String(kFooterTitle)), ZDPrintJob::Written);
    const QByteArray a = fileBytes(inPlace);
    // Two unreadable files would both come back empty and compare equal; the prefix rules that
    // out.
    QVERIFY(a.startsWith("%PDF"));
    QCOMPARE(withoutCreationDate(fileBytes(onWorker)), withoutCreationDate(a));
}

// The document properties: the plant's description as the title, the program with its version
// as the creator.
void TestPrintJob::documentNamesThePlantAndTheProgram()
{
    // The accented letter takes the title through the PDF's encoding of text outside ASCII. The
    // shared plant keeps this description for the slots that follow.
    m_plant->setDescription(QStringLiteral("North Wing \u00C9tage"));
    const QString path = m_dir.filePath(QStringLiteral("properties.pdf"));
    ZDPrintJob job;
    QCOMPARE(job.print(m_plant.get(), path, QLatin1String(kFooterTitle)), ZDPrintJob::Written);
    QByteArray info;
    QString why;
    QVERIFY2(testutil::runTool(QStringLiteral("pdfinfo"), {path}, &info, &why), qPrintable(why));
    QStringList lines;
    // simplified() reduces the padding pdfinfo puts after a label to one space. The lines stay in
    // the tool's order, and the comparison expects Title before Creator.
    for (const QString &line : QString::fromUtf8(info).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Title:")) || line.startsWith(QLatin1String("Creator:")))
            lines << line.simplified();
#ifdef TESSIVO_EDITION_XE
    // Written out rather than taken from ZDLanguageTitle::versionText(), so that a wrong version
    // there shows up here; both literals have to follow the program's version.
    const QString version = QStringLiteral("2.4");
#else
    const QString version = QStringLiteral("2.7");
#endif
    QCOMPARE(lines.join(QLatin1Char('|')), QStringLiteral("Title: North Wing \u00C9tage|Creator: ") + QLatin1String(kFooterTitle)
                                                  + QLatin1Char(' ') + version);
}

// cancelAt is the page whose signal triggers the cancel; oldFile tells whether the target exists
// before the job starts.
void TestPrintJob::cancelLeavesTheOldFileAsItWas_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("after the first page, over an old report") << 1 << true;
    QTest::newRow("in the middle, over an old report") << 4 << true;
    QTest::newRow("in the middle, no file before") << 4 << false;
}

// Prints three times with one job: cancelled, cancelled again, then to the end, so that nothing
// left from a cancelled run can hold back the next.
void TestPrintJob::cancelLeavesTheOldFileAsItWas()
{
    QFETCH(int, cancelAt);
    QFETCH(bool, oldFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const QByteArray old = "%PDF-1.4 an older report\n";
    if (oldFile) {
        // The file object ends with this block, which flushes and closes the old report before the
        // job gets the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    ZDPrintJob job;
    QSignalSpy spy(&job, &ZDPrintJob::pagesChanged);
    // Cancels from inside the signal, while print() has not yet returned. The job is also the
    // context object of the connection, which lets the disconnect() below find and remove the
    // lambda.
    connect(&job, &ZDPrintJob::pagesChanged, &job, [&job, cancelAt](int pages) {
        if (pages == cancelAt)
            job.cancel();
    });
    QCOMPARE(job.print(m_plant.get(), path, QLatin1String(kFooterTitle)), ZDPrintJob::Cancelled);
    QVERIFY(job.cancelRequested());
    // The report stops before the page after the one that was shown when Cancel was pressed.
    QCOMPARE(pagesSeen(spy), oneToN(cancelAt));
    // The listing includes hidden files, so a partly written temporary file left beside the target
    // would fail the comparison.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             oldFile ? QStringList{QStringLiteral("report.pdf")} : QStringList());
    if (oldFile)
        QCOMPARE(fileBytes(path), old);

    // A cancelled job prints again from the start.
    QCOMPARE(job.print(m_plant.get(), path, QLatin1String(kFooterTitle)), ZDPrintJob::Cancelled);
    // The second print was cancelled by the same lambda, still connected; with it removed, the
    // third can reach the last page.
    disconnect(&job, nullptr, &job, nullptr);
    QCOMPARE(job.print(m_plant.get(), path, QLatin1String(kFooterTitle)), ZDPrintJob::Written);
    // The request of the two earlier runs must not carry over into this one.
    QVERIFY(!job.cancelRequested());
    QCOMPARE(job.pages(), m_pages);
}

void TestPrintJob::unwritableTargetFails()
{
    // The directory "missing" is not created by any slot, so the target cannot be opened for
    // writing.
    const QString path = m_dir.filePath(QStringLiteral("missing/report.pdf"));
    ZDPrintJob job;
    QSignalSpy spy(&job, &ZDPrintJob::pagesChanged);
    QCOMPARE(job.print(m_plant.get(), path, QLatin1String(kFooterTitle)), ZDPrintJob::Failed);
    // The failure has to come without a single page being reported as printed.
    QVERIFY(spy.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// Over a window of a QML engine the box shows the pages and its Cancel button stops the report,
// while a click on the window itself goes nowhere.
void TestPrintJob::progressBoxCancelsWhileTheWindowRefusesInput()
{
    // Locals are destroyed in reverse order: the window goes before its engine, and the engine
    // before the context installed in it.
    QmlTestContext context;
    QQmlEngine engine;
    context.install(&engine);
    WarningCollector warnings;
    QQmlComponent component(&engine);
    // The mouse area fills the window, so a click that reached it anywhere would raise the
    // counter.
    component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                      "Window { width: 400; height: 300; visible: true; property int clicks: 0\n"
                      "  MouseArea { anchors.fill: parent; onClicked: parent.clicks += 1 } }",
                      QUrl(QStringLiteral("qrc:/qml/owner.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *owner = qobject_cast<QQuickWindow *>(object.get());
    QVERIFY(owner);
    QVERIFY(QTest::qWaitForWindowExposed(owner));

    const QString path = m_dir.filePath(QStringLiteral("boxed.pdf"));
    ZDPrintJob job;
    QString shownPages;
    // Runs while print() is still at work, the one time the box is there to be examined. Page 3
    // leaves pages to come, as initTestCase() made sure of more than five.
    connect(&job, &ZDPrintJob::pagesChanged, &job, [&](int pages) {
        if (pages != 3)
            return;
        QQuickView *box = nullptr;
        // The box is recognised as the QQuickView whose transient parent is the window handed to
        // print().
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (auto *view = qobject_cast<QQuickView *>(w); view && view->transientParent() == owner)
                box = view;
        QVERIFY(box && box->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(box));
        auto *count = box->rootObject()->findChild<QQuickItem *>(QStringLiteral("printedPages"));
        QVERIFY(count);
        shownPages = count->property("text").toString();
        // The middle of the 400 by 300 window, clicked while the box is still open.
        QTest::mouseClick(owner, Qt::LeftButton, {}, QPoint(200, 150));
        auto *cancel = box->rootObject()->findChild<QQuickItem *>(QStringLiteral("cancelButton"));
        QVERIFY(cancel);
        // The centre is in the button's own coordinates; mouseClick() needs it in those of the
        // box's window, which are the scene's.
        const QPointF centre = cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2));
        QTest::mouseClick(box, Qt::LeftButton, {}, centre.toPoint());
    });
    QCOMPARE(job.print(m_plant.get(), path, QLatin1String(kFooterTitle), owner), ZDPrintJob::Cancelled);
    // Stays empty if the lambda left early, so this also proves that the box was found at page 3.
    QCOMPARE(shownPages, QStringLiteral("3"));
    QCOMPARE(owner->property("clicks").toInt(), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
    // The box goes with the job.
    for (QWindow *w : QGuiApplication::topLevelWindows())
        QVERIFY(!(qobject_cast<QQuickView *>(w) && w->transientParent() == owner && w->isVisible()));
}

QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
