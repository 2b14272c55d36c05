/*
 * Holds the look of the program: a colour theme, offered as table rows, and a font family. The
 * theme index is loaded at construction and changed by clicked; the colour and image getters
 * choose their value by the current theme through pick, so themeChanged means they have to be read
 * again. Fonts are registered at construction, and the resulting family list serves the getters
 * and setters that take an index. A new theme or font is saved before its change signal goes out.
 * The same colours also feed boxPalette, which keeps widgets in line with QML.
 */
#include "zdthememdl.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>

#include "windowgeometry.h"
#include "zdparametersreference.h"

namespace {

// The theme names are also translation ids: the menu shows qsTrId(themeDescription).
const char *const kThemeNames[] = {QT_TRID_NOOP("Dark"), QT_TRID_NOOP("Light")};

const char kFallbackFont[] = "Verdana";
const char kFontFolder[] = ":/Resources/fonts/";
// The main font file must also be listed here under the same spelling, because registerFonts
// recognises it by comparing full paths.
const char *const kFontFiles[] = {
    "OrlimarSansWebBlack.ttf",       "OrlimarSansWebBlackItalic.ttf",     "OrlimarSansWebBold.ttf",
    "OrlimarSansWebBoldItalic.ttf",  "OrlimarSansWebBook.ttf",            "OrlimarSansWebBookItalic.ttf",
    "OrlimarSansWebExtraBold.ttf",   "OrlimarSansWebExtraboldItalic.ttf", "OrlimarSansWebLight.ttf",
    "OrlimarSansWebLightItalic.ttf", "OrlimarSansWebMedium.ttf",          "OrlimarSansWebMediumItalic.ttf",
};
// The file whose family becomes the application font.
const char kMainFontFile[] = "OrlimarSansWebMedium.ttf";

} // namespace

// Both columns show the same data.
ZDThemeMdl::ZDThemeMdl(QObject *parent)
    : TableModel({QStringLiteral("theme"), QStringLiteral("theme")},
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent),
      currentFont(QLatin1String(kFallbackFont))
{
    initThemes();
    registerFonts();
}

void ZDThemeMdl::initThemes()
{
    themes.clear();
    for (const char *name : kThemeNames)
        themes << QLatin1String(name);
    currentTheme = loadThemeIndex();
    qInfo().nospace() << "Current Theme Index = " << currentTheme;
}

QStringList ZDThemeMdl::resourceFonts()
{
    QStringList out;
    for (const char *file : kFontFiles)
        out << QLatin1String(kFontFolder) + QLatin1String(file);
    return out;
}

// A font file that is not among the resources is skipped; without the main one "Verdana" stays,
// which fontconfig resolves to an installed family.
void ZDThemeMdl::registerFonts()
{
    fontFamilies.clear();
    const QString mainFont = QLatin1String(kFontFolder) + QLatin1String(kMainFontFile);
    for (const QString &path : resourceFonts()) {
        // An id of -1 stands for a missing file and, from addApplicationFont, for one that could
        // not be loaded, so a single test skips both.
        const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
        if (id < 0) {
            qDebug().noquote() << "Font not registered: " + path;
            continue;
        }
        // The family name is read from the loaded font, since it need not match the file name and
        // a QFont is chosen by family.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (path == mainFont && !families.isEmpty())
            currentFont = families.first();
    }
    // Read after the loop, so that the list contains the fonts just registered beside the
    // system's. The font indices used by this class are positions in this list.
    fontFamilies = QFontDatabase().families();
}

QVariant ZDThemeMdl::cell(int row, int, int role) const
{
    const bool active = row == currentTheme;
    switch (role) {
    case themeIconName:
        return active ? QStringLiteral("../Resources/tickOn.png") : QStringLiteral("../Resources/null.png");
    case themeActive:
        return active;
    case themeDescription:
        return themes.at(row);
    default:
        qDebug().noquote().nospace() << "ZDThemeMdl::data:Role: " << role << "\tNot Handled";
        return QVariant();
    }
}

