// The theme model: the values of both themes, the theme switch and its stored index, the menu
// rows and the font families.
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "windowgeometry.h"
#include "zdparameters.h"
#include "zdparametersreference.h"
#include "zdthememdl.h"

namespace {

// Calls a slot by name, as QML does; arg is passed when valid.
QVariant callSlot(ZDThemeMdl &model, const char *name, const QVariant &arg)
{
    const QMetaObject *mo = model.metaObject();
    // Starting at methodOffset() leaves out what the model inherits, so a slot is found only if
    // ZDThemeMdl declares it itself.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        // The parameter count is matched too: a valid arg needs a slot with one parameter, an
        // invalid one a slot with none. A method that is merely invokable, or a signal of the same
        // name, does not count.
        if (m.methodType() != QMetaMethod::Slot || m.name() != name || m.parameterCount() != (arg.isValid() ? 1 : 0))
            continue;
        // An empty value of the slot's own return type is made first. The return argument below
        // points into its storage, so the call writes its result straight into ret.
        QVariant ret(QMetaType(m.returnType()).id(), nullptr);
        QGenericReturnArgument r(m.typeName(), ret.data());
        bool b = arg.toBool();
        // A direct connection runs the slot before invoke() returns; ret could not be read right
        // after it otherwise. The argument goes over as a bool, the one parameter type this helper
        // supports.
        const bool ok = arg.isValid() ? m.invoke(&model, Qt::DirectConnection, r, Q_ARG(bool, b))
                                      : m.invoke(&model, Qt::DirectConnection, r);
        return ok ? ret : QVariant();
    }
    // A name with no matching slot gives an invalid QVariant, as a failed call does.
    return QVariant();
}

// The signals of the model as one text, in the order they come.
class SignalHistory : public QObject
{
public:
    // Signals are recorded from construction on, so a test makes the history after the model and
    // before the step it watches.
    explicit SignalHistory(ZDThemeMdl &model)
    {
        connect(&model, &ZDThemeMdl::dataChanged, this,
                [this](const QModelIndex &tl, const QModelIndex &br, const QVector<int> &roles) {
                    // The text reads top row, left column, bottom row, right column: row 1 across
                    // both columns is "dataChanged(1,0-1,1)". The mark ",roles" appears only if
                    // the signal names roles, so an expected text without it also requires that
                    // the role list was empty.
                    m_log << QStringLiteral("dataChanged(%1,%2-%3,%4%5)")
                                 .arg(tl.row()).arg(tl.column()).arg(br.row()).arg(br.column())
                                 .arg(roles.isEmpty() ? QString() : QStringLiteral(",roles"));
                });
        connect(&model, &ZDThemeMdl::themeChanged, this, [this] { m_log << QStringLiteral("themeChanged"); });
        connect(&model, &ZDThemeMdl::currentFontChanged, this, [this] { m_log << QStringLiteral("currentFontChanged"); });
        connect(&model, &ZDThemeMdl::modelChanged, this, [this] { m_log << QStringLiteral("modelChanged"); });
    }
    // Reading empties the log, so each check sees only the signals since the one before. An empty
    // text means that none came.
    QString take()
    {
        const QString out = m_log.join(QLatin1Char(' '));
        m_log.clear();
        return out;
    }

private:
    QStringList m_log;
};

// One menu row as text: description, icon, active.
QString rowText(const ZDThemeMdl &model, int row, int column = 0)
{
    const QModelIndex i = model.index(row, column);
    // The three texts are filled in by one arg() call, so a percent sign within one of them is not
    // taken for a place to fill. An active row reads like "Dark|../Resources/tickOn.png|active".
    return QStringLiteral("%1|%2|%3")
        .arg(i.data(ZDThemeMdl::themeDescription).toString(), i.data(ZDThemeMdl::themeIconName).toString(),
             i.data(ZDThemeMdl::themeActive).toBool() ? QStringLiteral("active") : QStringLiteral("-"));
}

