/*
 * Holds the main window's size and maximized state between runs: load() fills the fields from the
 * settings, the setters record changes and mark them dirty, and save() writes only when dirty. The
 * theme index goes straight to the same settings group, without the struct.
 */
#include "windowgeometry.h"

#include <QDebug>
#include <QSettings>

#include "zdparameters.h"

namespace {
const char kGroup[] = "mainWnd";
} // namespace

WindowGeometry::WindowGeometry() = default;

void WindowGeometry::load()
{
    const auto settings = ZDParameters::openSettings();
    settings->beginGroup(QLatin1String(kGroup));
    width = settings->value(QStringLiteral("width"), width).toInt();
    height = settings->value(QStringLiteral("height"), height).toInt();
    maximized = settings->value(QStringLiteral("maximized"), maximized).toBool();
    settings->endGroup();
    previousWidth = width;
    previousHeight = height;
    qInfo().nospace() << "maximized = " << maximized;
    dirty = false;
}

void WindowGeometry::save()
{
    // dirty starts true, so a save() without a load() before it writes the defaults.
    if (!dirty)
        return;
    const auto settings = ZDParameters::openSettings();
    settings->beginGroup(QLatin1String(kGroup));
    settings->setValue(QStringLiteral("width"), width);
    settings->setValue(QStringLiteral("height"), height);
    settings->setValue(QStringLiteral("maximized"), maximized);
    settings->endGroup();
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
    // A 960x720 window that maximizes first reports 1920 and 1080, which leaves 960 and 720 as the
    // previous size; both come back here, so the stored size is the unmaximized one.
    width = previousWidth;
    height = previousHeight;
    dirty = true;
}

int loadThemeIndex()
{
    const auto settings = ZDParameters::openSettings();
    return int(settings->value(QStringLiteral("mainWnd/themeIndex"), 0u).toUInt());
}

void saveThemeIndex(unsigned index)
{
    const auto settings = ZDParameters::openSettings();
    settings->setValue(QStringLiteral("mainWnd/themeIndex"), index);
}
