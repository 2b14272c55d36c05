// The compile command's work run off the GUI thread while the window keeps painting.
#pragma once

#include <functional>

#include "apperrors.h"

class Plant;
class QWindow;

// Runs task as one task of the global thread pool. Until it ends the GUI thread goes on
// processing events (painting, timers) while user input to every window but `open` (none when
// null) is dropped.
void runWithInputBlocked(const std::function<void()> &task, const QWindow *open = nullptr);

// Bodies of tasks for the thread pool that no command runs.
// Plant::copyFrom on plant; its result.
AppErrorCode copyFromTask(Plant *plant);
// The zone usage counted again, then every formula checked.
void recheckTask(Plant *plant);
// The image's blocks 2 to 198 back to their defaults at record version 0x2602; the image's result.
int resetImageTask();