QHash<int, QByteArray> ZDThemeMdl::roleNames() const
{
    // The three names are added to the roles of the base model, which stay available.
    QHash<int, QByteArray> names = TableModel::roleNames();
    names.insert(themeIconName, "themeIconName");
    names.insert(themeActive, "themeActive");
    names.insert(themeDescription, "themeDescription");
    return names;
}

void ZDThemeMdl::clicked(int i)
{
    qDebug().noquote().nospace() << "\t\tclicked on index = " << i;
    // A click on the theme already active ends here too, so nothing is saved and no signal is
    // sent.
    if (i == currentTheme || i < 0 || i >= themes.size())
        return;
    // Two rows change: the old one loses its tick and the new one gains it. currentTheme has to be
    // set before the row signals, because cell compares against it when the views read again.
    const int previous = currentTheme;
    currentTheme = i;
    saveThemeIndex(unsigned(i));
    emitRowChanged(i);
    emitRowChanged(previous);
    // The row signals refresh only the theme list; colours and images come from getters that
    // dataChanged does not cover.
    emit themeChanged();
}

// A stored index without a row has nothing to refresh.
void ZDThemeMdl::emitRowChanged(int row)
{
    // The range runs to the last column, as both columns show the same data.
    if (row >= 0 && row < themes.size())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

QString ZDThemeMdl::pick(const char *dark, const char *light) const
{
    // Dark is the default: whatever isLight does not claim gets the first argument.
    return QLatin1String(isLight() ? light : dark);
}

QString ZDThemeMdl::getToolBarName() const
{
    return pick("Toolbar.png", "lightToolbar.png");
}

QString ZDThemeMdl::toolTipBgImage() const
{
    return pick("Fondo_2.png", "lightFondo_2.png");
}

QString ZDThemeMdl::toolTipTextColor() const
{
    return pick("white", "black");
}

QString ZDThemeMdl::menuBgImage() const
{
    return pick("menuBar.png", "lightMenuBar.png");
}

QString ZDThemeMdl::menuTextColor(bool enabled) const
{
    // Only the dark theme sets disabled entries apart, in light grey; the light theme uses black
    // for both.
    return pick(enabled ? "white" : "lightgrey", "black");
}

QString ZDThemeMdl::waBgImage() const
{
    return pick("WorkigArea_BLU.png", "lightWorkinAreaBg.png");
}

// Image.Tile in both themes.
int ZDThemeMdl::waBgFillMode() const
{
    return 3;
}

QString ZDThemeMdl::editTextColor(bool selected) const
{
    // Selected text takes the opposite colour because its ground is boxBorderColor: black on white
    // in the dark theme, white on black in the light one.
    return selected ? pick("black", "white") : pick("white", "black");
}

QString ZDThemeMdl::infoBarBgImage() const
{
    return pick("Infobar.png", "lightInfobar.png");
}

QString ZDThemeMdl::rowBgColor(bool selected) const
{
    // The unselected colour has an alpha of zero, so the row is transparent and the ground behind
    // it shows through.
    const QString colour = selected ? pick("#e8e7e7", "#1a2129") : QStringLiteral("#00000000");
    qInfo().noquote() << "rowBgColor = " + colour;
    return colour;
}

QString ZDThemeMdl::placeholderTextColor(bool) const
{
    return pick("#e8e7e7", "#353333");
}

QString ZDThemeMdl::warningTextColor() const
{
    return pick("#ff6b6b", "#a00000");
}

QString ZDThemeMdl::boxBorderColor() const
{
    // Shared with the tool tip text, so a change there also moves the border and the highlight of
    // boxPalette, and must still contrast with editTextColor(true).
    return toolTipTextColor();
}

QString ZDThemeMdl::boxFillColor() const
{
    return pick("#1a2129", "#e4dbdb");
}

QString ZDThemeMdl::tabBgImage() const
{
    return pick("tabPage.png", "lightTabPage.png");
}

QVariantList ZDThemeMdl::textGroundPairs() const
{
    // Pairs each text colour with what lies behind it in the current theme. The ground may be a
    // colour or an image name, so a reader must handle both: in the dark theme "menu entry" is
    // white on #1a2129, while "menu bar" is white on menuBar.png.
    const struct {
        const char *name;
        QString text;
        QString ground;
    } pairs[] = {
        {"menu bar", menuTextColor(true), menuBgImage()},
        {"menu bar disabled", menuTextColor(false), menuBgImage()},
        {"menu entry", editTextColor(false), boxFillColor()},
        {"menu entry highlighted", editTextColor(true), boxBorderColor()},
        {"menu entry disabled", menuTextColor(false), boxFillColor()},
        {"edit box", editTextColor(false), boxFillColor()},
        {"edit box selection", editTextColor(true), editTextColor(false)},
        {"placeholder", placeholderTextColor(false), boxFillColor()},
        {"edit box refused", warningTextColor(), boxFillColor()},
        {"tool tip", toolTipTextColor(), toolTipBgImage()},
        {"working area", editTextColor(false), waBgImage()},
        {"information bar", toolTipTextColor(), infoBarBgImage()},
        {"tab", editTextColor(false), tabBgImage()},
        {"message box", editTextColor(false), boxFillColor()},
        {"message box disabled", menuTextColor(false), boxFillColor()},
        {"message box selection", editTextColor(true), boxBorderColor()},
    };
    QVariantList out;
    for (const auto &p : pairs)
        out << QVariantMap{{QStringLiteral("name"), QLatin1String(p.name)},
                           {QStringLiteral("text"), p.text},
                           {QStringLiteral("ground"), p.ground}};
    return out;
}

QPalette ZDThemeMdl::boxPalette() const
{
    const QColor fill(boxFillColor());
    // Bevels and shades of the buttons are worked out from the fill.
    QPalette palette(fill, fill);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor sets the role for all groups, so the disabled colour has to
        // follow; in the other order it would be overwritten.
        palette.setColor(role, QColor(editTextColor(false)));
        palette.setColor(QPalette::Disabled, role, QColor(menuTextColor(false)));
    }
    palette.setColor(QPalette::Base, fill);
    palette.setColor(QPalette::AlternateBase, fill);
    palette.setColor(QPalette::PlaceholderText, QColor(placeholderTextColor(false)));
    // The highlight and its text are set as a pair; the usual text colour equals the highlight in
    // both themes and would vanish on it.
    palette.setColor(QPalette::Highlight, QColor(boxBorderColor()));
    palette.setColor(QPalette::HighlightedText, QColor(editTextColor(true)));
    return palette;
}

