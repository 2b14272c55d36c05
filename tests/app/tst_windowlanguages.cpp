// The window in every language: the start screen, the menus, the tool tips and every page of a
// plant show no English text where the language has a text of its own, also after a switch of
// the language while the pages are shown, and the CSV export written in the language has no
// English file name or title. A text counts as English when it reads as an English text of the
// translations (placeholders matching anything) and as no text of the language. The framework's
// own texts (the buttons of the message boxes, the file dialogs) count as English when the same box
// shows them alike in English. Every menu opens on a click in every language, and the language
// menu takes the window back to English. The window of each language is rendered into
// <build>/gallery/languages/window_<code>.png, every page in Arabic into page_ar_<page>.png, the
// save dialog into save_<code>.png; the start and loop pages of Arabic, Hebrew and English, as
// laid out for their direction, into start_<code>_<theme>.png and loop_<code>_<theme>.png, the
// loop page with a row selected into loopselected_<code>_<theme>.png and the CPU page into
// cpu_<code>_<theme>.png.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

#include "configuration.h"
#include "csvfile.h"
#include "plantcontent.h"
#include "csvreader.h"
#include "menubar.h"
#include "plant.h"
#include "programloop.h"
#include "quickitems.h"
#include "tsmessages.h"
#include "zdfiledialogs.h"
#include "zdlanguagetitle.h"
#include "zdmessageboxprompt.h"
#include "zdplantmodel.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"
#include "zdrecentfilesmodel.h"
#include "zdthememdl.h"

using AppCall = std::function<void(ZDQkApp &)>;
using testutil::findItem;
using testutil::findShown;
using testutil::textInputOf;
using testutil::grabImage;

namespace {

// Preset 10: networked, so that the CPU pages show all their boxes.
constexpr int kPreset = 10;

// Texts that are English in the window on purpose, per language: none so far.
const QMap<QString, QSet<QString>> kAllowed = {};

// The framework's texts that a language writes as English does, per language.
const QMap<QString, QSet<QString>> kSameAsEnglish = {
    {"ar", {"OK"}}, {"es", {"OK", "No"}}, {"fr", {"OK", "Type"}}, {"hu", {"OK"}}, {"it", {"OK", "No"}},
    {"iw", {"OK"}}, {"nl", {"OK", "Type"}}, {"no", {"OK", "Type"}}, {"pt", {"OK"}},
};

// Qt ships no Romanian catalogue: its own texts stay English in Romanian.
const QSet<QString> kNoFrameworkCatalogue = {"ro"};

ZDQkApp *app()
{
    return ZDQkApp::instance();
}

// The texts of a translation file, by id.
QMap<QString, QString> translationTexts(const QString &code)
{
    QMap<QString, QString> out;
    for (const auto &message : testutil::tsMessages(QStringLiteral(TESSIVO_SOURCE_DIR), code))
        out.insert(message.first, message.second);
    return out;
}

// The texts of one language as the window may show them: each whole, trimmed, and those with
// placeholders as patterns in which a placeholder stands for any text.
class TextSet
{
public:
    explicit TextSet(const QMap<QString, QString> &texts)
    {
        static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
        for (const QString &text : texts) {
            const QString t = text.trimmed();
            if (t.isEmpty())
                continue;
            if (!t.contains(placeholder)) {
                m_whole.insert(t);
                continue;
            }
            QString pattern;
            int from = 0;
            auto it = placeholder.globalMatch(t);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                pattern += QRegularExpression::escape(t.mid(from, m.capturedStart() - from)) + QStringLiteral(".*");
                from = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(t.mid(from));
            // A text that is mostly placeholders would read as any text.
            static const QRegularExpression letters(QStringLiteral("\\p{L}"));
            if (QString(t).remove(placeholder).count(letters) < 3)
                continue;
            m_patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                             QRegularExpression::DotMatchesEverythingOption);
        }
    }

    bool contains(const QString &text) const
    {
        if (m_whole.contains(text))
            return true;
        for (const QRegularExpression &p : m_patterns)
            if (p.match(text).hasMatch())
                return true;
        return false;
    }

private:
    QSet<QString> m_whole;
    QList<QRegularExpression> m_patterns;
};

// The texts the items under `item` show: "text" of every shown item that is not transparent, and
// the tool tip of every shown item that has one.
void shownTexts(QQuickItem *item, qreal opacity, QStringList &out)
{
    if (!item->isVisible())
        return;
    opacity *= item->opacity();
    if (opacity <= 0)
        return;
    for (const char *property : {"text", "toolTipText", "title"}) {
        const QVariant v = item->property(property);
        if (v.userType() == QMetaType::QString)
            out << v.toString();
    }
    for (QQuickItem *child : item->childItems())
        shownTexts(child, opacity, out);
}

// The texts a modal box or dialog shows: labels, buttons, tool tips and the headers of its
// views, without mnemonics; hidden widgets left out.
QStringList widgetTexts(QWidget *top)
{
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    QStringList out;
    for (QWidget *w : qAsConst(widgets)) {
        if (w != top && !w->isVisibleTo(top))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            out << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            out << button->text();
        out << w->toolTip();
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                out << view->model()->headerData(c, Qt::Horizontal).toString();
        }
    }
    QStringList texts;
    for (QString t : qAsConst(out)) {
        t = t.remove(QLatin1Char('&')).trimmed();
        if (!t.isEmpty())
            texts << t;
    }
    texts.removeDuplicates();
    return texts;
}

// The texts of the modal box that `open` shows, which is then closed; `shot` gets its picture.
QStringList modalTexts(const std::function<void()> &open, QImage *shot = nullptr)
{
    QStringList texts;
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box || seen)
            return;
        seen = true;
        texts = widgetTexts(box);
        if (shot)
            *shot = box->grab().toImage();
        box->reject();
    });
    poll.start();
    open();
    return seen ? texts : QStringList{QStringLiteral("no box shown")};
}

