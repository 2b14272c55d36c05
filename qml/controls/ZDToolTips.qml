pragma Singleton
import QtQuick 2.15

// The requests of the tool-tip areas (ZDToolTipHandler) for the one tool tip of the window, which
// follows them: show text at the pointer (left or right aligned to it), or hide it.
QtObject {
    signal requested(string text, bool show, bool leftAlign)
}
