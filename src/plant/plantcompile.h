// The compile of a plant into what the panel loads: "CFG_IN.BIN" and, with the SIB of the first
// CPU on, "ModbusMap.csv". The plant goes into the image, both outputs are made and written out
// whole, then put in place (the map first); a failure leaves every old file as it was.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Plant;

namespace PlantCompile {

// The files in a folder.
QString cfgPath(const QString &folder);
QString mapPath(const QString &folder);

struct Result {
    QString failed;       // the file not made or not written; empty when both are in place
    QString reason;       // why a write failed, in words; empty when the file was not made
    bool stopped = false; // proceed answered false: nothing written
    QStringList written;  // when ok: the files put in place, the configuration file first
    bool ok() const { return failed.isEmpty() && !stopped; }
};

// Runs the copy of the plant into the image; given the task, returns when it has run.
using Runner = std::function<void(const std::function<void()> &task)>;

// Compiles `plant` into `folder`; `run` (none: this thread) runs the copy of the plant into the
// image, during which the plant tells it is compiling. `proceed` (when given) is asked after the
// copy, before anything is written; false stops the compile with every file as it was.
Result compile(Plant &plant, const QString &folder, const Runner &run = {},
               const std::function<bool()> &proceed = {});

} // namespace PlantCompile