// The boxes and dialogs of the framework that the program shows: questions with every standard
// button, and the file dialogs.
QStringList frameworkTexts(const QString &folder, QImage *saveShot = nullptr)
{
    QStringList texts;
    ZDMessageBoxPrompt prompt;
    for (int buttons : {PromptRequest::Save | PromptRequest::Discard | PromptRequest::Cancel,
                        PromptRequest::Yes | PromptRequest::No | PromptRequest::Ok}) {
        PromptRequest request;
        request.icon = PromptRequest::Question;
        request.textId = QStringLiteral("Exit");
        request.buttons = buttons;
        texts << modalTexts([&] { prompt.ask(request); });
    }
    ZDWidgetFileDialogs dialogs;
    texts << modalTexts([&] { dialogs.openFileName(QStringLiteral("-"), folder, QStringLiteral("*.vzd")); });
    texts << modalTexts([&] { dialogs.saveFileName(QStringLiteral("-"), folder + QStringLiteral("/a.vzd"),
                                                   QStringLiteral("*.vzd")); },
                        saveShot);
    texts << modalTexts([&] { dialogs.folderName(QStringLiteral("-"), folder); });
    texts.removeDuplicates();
    return texts;
}

// The titles and entries of the menu bar, its submenus included.
QStringList menuTexts(QQuickWindow *window)
{
    QQmlExpression expression(qmlContext(window), window,
                              QStringLiteral("(function() {"
                                             "  var out = [];"
                                             "  function walk(menu) {"
                                             "    out.push(menu.title);"
                                             "    for (var i = 0; i < menu.items.length; ++i) {"
                                             "      var item = menu.items[i];"
                                             "      if (item.type === MenuItemType.Menu) walk(item);"
                                             "      else if (item.type === MenuItemType.Item && item.visible) out.push(item.text);"
                                             "    }"
                                             "  }"
                                             "  for (var m = 0; m < menuBar.menus.length; ++m) walk(menuBar.menus[m]);"
                                             "  return out;"
                                             "})()"));
    const QStringList texts = expression.evaluate().toStringList();
    if (expression.hasError())
        qWarning() << expression.error().toString();
    return texts;
}

} // namespace

class TstWindowLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startAndMenus_data() { languages(); }
    void startAndMenus();
    void pagesAndExport_data() { languages(); }
    void pagesAndExport();
    void frameworkBoxes_data() { languages(); }
    void frameworkBoxes();
    void startAndLoopPageLayout_data();
    void startAndLoopPageLayout();
    void dataPagesLayout_data();
    void dataPagesLayout();
    void cpuPageLayout_data();
    void cpuPageLayout();

private:
    static void languages();
    // The texts of the language and of English, then the language installed.
    void useLanguage(const QString &code);
    // The texts of the window shown in the language that read as English, each after where it was.
    QStringList englishIn(const QString &where, const QStringList &texts) const;
    QStringList englishInWindow(const QString &where) const;
    QStringList englishInExport(const QString &folder) const;
    void openPlant();

    std::unique_ptr<TextSet> m_english;
    std::unique_ptr<TextSet> m_language;
    QSet<QString> m_allowed;
};

void TstWindowLanguages::initTestCase()
{
    QVERIFY(app()->rootWindow());
    QVERIFY(!translationTexts(QStringLiteral("en")).isEmpty());
    QVERIFY(QDir().mkpath(QStringLiteral(TESSIVO_GALLERY_DIR "/languages")));
}

void TstWindowLanguages::cleanupTestCase()
{
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
}

QStringList TstWindowLanguages::englishIn(const QString &where, const QStringList &texts) const
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList out;
    for (const QString &text : texts) {
        const QString t = text.trimmed();
        if (t.contains(letter) && m_english->contains(t) && !m_language->contains(t) && !m_allowed.contains(t))
            out << where + QStringLiteral(": ") + t;
    }
    out.removeDuplicates();
    return out;
}

QStringList TstWindowLanguages::englishInWindow(const QString &where) const
{
    QStringList texts;
    shownTexts(app()->rootWindow()->contentItem(), 1.0, texts);
    return englishIn(where, texts);
}

// The file names and every field of every file of an export in the folder.
QStringList TstWindowLanguages::englishInExport(const QString &folder) const
{
    QStringList out;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        out << englishIn(QStringLiteral("file name"), {QFileInfo(file).completeBaseName()});
        QStringList fields;
        for (const QStringList &row : CsvReader::readFile(QDir(folder).filePath(file)))
            fields << row;
        out << englishIn(file, fields);
    }
    return out;
}

// A networked plant of three CPUs, shown.
void TstWindowLanguages::openPlant()
{
    QVERIFY(Configuration::instance()->setConfig(kPreset, true));
    app()->ensurePlant();
    Plant *plant = app()->plant();
    plant->newPlant();
    plant->setPlantType(1, false);
    for (int i = 0; i < 3; ++i) {
        plant->cpuSystem.cpu(i)->setEnabled(true);
        plant->cpuSystem.cpu(i)->setLibCount(1);
    }
    plant->setDescription(QStringLiteral("Warehouse North"));
    // A detector and a module on loop 1 of CPU 1: the loop page shows their types, and the
    // detector's description and zone.
    testutil::putPoint(*plant, 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                       [](ZDGenericPoint &p) {
                           p.description = QStringLiteral("Door 14B");
                           p.zone = 1;
                       });
    testutil::putPoint(*plant, 0, 0, ZD_FAMILY_MODULE, 2, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kMon));
    app()->refreshModels();
    app()->rootWindow()->setProperty("workingAreaStat", QStringLiteral("PLANT_ACTIVE"));
    QTRY_VERIFY(findItem(app()->rootWindow()->contentItem(), QStringLiteral("plantTree")));
}

