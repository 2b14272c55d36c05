/*
 * Blocks the caller until fillAll returns, with the wait cursor set before it and restored after.
 */
#include "zdtestfill.h"

#include <QCursor>
#include <QGuiApplication>

#include "planttestfiller.h"

void fillPlantForTest(Plant *plant)
{
    PlantTestFiller filler(plant);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    filler.fillAll();
    QGuiApplication::restoreOverrideCursor();
}