// Relative luminance of a colour (sRGB), as contrast ratios are defined on it.
double luminance(const QColor &c)
{
    // Each channel is made linear before it is weighted. The weights add up to 1, so black gives 0
    // and white gives 1. Alpha plays no part here, which is why a transparent ground has to be
    // blended before it comes in.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    // The lighter colour goes on top whichever argument it is, so the order does not matter and
    // the ratio is never below 1. White on black gives 1.05 / 0.05 = 21, two equal colours give 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A ground named by an image is its mean colour, transparency laid over black (the window's own).
QColor groundColour(const QString &ground)
{
    // Anything that is not a PNG name is read as a colour. Text that QColor cannot parse gives an
    // invalid colour, which the caller has to check for.
    if (!ground.endsWith(QLatin1String(".png")))
        return QColor(ground);
    // Converting a null image gives a null image again, so the one check below covers a picture
    // that is missing or cannot be read.
    const QImage img = QImage(QStringLiteral(":/Resources/") + ground).convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return QColor();
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // Weighting by alpha is what lays the pixel over black: white at half alpha adds 0.5
            // to each channel, a fully transparent pixel adds nothing.
            r += p.redF() * p.alphaF();
            g += p.greenF() * p.alphaF();
            b += p.blueF() * p.alphaF();
        }
    }
    // The divisor is the number of all pixels and not the sum of the alphas, so transparent pixels
    // darken the mean. A picture half opaque white and half transparent comes out as 0.5 grey. A
    // non-null image has at least one pixel, so n is not zero.
    const double n = double(img.width()) * img.height();
    return QColor::fromRgbF(r / n, g / n, b / n);
}

QString storedFont()
{
    // Asked of the parameters and not of the model, so a comparison tells what was stored apart
    // from what the model holds.
    return ZDParametersReference().GetApplicationFontFamilyName();
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init() before each data row as
// well as before each plain test. A slot ending in _data only supplies the rows for the test of
// that name.
class TstTheme : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void values_data();
    void values();
    void imagesAmongResources();
    void textReadableOnItsGround_data();
    void textReadableOnItsGround();
    void sharedPictures_data();
    void sharedPictures();
    void darkForAnyOtherStoredIndex();
    void menuRows();
    void switchStoresIndexAndSignals();
    void clickOutsideRowsIgnored();
    void modelTester();
    void fontsByIndex();
    void setFontSavesEveryTime();
    void fontMenuFontName_data();
    void fontMenuFontName();
    void fallbackFontIsInstalled();
    void resourceFontsInOrder();
};

void TstTheme::init()
{
    // Tests store a theme and a font, and some end with the light theme stored. Without this
    // removal the next model would start from that, and the checks that expect the dark theme or
    // the fallback font at the start would fail.
    ZDParameters::openSettings()->remove(QStringLiteral("mainWnd/themeIndex"));
    ZDParameters::openSettings()->remove(QStringLiteral("applicationFontFamily"));
}

void TstTheme::values_data()
{
    QTest::addColumn<QByteArray>("getter");
    QTest::addColumn<QVariant>("arg");
    QTest::addColumn<QVariant>("dark");
    QTest::addColumn<QVariant>("light");
    // An invalid QVariant marks a getter without a parameter; callSlot() picks the slot by that.
    const QVariant none;
    const struct {
        const char *getter;
        QVariant arg;
        QVariant dark;
        QVariant light;
    } rows[] = {
        {"getToolBarName", none, "Toolbar.png", "lightToolbar.png"},
        {"toolTipBgImage", none, "Fondo_2.png", "lightFondo_2.png"},
        {"toolTipTextColor", none, "white", "black"},
        {"menuBgImage", none, "menuBar.png", "lightMenuBar.png"},
        {"menuTextColor", true, "white", "black"},
        {"menuTextColor", false, "lightgrey", "black"},
        {"waBgImage", none, "WorkigArea_BLU.png", "lightWorkinAreaBg.png"},
        {"waBgFillMode", none, 3, 3},
        {"editTextColor", true, "black", "white"},
        {"editTextColor", false, "white", "black"},
        {"infoBarBgImage", none, "Infobar.png", "lightInfobar.png"},
        {"rowBgColor", true, "#e8e7e7", "#1a2129"},
        {"rowBgColor", false, "#00000000", "#00000000"},
        {"placeholderTextColor", true, "#e8e7e7", "#353333"},
        {"placeholderTextColor", false, "#e8e7e7", "#353333"},
        {"boxBorderColor", none, "white", "black"},
        {"boxFillColor", none, "#1a2129", "#e4dbdb"},
        {"tabBgImage", none, "tabPage.png", "lightTabPage.png"},
        {"getEmptyString", none, "", ""},
    };
    for (const auto &r : rows) {
        // The argument becomes part of the row name, so the two rows of one getter stay apart,
        // such as menuTextColor(true) and menuTextColor(false).
        const QString name = QString::fromLatin1(r.getter) +
                             (r.arg.isValid() ? QStringLiteral("(%1)").arg(r.arg.toString()) : QString());
        // The values streamed in must have exactly the column types declared above, hence the
        // QByteArray made from the plain getter name.
        QTest::newRow(qPrintable(name)) << QByteArray(r.getter) << r.arg << r.dark << r.light;
    }
}