// English itself passes by construction; its rows render the window for comparison.
void TstWindowLanguages::languages()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"ar", "es", "fr", "hu", "it", "iw", "nl", "no", "pt", "ro", "en"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TstWindowLanguages::useLanguage(const QString &code)
{
    m_english = std::make_unique<TextSet>(translationTexts(QStringLiteral("en")));
    m_language = std::make_unique<TextSet>(translationTexts(code));
    m_allowed = kAllowed.value(code);
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
}

// The start screen without a plant, and the menus: each opens on a click, and the language menu
// takes the window back to English.
void TstWindowLanguages::startAndMenus()
{
    QFETCH(QString, code);
    QQuickWindow *window = app()->rootWindow();
    QCOMPARE(window->property("workingAreaStat").toString(), QStringLiteral("JUST_OPEN"));
    useLanguage(code);
    QTRY_VERIFY(findItem(window->contentItem(), QStringLiteral("startPage")));
    QTest::qWait(20);
    QStringList found = englishInWindow(QStringLiteral("start"));
    found << englishIn(QStringLiteral("menu"), menuTexts(window));
    QCOMPARE(found.join(QLatin1Char('\n')), QString());

    const QString opened = testutil::openEveryMenu(window);
    QVERIFY2(opened.count(QStringLiteral(": shown")) == 5 && !opened.contains(QStringLiteral("not shown"))
                 && !opened.contains(QStringLiteral("no entry")),
             qPrintable(opened));
    if (code == QLatin1String("en"))
        return;
    QVERIFY(testutil::chooseMenuEntry(window, {qtTrId("Options").remove(QLatin1Char('&')), qtTrId("Language"), QStringLiteral("English")}));
    QTRY_COMPARE(qtTrId("Options").remove(QLatin1Char('&')), QStringLiteral("Options"));
}

// Every page of a plant, and the CSV export, after a switch from English with the loop page shown
// (the pages live on through the switch).
void TstWindowLanguages::pagesAndExport()
{
    QFETCH(QString, code);
    QQuickWindow *window = app()->rootWindow();
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    if (!app()->plant())
        openPlant();
    // Loop 1 of CPU 1 chosen in the plant tree, as a click on its node does.
    auto *tree = qobject_cast<ZDPlantModel *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("elementTreeViewModel")).value<QObject *>());
    QVERIFY(tree);
    tree->selectLoopItem(1, 1);
    app()->onLoopPageSelected(0, 0);
    const auto loopShown = [window] {
        QQuickItem *page = findItem(window->contentItem(), QStringLiteral("page_PLANT_ACTIVE_CPU_DATA_PAGE"));
        for (QQuickItem *cell : testutil::findItems(page, QStringLiteral("typeCell0")))
            if (cell->isVisible())
                return true;
        return false;
    };
    QTRY_VERIFY(loopShown());
    useLanguage(code);
    QTest::qWait(20);
    QStringList found = englishInWindow(QStringLiteral("loop 1 while switching"));

    const std::pair<const char *, AppCall> pages[] = {
        {"plant information", [](ZDQkApp &a) { a.onPlantInfoPageSelected(); }},
        {"general parameters", [](ZDQkApp &a) { a.onGeneralParametersPageSelected(); }},
        {"passwords", [](ZDQkApp &a) { a.onPwdMngPageSelected(); }},
        {"zones", [](ZDQkApp &a) { a.onGeneralAreasPageSelected(); }},
        {"groups", [](ZDQkApp &a) { a.onGeneralGroupsPageSelected(); }},
        {"repeaters", [](ZDQkApp &a) { a.onRepeatersPageSelected(); }},
        {"CPUs", [](ZDQkApp &a) { a.onGeneralCPUsPageSelected(); }},
        {"CPU 1", [](ZDQkApp &a) { a.onCpuPageSelected(0); }},
        {"loop 1", [](ZDQkApp &a) { a.onLoopPageSelected(0, 0); }},
        {"annunciators", [](ZDQkApp &a) { a.onAnnunciatorPageSelected(0); }},
    };
    for (const auto &page : pages) {
        page.second(*app());
        const QString state = window->property("workingAreaStat").toString();
        QQuickItem *loader = findItem(window->contentItem(), QStringLiteral("page_") + state);
        QVERIFY2(loader, qPrintable(state));
        QTRY_VERIFY2(loader->property("item").value<QQuickItem *>(), qPrintable(state));
        QTest::qWait(20);
        found << englishInWindow(QString::fromLatin1(page.first));
        // Every page of a right-to-left language, to be looked at.
        if (code == QLatin1String("ar")) {
            QTest::qWait(50);
            const QImage shot = grabImage(window->contentItem());
            QVERIFY(shot.save(QStringLiteral(TESSIVO_GALLERY_DIR "/languages/page_ar_%1.png")
                                  .arg(QString::fromLatin1(page.first).replace(QLatin1Char(' '), QLatin1Char('_')))));
        }
    }

    QTemporaryDir folder;
    CsvFrame frame;
    frame.programName = ZDLanguageTitle::getApplicationFileName();
    frame.version = ZDLanguageTitle::versionText();
    QVERIFY(app()->plant()->exportToFolder(folder.path(), frame, {}));
    found << englishInExport(folder.path());

    // The general parameters, the page with the most labels, to be looked at.
    app()->onGeneralParametersPageSelected();
    QTest::qWait(50);
    const QImage shot = grabImage(window->contentItem());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QStringLiteral(TESSIVO_GALLERY_DIR "/languages/window_") + code + QStringLiteral(".png")));

    found.removeDuplicates();
    QCOMPARE(found.join(QLatin1Char('\n')), QString());
}

