// The file commands that open a plant or an image, start the program with a file, and the recent
// files.
#include "filecommands.h"

int main(int argc, char **argv)
{
    return runFileCommands(argc, argv,
                           {QStringLiteral("cleanFileName"), QStringLiteral("saveFileDialogProposal"),
                            QStringLiteral("openFile"), QStringLiteral("openPathsReachOpenFile"),
                            QStringLiteral("failedOpenKeepsOpenPlant"), QStringLiteral("damagedImageSaysWhy"),
                            QStringLiteral("failedBrandChangeKeepsOpenPlant"), QStringLiteral("imageImportSavesThroughDialog"),
                            QStringLiteral("openAfterNewAsks"), QStringLiteral("startWithOtherSuffixSaysWhy"),
                            QStringLiteral("recentFiles")});
}

#include "moc_filecommands.cpp"