// Each getter through the meta-object, in the dark theme and after the switch to the light one.
void TstTheme::values()
{
    QFETCH(QByteArray, getter);
    QFETCH(QVariant, arg);
    QFETCH(QVariant, dark);
    QFETCH(QVariant, light);
    ZDThemeMdl model;
    QCOMPARE(model.activeTheme(), ZDThemeMdl::kDark);
    QCOMPARE(callSlot(model, getter.constData(), arg), dark);
    // The same instance is asked before and after, so a getter has to follow the switch at once.
    // The click also stores the light index, which init() removes before the next row.
    model.clicked(ZDThemeMdl::kLight);
    QCOMPARE(callSlot(model, getter.constData(), arg), light);
}

void TstTheme::textReadableOnItsGround_data()
{
    QTest::addColumn<int>("themeIndex");
    QTest::newRow("dark") << int(ZDThemeMdl::kDark);
    QTest::newRow("light") << int(ZDThemeMdl::kLight);
}

// Every text of both themes reaches a contrast of 4.5:1 against its ground (a highlighted menu
// entry was white on white, a drop-down entry white on light grey).
void TstTheme::textReadableOnItsGround()
{
    QFETCH(int, themeIndex);
    ZDThemeMdl model;
    // For the dark row this click changes nothing, as a new model is dark already; the comparison
    // after it holds for both rows.
    model.clicked(themeIndex);
    QCOMPARE(model.activeTheme(), themeIndex);
    const QVariantList pairs = model.textGroundPairs();
    // An empty list would pass the loop without checking anything, so a minimum is required.
    QVERIFY(pairs.size() >= 10);
    // Weak pairs are collected and reported together, so one run names them all. Only a colour
    // that cannot be read ends the test at once.
    QStringList poor;
    for (const QVariant &v : pairs) {
        const QVariantMap pair = v.toMap();
        const QColor text(pair.value(QStringLiteral("text")).toString());
        const QColor ground = groundColour(pair.value(QStringLiteral("ground")).toString());
        QVERIFY2(text.isValid() && ground.isValid(), qPrintable(pair.value(QStringLiteral("name")).toString()));
        const double ratio = contrast(text, ground);
        // Exactly 4.5 passes. The message rounds to two decimals, so a ratio of 4.498 is listed
        // and shown as 4.50.
        if (ratio < 4.5)
            poor << QStringLiteral("%1: %2 on %3 = %4").arg(pair.value(QStringLiteral("name")).toString(),
                                                            text.name(), ground.name()).arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1String("; "))));
}