// The framework's message boxes and file dialogs speak the language: no text that the same box
// shows in English, unless the language writes it alike.
void TstWindowLanguages::frameworkBoxes()
{
    QFETCH(QString, code);
    if (code == QLatin1String("en"))
        return;
    QTemporaryDir folder;
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    const QStringList english = frameworkTexts(folder.path());
    QVERIFY2(english.contains(QStringLiteral("Discard")) && english.contains(QStringLiteral("Look in:")),
             qPrintable(english.join(QLatin1Char('|'))));
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
    QImage shot;
    const QStringList shown = frameworkTexts(folder.path(), &shot);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QStringLiteral(TESSIVO_GALLERY_DIR "/languages/save_") + code + QStringLiteral(".png")));
    if (kNoFrameworkCatalogue.contains(code))
        return;
    QStringList found;
    for (const QString &t : shown) {
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        if (t.contains(letter) && english.contains(t) && !kSameAsEnglish.value(code).contains(t)
            && !t.startsWith(QLatin1Char('/')) && t != QStringLiteral("-"))
            found << t;
    }
    QCOMPARE(found.join(QLatin1Char('\n')), QString());
}

namespace {

// The scene's left and right of the text an item paints, from its alignment as laid out.
std::pair<qreal, qreal> paintedSpan(QQuickItem *text)
{
    const qreal width = text->width();
    const qreal content = text->property("contentWidth").toReal();
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    qreal left = text->property("leftPadding").toReal();
    if (align & Qt::AlignRight)
        left = width - text->property("rightPadding").toReal() - content;
    else if (align & Qt::AlignHCenter)
        left = (width - content) / 2;
    const qreal x = text->mapToScene(QPointF(left, 0)).x();
    return {x, x + content};
}

// Which half of the item the text an item paints lies in: "left", "right", or "middle".
QString sideOf(QQuickItem *text, QQuickItem *within)
{
    const auto span = paintedSpan(text);
    const qreal middle = within->mapToScene(QPointF(within->width() / 2, 0)).x();
    return span.second <= middle ? QStringLiteral("left") : span.first >= middle ? QStringLiteral("right")
                                                                                  : QStringLiteral("middle");
}

// The window rendered in the dark and the light theme into <build>/gallery/languages/
// <name>_<code>_<theme>.png; the dark theme after.
bool renderInThemes(ZDThemeMdl *theme, const QString &name, const QString &code)
{
    bool saved = true;
    for (int t : {ZDThemeMdl::kDark, ZDThemeMdl::kLight}) {
        theme->clicked(t);
        QTest::qWait(100);
        const QImage shot = grabImage(app()->rootWindow()->contentItem());
        saved = saved && !shot.isNull()
            && shot.save(QStringLiteral(TESSIVO_GALLERY_DIR "/languages/%1_%2_%3.png")
                             .arg(name, code, t == ZDThemeMdl::kDark ? "dark" : "light"));
    }
    theme->clicked(ZDThemeMdl::kDark);
    return saved;
}

// Whether the item lies within `within` from side to side.
bool insideAcross(QQuickItem *item, QQuickItem *within, qreal left, qreal right)
{
    const qreal from = within->mapToScene(QPointF(0, 0)).x();
    const qreal to = within->mapToScene(QPointF(within->width(), 0)).x();
    return left >= from - 0.5 && right <= to + 0.5 && item->isVisible();
}

// Which half of `within` a text input's text lies in as its layout places it now (its
// effective alignment alone may be ahead of the layout).
QString laidOutSide(QQuickItem *input, QQuickItem *within)
{
    QRectF first;
    QRectF last;
    QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, last),
                              Q_ARG(int, input->property("length").toInt()));
    const qreal from = input->mapToScene(QPointF(std::min(first.left(), last.left()), 0)).x();
    const qreal to = input->mapToScene(QPointF(std::max(first.left(), last.left()), 0)).x();
    const qreal middle = within->mapToScene(QPointF(within->width() / 2, 0)).x();
    return to <= middle ? QStringLiteral("left") : from >= middle ? QStringLiteral("right") : QStringLiteral("middle");
}

// The scene's left and right of an item.
std::pair<qreal, qreal> extentOf(QQuickItem *item)
{
    const qreal left = item->mapToScene(QPointF(0, 0)).x();
    return {left, left + item->width()};
}

bool overlapping(const std::pair<qreal, qreal> &a, const std::pair<qreal, qreal> &b)
{
    return a.first < b.second - 0.5 && b.first < a.second - 0.5;
}

// The text a table cell shows (its item with a text alignment).
QQuickItem *cellText(QQuickItem *cell)
{
    return findShown(cell, [](QQuickItem *i) {
        return i->inherits("QQuickText") && i->property("effectiveHorizontalAlignment").isValid();
    });
}

