// Main-window size and maximized state, kept in the settings group "mainWnd".
#pragma once

struct WindowGeometry
{
    WindowGeometry();

    // Reads "width", "height" and "maximized"; the current values are the defaults.
    void load();
    // Writes the three keys when something changed since load().
    void save();

    // The main window reports every size change and every visibility change.
    void setWidth(int value);
    void setHeight(int value);
    // Also takes back the size from before the latest change: the window
    // reports its new size before it reports the maximized state.
    void setMaximized(bool value);

    int width = 960;
    int height = 720;
    // Before the first size change these hold the current size.
    int previousWidth = 960;
    int previousHeight = 720;
    bool maximized = false;
    bool dirty = true;
};

// "themeIndex" of the group "mainWnd", 0 when absent.
int loadThemeIndex();
void saveThemeIndex(unsigned index);
