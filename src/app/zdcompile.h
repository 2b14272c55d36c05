// Steps of the compile command: work run off the GUI thread while the window keeps painting, and
// output files put in place only when written whole.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Runs task as one task of the global thread pool. Until it ends the GUI thread goes on
// processing events (painting, timers) while user input to every window is dropped.
void runWithInputBlocked(const std::function<void()> &task);

// What a library writer makes of a file: its bytes, or the failure it reported.
struct WrittenFile {
    bool ok = false;
    QByteArray bytes;
};

// Lets writer (a library writer taking a file path in the local 8-bit encoding and answering a
// library result, above 0 for a failure) write a temporary file and reads it back.
WrittenFile writeToMemory(const std::function<int(const char *path)> &writer);

// Puts bytes at path through a temporary file beside it and a rename: the file at path is either
// the old one or the new one whole. False (logged) when it could not be written.
bool replaceFile(const QString &path, const QByteArray &bytes);