// A left click in the middle of an item.
void clickOn(QQuickItem *item)
{
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// A choice box's arrow and text: "arrow apart from the text" or "arrow on the text", and the
// side of the box the text stands at.
QString comboLayout(QQuickItem *combo)
{
    const QString current = combo->property("currentText").toString();
    QQuickItem *arrow = findShown(combo, [](QQuickItem *i) {
        return i->property("source").toUrl().toString().endsWith(QLatin1String("comboArrow.png"));
    });
    QQuickItem *text = findShown(combo, [&current](QQuickItem *i) {
        return i->inherits("QQuickText") && i->property("text").toString() == current;
    });
    if (!arrow || !text || current.isEmpty())
        return QStringLiteral("no arrow or text");
    return (overlapping(extentOf(arrow), paintedSpan(text)) ? QStringLiteral("arrow on the text, text ")
                                                              : QStringLiteral("arrow apart from the text, text "))
        + sideOf(text, combo);
}

// Whether every column title of a table or tree stays clear of the lines around its header cell.
QString headerTitles(QQuickItem *table)
{
    auto *list = table->property("__listView").value<QObject *>();
    auto *header = list ? list->property("headerItem").value<QQuickItem *>() : nullptr;
    if (!header)
        return QStringLiteral("no header");
    QStringList touching;
    int titles = 0;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() && item->parentItem()) {
            ++titles;
            const auto span = paintedSpan(item);
            const auto cell = extentOf(item->parentItem());
            if (span.first < cell.first + 3 || span.second > cell.second - 3)
                touching << item->property("text").toString();
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(header);
    if (titles == 0)
        return QStringLiteral("no titles");
    return touching.isEmpty() ? QStringLiteral("titles clear of the lines")
                              : QStringLiteral("titles on the lines: ") + touching.join(QStringLiteral(" | "));
}

// A switch cell: the side of the cell its picture stands at, and whether its text stands beside
// the picture.
QString switchLayout(QQuickItem *cell)
{
    QQuickItem *picture = findItem(cell, QStringLiteral("switch"));
    QQuickItem *label = findItem(cell, QStringLiteral("label"));
    if (!picture || !label)
        return QStringLiteral("no switch");
    const auto pictureSpan = extentOf(picture);
    const auto text = paintedSpan(label);
    const qreal middle = cell->mapToScene(QPointF(cell->width() / 2, 0)).x();
    const qreal gap = std::max(text.first - pictureSpan.second, pictureSpan.first - text.second);
    return QStringLiteral("switch picture ")
        + ((pictureSpan.first + pictureSpan.second) / 2 > middle ? QStringLiteral("right") : QStringLiteral("left"))
        + (gap >= 0 && gap <= 12 ? QStringLiteral(", text beside it") : QStringLiteral(", text away from it"));
}

} // namespace

// In Arabic and Hebrew the window is mirrored: the start page's recent files, title and list,
// stand at the right; the loop page's table opens on its first columns, each tab's title lies
// whole inside the tab, and the type texts of a configured and of an empty row stand alike. The
// two pages are rendered in both themes into <build>/gallery/languages/start_<code>_<theme>.png
// and loop_<code>_<theme>.png.
void TstWindowLanguages::startAndLoopPageLayout_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("layout");
    const QString rtl = QStringLiteral("recent title right, recent files right right, first columns in sight, "
                                       "tab titles whole, type texts alike, description right then right, "
                                       "zone right then right, in en description left zone left, "
                                       "in %1 description right zone right, count apart from the description");
    QTest::newRow("ar") << "ar" << rtl.arg("ar");
    QTest::newRow("iw") << "iw" << rtl.arg("iw");
    QTest::newRow("en") << "en"
                        << QStringLiteral("recent title left, recent files left left, first columns in sight, "
                                          "tab titles whole, type texts alike, description left then left, "
                                          "zone left then left, in ar description right zone right, "
                                          "in en description left zone left, count apart from the description");
}