// Every image the model names is drawn into the resources, for both themes and the menu rows.
void TstTheme::imagesAmongResources()
{
    ZDThemeMdl model;
    QStringList names;
    for (int theme : {ZDThemeMdl::kDark, ZDThemeMdl::kLight}) {
        model.clicked(theme);
        names << model.getToolBarName() << model.toolTipBgImage() << model.menuBgImage() << model.waBgImage()
              << model.infoBarBgImage() << model.tabBgImage();
        // The icons of the rows carry a path seen from the QML side, the getters bare file names.
        // Cutting the leading "../" leaves "Resources/tickOn.png", which the loop below tells from
        // a bare name by its folder.
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, 0).data(ZDThemeMdl::themeIconName).toString().mid(int(strlen("../")));
    }
    names.removeDuplicates();
    // Six getters in two themes give 12 names, and the rows add the same two icons under each
    // theme, 16 in all. Without the duplicates 14 are left, so a theme that reused a picture of
    // the other would show here.
    QCOMPARE(names.size(), 14);
    for (const QString &name : names) {
        // Both forms end at the same place: "Resources/null.png" becomes ":/Resources/null.png",
        // and "Toolbar.png" becomes ":/Resources/Toolbar.png".
        const QString path = name.startsWith(QLatin1String("Resources/")) ? QStringLiteral(":/") + name
                                                                          : QStringLiteral(":/Resources/") + name;
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
}

// The pictures that pages and models name besides the theme's own: drawn, at their size, not blank.
void TstTheme::sharedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const char *name : {"errors", "warning", "ptTypeIn", "ptTypeOut", "cancel", "quit", "close", "copy", "paste"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(32, 32);
    for (const char *name : {"clear", "leftArrow", "rightArrow"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(60, 40);
    QTest::newRow("downArrow") << QStringLiteral("downArrow") << QSize(16, 16);
    // the language menu's flags, one per language the program carries
    for (const char *code : {"en", "es", "fr", "it", "nl", "pt", "ro", "hu", "no", "ar", "iw"})
        QTest::newRow(code) << QString::fromLatin1(code) << QSize(36, 24);
}

void TstTheme::sharedPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage img(QStringLiteral(":/Resources/") + name + QStringLiteral(".png"));
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), size);
    QVERIFY(img.hasAlphaChannel());
    // Only fully opaque pixels count, so a picture drawn in faint tones alone is taken as blank.
    int opaque = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            opaque += qAlpha(img.pixel(x, y)) == 255 ? 1 : 0;
    // More than a twentieth of the pixels must be opaque. The division is in whole numbers: 32 by
    // 32 gives 1024 / 20 = 51, so 52 are needed; 16 by 16 gives 12, so 13 are.
    QVERIFY2(opaque > img.width() * img.height() / 20, qPrintable(QString::number(opaque)));
}

void TstTheme::darkForAnyOtherStoredIndex()
{
    // Stored before the model is made, because the model takes the index up when it is
    // constructed. The 7 is kept as it is and not brought into range: the getters answer as for
    // dark, yet neither row is ticked.
    saveThemeIndex(7);
    ZDThemeMdl model;
    QCOMPARE(model.activeTheme(), 7);
    QCOMPARE(model.getToolBarName(), QStringLiteral("Toolbar.png"));
    QCOMPARE(rowText(model, 0) + QLatin1Char(' ') + rowText(model, 1),
             QStringLiteral("Dark|../Resources/null.png|- Light|../Resources/null.png|-"));
    // From there either theme can be chosen.
    model.clicked(ZDThemeMdl::kDark);
    // The active index was 7, so choosing dark counts as a change although the look stays the
    // same, and 0 replaces the stored 7.
    QCOMPARE(loadThemeIndex(), 0);
}

