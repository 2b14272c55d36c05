/*
 * Keeps the main window's size, its maximized flag and the theme index in QSettings under mainWnd.
 * load() fills the fields, with the values they already hold as defaults; the setters change them
 * and mark them dirty, and save() writes nothing unless something is dirty. The theme index has no
 * field here: its two functions read and write the setting directly.
 */
#include "windowgeometry.h"

#include <QDebug>
#include <QSettings>

namespace {
const char kGroup[] = "mainWnd";
} // namespace

WindowGeometry::WindowGeometry() = default;

void WindowGeometry::load()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    width = settings.value(QStringLiteral("width"), width).toInt();
    height = settings.value(QStringLiteral("height"), height).toInt();
    maximized = settings.value(QStringLiteral("maximized"), maximized).toBool();
    settings.endGroup();
    previousWidth = width;
    previousHeight = height;
    qInfo().nospace() << "maximized = " << maximized;
    dirty = false;
}

void WindowGeometry::save()
{
    if (!dirty)
        return;
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("width"), width);
    settings.setValue(QStringLiteral("height"), height);
    settings.setValue(QStringLiteral("maximized"), maximized);
    settings.endGroup();
    dirty = false;
    qInfo().nospace() << "maximized = " << maximized;
}

void WindowGeometry::setWidth(int value)
{
    previousWidth = width;
    width = value;
    dirty = true;
}

void WindowGeometry::setHeight(int value)
{
    previousHeight = height;
    height = value;
    dirty = true;
}

void WindowGeometry::setMaximized(bool value)
{
    maximized = value;
    // The size held before the last setWidth and setHeight comes back: after widths 1000 and then
    // 1920, this stores 1000 again.
    width = previousWidth;
    height = previousHeight;
    dirty = true;
}

int loadThemeIndex()
{
    QSettings settings;
    return int(settings.value(QStringLiteral("mainWnd/themeIndex"), 0u).toUInt());
}

void saveThemeIndex(unsigned index)
{
    QSettings settings;
    settings.setValue(QStringLiteral("mainWnd/themeIndex"), index);
}