void TstWindowLanguages::startAndLoopPageLayout()
{
    QFETCH(QString, code);
    QFETCH(QString, layout);
    QQuickWindow *window = app()->rootWindow();
    auto *theme = qobject_cast<ZDThemeMdl *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("theThemeModel")).value<QObject *>());
    auto *recent = qobject_cast<ZDRecentFilesModel *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("theRecentFilesModel")).value<QObject *>());
    QVERIFY(theme && recent);
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
    auto english = qScopeGuard([] { app()->onSelectLanguage(QStringLiteral("zdq7_en.qm")); });
    QStringList found;

    // The start page with two recent files.
    ZDParametersReference::ClearRecentOpenFile();
    ZDParametersReference store;
    for (const char *file : {"/plants/south wing.vzd", "/plants/north wing.vzd"})
        store.addToRecentOpenFile(QString::fromLatin1(file));
    recent->resetModel();
    window->setProperty("workingAreaStat", QStringLiteral("JUST_OPEN"));
    QQuickItem *start = nullptr;
    QTRY_VERIFY((start = findItem(window->contentItem(), QStringLiteral("startPage"))));
    QQuickItem *title = findItem(start, QStringLiteral("recentTitle"));
    QTRY_VERIFY(title && title->isVisible());
    QTest::qWait(50);
    found << QStringLiteral("recent title ") + sideOf(title, start);
    QStringList rows;
    for (QQuickItem *row : testutil::findItems(start, QStringLiteral("recentFile")))
        rows << sideOf(row->childItems().first(), start);
    found << QStringLiteral("recent files ") + rows.join(QLatin1Char(' '));
    QVERIFY(renderInThemes(theme, QStringLiteral("start"), code));
    ZDParametersReference::ClearRecentOpenFile();
    recent->resetModel();

    // Loop 1 of CPU 1, with a detector at address 1 and address 2 free.
    if (!app()->plant())
        openPlant();
    auto *tree = qobject_cast<ZDPlantModel *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("elementTreeViewModel")).value<QObject *>());
    QVERIFY(tree);
    // Another page and loop first: the start page was set on the window alone, and the tree
    // tells of a loop chosen anew only.
    app()->onPlantInfoPageSelected();
    tree->selectLoopItem(1, 2);
    tree->selectLoopItem(1, 1);
    app()->onLoopPageSelected(0, 0);
    QQuickItem *page = nullptr;
    QTRY_VERIFY((page = findItem(window->contentItem(), QStringLiteral("loopPage"))) && page->isVisible());
    QQuickItem *table = findItem(page, QStringLiteral("sensorTable"));
    QVERIFY(table);
    QQuickItem *index = nullptr;
    QTRY_VERIFY((index = findItem(table, QStringLiteral("indexCell0"))));
    QTest::qWait(50);
    QQuickItem *type = findItem(table, QStringLiteral("typeCell0"));
    QVERIFY(type);
    const auto across = [](QQuickItem *item) {
        const qreal left = item->mapToScene(QPointF(0, 0)).x();
        return std::make_pair(left, left + item->width());
    };
    const bool firstInSight = insideAcross(index, table, across(index).first, across(index).second)
        && insideAcross(type, table, across(type).first, across(type).second);
    found << (firstInSight ? QStringLiteral("first columns in sight") : QStringLiteral("first columns out of sight"));
    bool whole = true;
    for (const char *tab : {"tab0", "tab1"}) {
        QQuickItem *t = findItem(page, QLatin1String(tab));
        QQuickItem *label = findItem(t, QStringLiteral("tabLabel"));
        const auto span = paintedSpan(label);
        whole = whole && insideAcross(label, t, span.first, span.second);
    }
    found << (whole ? QStringLiteral("tab titles whole") : QStringLiteral("tab titles cut"));
    QStringList aligns;
    for (const char *cell : {"typeCell0", "typeCell1"}) {
        QQuickItem *c = findItem(table, QLatin1String(cell));
        QVERIFY2(c && !c->childItems().isEmpty(), cell);
        QQuickItem *text = nullptr;
        for (QQuickItem *child : c->childItems())
            if (child->property("effectiveHorizontalAlignment").isValid())
                text = child;
        QVERIFY2(text, cell);
        aligns << QString::number(text->property("effectiveHorizontalAlignment").toInt());
    }
    found << (aligns.first() == aligns.last() ? QStringLiteral("type texts alike")
                                              : QStringLiteral("type texts apart ") + aligns.join(QLatin1Char(' ')));
    QVERIFY(renderInThemes(theme, QStringLiteral("loop"), code));

    // The detector's row selected by a click: its description and zone editors show their texts
    // at the side the row showed them, and the description's count, once the field has the
    // focus, stands apart from its text. Rendered into loopselected_<code>_<theme>.png.
    QQuickItem *description = findItem(table, QStringLiteral("descriptionCell0"));
    QQuickItem *zone = findItem(table, QStringLiteral("areaCell0"));
    QVERIFY(description && zone && cellText(description) && cellText(zone));
    const QString descriptionBefore = sideOf(cellText(description), description);
    const QString zoneBefore = sideOf(cellText(zone), zone);
    clickOn(index);
    QQuickItem *field = nullptr;
    QQuickItem *zoneBox = nullptr;
    QTRY_VERIFY((field = findItem(table, QStringLiteral("descriptionField0"))) && field->isVisible());
    QTRY_VERIFY((zoneBox = findItem(table, QStringLiteral("areaCombo0"))) && zoneBox->isVisible());
    QQuickItem *fieldText = textInputOf(field);
    QQuickItem *zoneText = textInputOf(zoneBox);
    QVERIFY(fieldText && zoneText);
    QTRY_COMPARE(fieldText->property("text").toString(), QStringLiteral("Door 14B"));
    found << QStringLiteral("description %1 then %2").arg(descriptionBefore, sideOf(fieldText, description));
    found << QStringLiteral("zone %1 then %2").arg(zoneBefore, sideOf(zoneText, zone));
    // A switch to a language of the other direction while the row is selected, and back: the
    // editors lay their texts out at the new side at once.
    const QString other = code == QLatin1String("en") ? QStringLiteral("ar") : QStringLiteral("en");
    for (const QString &language : {other, code}) {
        app()->onSelectLanguage(QStringLiteral("zdq7_") + language + QStringLiteral(".qm"));
        QTest::qWait(50);
        found << QStringLiteral("in %1 description %2 zone %3")
                     .arg(language, laidOutSide(fieldText, description), laidOutSide(zoneText, zone));
    }
    clickOn(field);
    QQuickItem *count = findItem(field, QStringLiteral("descriptionCount"));
    QVERIFY(count);
    QTRY_VERIFY(count->isVisible());
    QTest::qWait(50);
    found << (overlapping(paintedSpan(count), paintedSpan(fieldText)) ? QStringLiteral("count on the description")
                                                                     : QStringLiteral("count apart from the description"));
    QVERIFY(renderInThemes(theme, QStringLiteral("loopselected"), code));
    // Escape leaves the field, a second one clears the selection.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!findItem(table, QStringLiteral("descriptionField0")));
    QCOMPARE(found.join(QStringLiteral(", ")), layout);
}

// The annunciator page's tree and the tables of the groups, areas and repeaters pages open on
// their first column in every direction, however wide they are, their column titles stay clear of
// the lines between the columns, a switch cell's text stands beside its picture, which stands at
// the language's side, and the titles of the pages' tabs lie whole inside their tabs; page titles, the boxes of the pages that scroll as a whole and
// password rows stand at the language's side. Each page is rendered in both themes into
// <build>/gallery/languages/<page>_<code>_<theme>.png.
void TstWindowLanguages::dataPagesLayout_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("ar") << "ar";
    QTest::newRow("iw") << "iw";
    QTest::newRow("en") << "en";
}