void TstTheme::menuRows()
{
    ZDThemeMdl model;
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    // Both columns answer alike, so a view may read a row's roles from either.
    for (int column = 0; column < 2; ++column) {
        QCOMPARE(rowText(model, 0, column), QStringLiteral("Dark|../Resources/tickOn.png|active"));
        QCOMPARE(rowText(model, 1, column), QStringLiteral("Light|../Resources/null.png|-"));
    }
    // The sum of the Qt item flags selectable (1), editable (2), enabled (32) and never has
    // children (128).
    QCOMPARE(int(model.flags(model.index(0, 0))), 163);
    QCOMPARE(int(model.flags(QModelIndex())), 0);
    QVERIFY(!model.data(QModelIndex(), ZDThemeMdl::themeDescription).isValid());
    // The display role keeps its name in roleNames() but has no value: the texts come only through
    // the model's own roles.
    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
    const QHash<int, QByteArray> names = model.roleNames();
    // The model's own roles start at Qt::UserRole, which is 256. The inherited names must stay in
    // the hash beside them, as the last comparison checks.
    QCOMPARE(names.value(256), QByteArray("themeIconName"));
    QCOMPARE(names.value(257), QByteArray("themeActive"));
    QCOMPARE(names.value(258), QByteArray("themeDescription"));
    QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));
}

void TstTheme::switchStoresIndexAndSignals()
{
    ZDThemeMdl model;
    SignalHistory history(model);
    model.clicked(ZDThemeMdl::kLight);
    // The order is part of the check: first the row newly chosen, then the row that lost its tick,
    // then themeChanged. Each row is reported across both columns.
    QCOMPARE(history.take(), QStringLiteral("dataChanged(1,0-1,1) dataChanged(0,0-0,1) themeChanged"));
    QCOMPARE(loadThemeIndex(), 1);
    QCOMPARE(rowText(model, 1), QStringLiteral("Light|../Resources/tickOn.png|active"));
    QCOMPARE(model.editTextColor(true), QStringLiteral("white"));

    // The active theme again: nothing.
    model.clicked(ZDThemeMdl::kLight);
    QCOMPARE(history.take(), QString());

    // A new instance reads the stored index.
    ZDThemeMdl next;
    QCOMPARE(next.activeTheme(), ZDThemeMdl::kLight);
    QCOMPARE(next.getToolBarName(), QStringLiteral("lightToolbar.png"));

    // Going back mirrors the order, with the clicked row first again, so the signals follow the
    // click and not the row number.
    model.clicked(ZDThemeMdl::kDark);
    QCOMPARE(history.take(), QStringLiteral("dataChanged(0,0-0,1) dataChanged(1,0-1,1) themeChanged"));
    QCOMPARE(ZDThemeMdl().activeTheme(), ZDThemeMdl::kDark);
}

void TstTheme::clickOutsideRowsIgnored()
{
    ZDThemeMdl model;
    SignalHistory history(model);
    // With two rows, 2 is the first index past the end.
    for (int i : {-1, 2, 100})
        model.clicked(i);
    QCOMPARE(history.take(), QString());
    QCOMPARE(model.activeTheme(), ZDThemeMdl::kDark);
    // init() removed the key, so its absence shows that neither making the model nor an ignored
    // click writes an index.
    QVERIFY(!ZDParameters::openSettings()->contains(QStringLiteral("mainWnd/themeIndex")));
}

void TstTheme::modelTester()
{
    ZDThemeMdl model;
    // The tester checks the model when attached and again on the signals it sends, so it has to
    // exist before the clicks. A breach is reported as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.clicked(ZDThemeMdl::kLight);
    model.clicked(ZDThemeMdl::kDark);
    // A table: the rows have no children.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(1, 1)), 0);
}

