// The compile command's work run off the GUI thread while the window keeps painting.
#pragma once

#include <functional>

class QWindow;

// Runs task as one task of the global thread pool. Until it ends the GUI thread goes on
// processing events (painting, timers) while user input to every window but `open` (none when
// null) is dropped.
void runWithInputBlocked(const std::function<void()> &task, const QWindow *open = nullptr);