void TstWindowLanguages::dataPagesLayout()
{
    QFETCH(QString, code);
    QQuickWindow *window = app()->rootWindow();
    auto *theme = qobject_cast<ZDThemeMdl *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("theThemeModel")).value<QObject *>());
    QVERIFY(theme);
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
    auto english = qScopeGuard([] { app()->onSelectLanguage(QStringLiteral("zdq7_en.qm")); });
    if (!app()->plant())
        openPlant();
    const bool rtl = code == QLatin1String("ar") || code == QLatin1String("iw");

    struct Page {
        const char *name;
        AppCall open;
        const char *page;
        const char *table;
        const char *firstCell;
        bool tabs;
        bool title;
        const char *switchCell;
    };
    const Page pages[] = {
        {"annunciators", [](ZDQkApp &a) { a.onAnnunciatorPageSelected(0); }, "annunciatorsPage", "viewerTree",
         "address_0", true, false, "enable_0"},
        {"groups", [](ZDQkApp &a) { a.onGeneralGroupsPageSelected(); }, "groupsPage", "groupTable", "indexCell0",
         true, false, nullptr},
        {"areas", [](ZDQkApp &a) { a.onGeneralAreasPageSelected(); }, "areasPage", "areaTable", "indexCell0", false,
         true, "nightAndDay0"},
        {"repeaters", [](ZDQkApp &a) { a.onRepeatersPageSelected(); }, "repeatersPage", "repeaterTable",
         "indexCell0", false, true, nullptr},
    };
    QStringList found, expected;
    for (const Page &p : pages) {
        app()->onPlantInfoPageSelected();
        p.open(*app());
        QQuickItem *table = nullptr;
        QTRY_VERIFY2((table = findItem(window->contentItem(), QLatin1String(p.table))) && table->isVisible(), p.name);
        QQuickItem *cell = nullptr;
        QTRY_VERIFY2((cell = findItem(table, QLatin1String(p.firstCell))), p.name);
        QTest::qWait(50);
        const qreal left = cell->mapToScene(QPointF(0, 0)).x();
        found << QLatin1String(p.name)
                + (insideAcross(cell, table, left, left + cell->width()) ? QStringLiteral(" first column in sight")
                                                                          : QStringLiteral(" first column out of sight"));
        expected << QLatin1String(p.name) + QStringLiteral(" first column in sight");
        found << QLatin1String(p.name) + QLatin1Char(' ') + headerTitles(table);
        expected << QLatin1String(p.name) + QStringLiteral(" titles clear of the lines");
        if (p.switchCell) {
            QQuickItem *cell = findItem(table, QLatin1String(p.switchCell));
            QVERIFY2(cell, p.switchCell);
            found << QLatin1String(p.name) + QLatin1Char(' ') + switchLayout(cell);
            expected << QLatin1String(p.name) + QStringLiteral(" switch picture ") + (rtl ? "right" : "left")
                    + QStringLiteral(", text beside it");
        }
        QQuickItem *page = findItem(window->contentItem(), QLatin1String(p.page));
        QVERIFY2(page, p.name);
        if (p.title) {
            QQuickItem *title = findItem(page, QStringLiteral("title"));
            QVERIFY2(title, p.name);
            found << QLatin1String(p.name) + QStringLiteral(" title ") + sideOf(title, page);
            expected << QLatin1String(p.name) + QStringLiteral(" title ") + (rtl ? "right" : "left");
        }
        if (p.tabs) {
            bool whole = true;
            for (const char *tab : {"tab0", "tab1"}) {
                QQuickItem *t = findItem(page, QLatin1String(tab));
                QQuickItem *label = t ? findItem(t, QStringLiteral("tabLabel")) : nullptr;
                QVERIFY2(label, p.name);
                const auto span = paintedSpan(label);
                whole = whole && insideAcross(label, t, span.first, span.second);
            }
            found << QLatin1String(p.name) + (whole ? QStringLiteral(" tab titles whole") : QStringLiteral(" tab titles cut"));
            expected << QLatin1String(p.name) + QStringLiteral(" tab titles whole");
        }
        QVERIFY(renderInThemes(theme, QLatin1String(p.name), code));
    }

    // The boxes of the pages that scroll as a whole stand at the language's side.
    const std::pair<AppCall, const char *> boxPages[] = {
        {[](ZDQkApp &a) { a.onPlantInfoPageSelected(); }, "plantDescriptionBox"},
        {[](ZDQkApp &a) { a.onPwdMngPageSelected(); }, "pwdLevel0"},
    };
    for (const auto &p : boxPages) {
        p.first(*app());
        QQuickItem *box = nullptr;
        QTRY_VERIFY2((box = findItem(window->contentItem(), QLatin1String(p.second))) && box->isVisible(), p.second);
        QQuickItem *area = findItem(window->contentItem(), QStringLiteral("pageArea"));
        QVERIFY(area);
        QTest::qWait(20);
        const qreal boxMiddle = box->mapToScene(QPointF(box->width() / 2, 0)).x();
        const qreal areaMiddle = area->mapToScene(QPointF(area->width() / 2, 0)).x();
        found << QLatin1String(p.second) + (boxMiddle > areaMiddle ? QStringLiteral(" right") : QStringLiteral(" left"));
        expected << QLatin1String(p.second) + (rtl ? QStringLiteral(" right") : QStringLiteral(" left"));
        // The box's title tab, at the same side of the box.
        QQuickItem *tab = findItem(box, QStringLiteral("tab0"));
        QVERIFY2(tab, p.second);
        const qreal tabMiddle = tab->mapToScene(QPointF(tab->width() / 2, 0)).x();
        found << QLatin1String(p.second) + (tabMiddle > boxMiddle ? QStringLiteral(" title right") : QStringLiteral(" title left"));
        expected << QLatin1String(p.second) + (rtl ? QStringLiteral(" title right") : QStringLiteral(" title left"));
    }

    // A password row reads label, field, tick from the language's side.
    app()->onPwdMngPageSelected();
    QQuickItem *field = nullptr;
    QTRY_VERIFY((field = findItem(window->contentItem(), QStringLiteral("currentPwd"))) && field->isVisible());
    QQuickItem *row = field->parentItem()->parentItem();
    QQuickItem *label = findItem(row, QStringLiteral("pwdLabel"));
    QVERIFY(label);
    const qreal labelX = label->mapToScene(QPointF(0, 0)).x();
    const qreal fieldX = field->mapToScene(QPointF(0, 0)).x();
    found << ((labelX < fieldX) != rtl ? QStringLiteral("password label before its field")
                                       : QStringLiteral("password label after its field"));
    expected << QStringLiteral("password label before its field");
    QCOMPARE(found.size(), expected.size());
    QStringList wrong;
    for (int i = 0; i < found.size(); ++i)
        if (found[i] != expected[i])
            wrong << found[i] + QStringLiteral(" (expected ") + expected[i] + QLatin1Char(')');
    QCOMPARE(wrong.join(QStringLiteral(", ")), QString());
}