int ZDThemeMdl::getFontFamilySize() const
{
    return fontFamilies.size();
}

QString ZDThemeMdl::getFontFamily(int id) const
{
    // An index outside the list gives the fallback name, where at() would not be allowed.
    if (id >= 0 && id < fontFamilies.size())
        return fontFamilies.at(id);
    return QLatin1String(kFallbackFont);
}

QString ZDThemeMdl::getCurrentFont() const
{
    if (fontFamilyIndex > 0 && fontFamilyIndex < fontFamilies.size())
        return fontFamilies.at(fontFamilyIndex);
    return QLatin1String(kFallbackFont);
}

void ZDThemeMdl::setFontFamily(int idx)
{
    // Choosing the index already held saves nothing and emits nothing.
    if (idx == fontFamilyIndex || idx < 0 || idx >= fontFamilies.size())
        return;
    // The index is set first, because setFont emits currentFontChanged and getCurrentFont reads
    // the index.
    fontFamilyIndex = idx;
    setFont(fontFamilies.at(idx));
}

void ZDThemeMdl::setFont(const QString &font)
{
    // Takes the name as given, without looking it up in the family list, and leaves
    // fontFamilyIndex alone.
    currentFont = font;
    ZDParametersReference().SaveApplicationFontFamilyName(font);
    emit currentFontChanged();
}

QString ZDThemeMdl::getFontMenuFontName(const QString &text) const
{
    // A text that names no known family, such as an ordinary menu caption, is shown in the current
    // font.
    if (text == currentFont || fontFamilies.contains(text))
        return text;
    return currentFont;
}