void TstTheme::fontsByIndex()
{
    ZDThemeMdl model;
    const QStringList families = QFontDatabase().families();
    // Index 1 is used further down, so at least two families have to be installed.
    QVERIFY(families.size() >= 2);
    QCOMPARE(model.getFontFamilySize(), families.size());
    QCOMPARE(model.getFontFamily(0), families.at(0));
    QCOMPARE(model.getFontFamily(families.size() - 1), families.last());
    QCOMPARE(model.getFontFamily(-1), QStringLiteral("Verdana"));
    QCOMPARE(model.getFontFamily(families.size()), QStringLiteral("Verdana"));
    // No resource font is shipped: the application font stays the fallback.
    QCOMPARE(model.getFont(), QStringLiteral("Verdana"));
    QCOMPARE(model.getCurrentFont(), QStringLiteral("Verdana"));

    SignalHistory history(model);
    // From here the two readers part: getFont() and the property give the name that was set, while
    // getCurrentFont() gives the fallback for index 0.
    model.setFontFamily(0);
    QCOMPARE(history.take(), QStringLiteral("currentFontChanged"));
    QCOMPARE(model.getFont(), families.at(0));
    QCOMPARE(model.property("fontFamily").toString(), families.at(0));
    QCOMPARE(model.getCurrentFont(), QStringLiteral("Verdana")); // index 0 reads as the fallback
    // Choosing the family already set sends no signal, unlike setFont(), which reports every call.
    model.setFontFamily(0);
    QCOMPARE(history.take(), QString());
    model.setFontFamily(1);
    QCOMPARE(model.getCurrentFont(), families.at(1));
    QCOMPARE(storedFont(), families.at(1));
    QCOMPARE(history.take(), QStringLiteral("currentFontChanged"));
    // Outside the list: nothing changes.
    model.setFontFamily(families.size());
    model.setFontFamily(-1);
    QCOMPARE(history.take(), QString());
    QCOMPARE(model.getCurrentFont(), families.at(1));
}

void TstTheme::setFontSavesEveryTime()
{
    ZDThemeMdl model;
    SignalHistory history(model);
    QVERIFY(model.setProperty("fontFamily", QStringLiteral("DejaVu Serif")));
    QCOMPARE(storedFont(), QStringLiteral("DejaVu Serif"));
    // With the key gone, setting the same font again must bring it back. A setter that returned
    // early on an unchanged name would leave the store empty.
    ZDParameters::openSettings()->remove(QStringLiteral("applicationFontFamily"));
    model.setFont(QStringLiteral("DejaVu Serif"));
    QCOMPARE(storedFont(), QStringLiteral("DejaVu Serif"));
    // One signal from the property write and one from the direct call, though the second changed
    // no name.
    QCOMPARE(history.take(), QStringLiteral("currentFontChanged currentFontChanged"));
}

void TstTheme::fontMenuFontName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("known family") << "DejaVu Sans" << "DejaVu Sans";
    QTest::newRow("current font") << "Verdana" << "Verdana";
    // A text that is no font family gets the application font, so an entry whose label is not a
    // font name can still be drawn. An empty text is treated the same way.
    QTest::newRow("menu text") << "Colour Theme" << "Verdana";
    QTest::newRow("empty") << "" << "Verdana";
}

void TstTheme::fontMenuFontName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ZDThemeMdl model;
    QCOMPARE(model.getFontMenuFontName(text), expected);
}

// The fallback family resolves to a font of the Debian packages that the scripts install.
void TstTheme::fallbackFontIsInstalled()
{
    ZDThemeMdl model;
    // QFontInfo tells the family the system really picks, where QFont only repeats the name asked
    // for. The fallback name itself need not be installed, but what replaces it must be a DejaVu
    // family.
    const QString resolved = QFontInfo(QFont(model.getFont())).family();
    QVERIFY2(QFontDatabase().families().contains(resolved), qPrintable(resolved));
    QVERIFY2(resolved.startsWith(QLatin1String("DejaVu")), qPrintable(resolved));
}

void TstTheme::resourceFontsInOrder()
{
    // The list holds paths only; it is checked for length and order, not for whether a font loads
    // from them.
    const QStringList fonts = ZDThemeMdl::resourceFonts();
    QCOMPARE(fonts.size(), 12);
    QCOMPARE(fonts.first(), QStringLiteral(":/Resources/fonts/OrlimarSansWebBlack.ttf"));
    QCOMPARE(fonts.at(7), QStringLiteral(":/Resources/fonts/OrlimarSansWebExtraboldItalic.ttf"));
    QCOMPARE(fonts.at(10), QStringLiteral(":/Resources/fonts/OrlimarSansWebMedium.ttf"));
    QCOMPARE(fonts.last(), QStringLiteral(":/Resources/fonts/OrlimarSansWebMediumItalic.ttf"));
}

// The macro makes the application object before any test runs, which QFontDatabase and the font
// matching need.
QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