// The CPU page in every direction: each loop box shows its picture at the side the language is
// read from and its texts beside it, the detector and module counts whole; the board type and LIB
// count boxes show their arrow apart from their text, the text at the language's side. Rendered
// in both themes into <build>/gallery/languages/cpu_<code>_<theme>.png.
void TstWindowLanguages::cpuPageLayout_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("layout");
    const QString rtl = QStringLiteral("loop boxes: picture right, texts beside it, counts whole; "
                                       "cpuBoardType: arrow apart from the text, text right; "
                                       "cpuLibCount: arrow apart from the text, text right; "
                                       "name right; name in %1 right");
    QTest::newRow("ar") << "ar" << rtl.arg("iw");
    QTest::newRow("iw") << "iw" << rtl.arg("ar");
    QTest::newRow("en") << "en"
                        << QStringLiteral("loop boxes: picture left, texts beside it, counts whole; "
                                          "cpuBoardType: arrow apart from the text, text left; "
                                          "cpuLibCount: arrow apart from the text, text left; "
                                          "name left; name in ar right");
}

void TstWindowLanguages::cpuPageLayout()
{
    QFETCH(QString, code);
    QFETCH(QString, layout);
    QQuickWindow *window = app()->rootWindow();
    auto *theme = qobject_cast<ZDThemeMdl *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("theThemeModel")).value<QObject *>());
    QVERIFY(theme);
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
    auto english = qScopeGuard([] { app()->onSelectLanguage(QStringLiteral("zdq7_en.qm")); });
    if (!app()->plant())
        openPlant();
    // CPU 1 chosen in the plant tree after one of its loops, as clicks on their nodes do.
    auto *tree = qobject_cast<ZDPlantModel *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("elementTreeViewModel")).value<QObject *>());
    QVERIFY(tree);
    app()->onPlantInfoPageSelected();
    tree->selectLoopItem(1, 1);
    tree->selectLoopItem(1, 0);
    app()->onCpuPageSelected(0);
    QQuickItem *list = nullptr;
    QTRY_VERIFY((list = findItem(window->contentItem(), QStringLiteral("loopList"))) && list->isVisible());
    QTRY_VERIFY(findItem(list, QStringLiteral("loopBox0")));
    QTest::qWait(50);

    QStringList boxes;
    for (int i = 0;; ++i) {
        QQuickItem *box = findItem(list, QStringLiteral("loopBox") + QString::number(i));
        if (!box)
            break;
        QQuickItem *picture = findItem(box, QStringLiteral("loopPicture"));
        QVERIFY(picture);
        const auto pictureSpan = extentOf(picture);
        const qreal middle = box->mapToScene(QPointF(box->width() / 2, 0)).x();
        QString state = QStringLiteral("picture ")
            + ((pictureSpan.first + pictureSpan.second) / 2 > middle ? QStringLiteral("right") : QStringLiteral("left"));
        QStringList over;
        for (const char *name : {"loopTitle", "loopProtocol", "loopWiring", "loopSensorCount", "loopModuleCount"}) {
            QQuickItem *text = findItem(box, QLatin1String(name));
            QVERIFY2(text, name);
            const auto span = paintedSpan(text);
            if (!text->isVisible() || overlapping(span, pictureSpan) || !insideAcross(text, box, span.first, span.second))
                over << QLatin1String(name);
        }
        state += over.isEmpty() ? QStringLiteral(", texts beside it") : QStringLiteral(", texts over it: ") + over.join(' ');
        QStringList cut;
        for (const char *name : {"loopSensorCount", "loopModuleCount"}) {
            QQuickItem *text = findItem(box, QLatin1String(name));
            if (!text->isVisible() || text->property("truncated").toBool() || text->width() < 1)
                cut << QLatin1String(name);
        }
        state += cut.isEmpty() ? QStringLiteral(", counts whole") : QStringLiteral(", counts cut: ") + cut.join(' ');
        boxes << state;
    }
    QVERIFY(!boxes.isEmpty());
    boxes.removeDuplicates();
    QStringList found;
    found << QStringLiteral("loop boxes: ") + boxes.join(QStringLiteral(" / "));
    QQuickItem *cpuBox = findItem(window->contentItem(), QStringLiteral("cpuBox"));
    QVERIFY(cpuBox);
    for (const char *name : {"cpuBoardType", "cpuLibCount"}) {
        QQuickItem *box = findItem(cpuBox, QLatin1String(name));
        QVERIFY2(box && box->isVisible(), name);
        QQuickItem *combo = findItem(box, QStringLiteral("combo"));
        QVERIFY2(combo, name);
        found << QLatin1String(name) + QStringLiteral(": ") + comboLayout(combo);
    }
    // The CPU's name, laid out in the language and after a switch to the next one of the rows.
    app()->plant()->setCPUDescription(0, QStringLiteral("Hall A"));
    QQuickItem *name = findShown(cpuBox, [](QQuickItem *i) { return i->objectName() == QLatin1String("cpuDescription"); });
    QVERIFY(name);
    QQuickItem *nameText = textInputOf(name);
    QVERIFY(nameText);
    QTRY_COMPARE(nameText->property("text").toString(), QStringLiteral("Hall A"));
    const QString next = code == QLatin1String("ar") ? QStringLiteral("iw") : QStringLiteral("ar");
    found << QStringLiteral("name %1").arg(laidOutSide(nameText, name));
    app()->onSelectLanguage(QStringLiteral("zdq7_") + next + QStringLiteral(".qm"));
    QTest::qWait(50);
    found << QStringLiteral("name in %1 %2").arg(next, laidOutSide(nameText, name));
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
    QTest::qWait(50);
    QVERIFY(renderInThemes(theme, QStringLiteral("cpu"), code));
    QCOMPARE(found.join(QStringLiteral("; ")), layout);
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstWindowLanguages tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_windowlanguages.moc"
