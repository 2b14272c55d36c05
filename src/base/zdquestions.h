// Questions and messages the plant and the models put to the user, built on the prompt.
#pragma once

#include <QStringList>

// Yes/No before a loop's protocol changes and its points are removed; silent answers false at
// once without a box. True only for Yes.
bool askChangeLoopType(bool silent);

// Ok/Cancel before a change that could remove plant data (default Cancel), naming under the
// question what goes, one line each (the first ten, then how many more). True only for Ok.
bool askConfirmPlantDataLoss(const QStringList &what = QStringList());

// Ok/Cancel before a Delete clears or removes `rows` rows that hold data (default Cancel), with
// their count; one row or none asks nothing. True for Ok and for a row or none.
bool askRemoveRows(int rows);

// The box that refuses a change over the plant type's loop limit, with the limit in its detail.
void showTooManyLoops(int limit);
