// The plant history's rows whose last step goes to the small plant, opened and given four LIBs.
#include "planthistory.h"

int main(int argc, char **argv)
{
    return runPlantHistory(argc, argv, {QStringLiteral("small")});
}

#include "moc_planthistory.cpp"
