// The file commands that save, ask to save, quit, make a new plant, change the brand or the plant
// type, and the CSV and PDF exports.
#include "filecommands.h"

int main(int argc, char **argv)
{
    return runFileCommands(argc, argv,
                           {QStringLiteral("save"), QStringLiteral("askToSave"), QStringLiteral("saveQuestionOnce"),
                            QStringLiteral("quit"), QStringLiteral("saveAsksBeforeFormulasGoEmpty"),
                            QStringLiteral("formulasQuestionNamesTenAtMost"), QStringLiteral("newPlant"),
                            QStringLiteral("newFileBoxInTheTheme"), QStringLiteral("brandChange"),
                            QStringLiteral("plantTypeChange"), QStringLiteral("loopTypeQuestion"),
                            QStringLiteral("csvExport"), QStringLiteral("pdfExport"),
                            QStringLiteral("pdfWriteFailureKeepsOldReport"), QStringLiteral("csvWriteFailureKeepsOldFiles"),
                            QStringLiteral("saveOnFullDiskSaysWhy"), QStringLiteral("defaultLogLevelStaysShort")});
}

#include "moc_filecommands.cpp"
