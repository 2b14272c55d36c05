// The plant history's rows whose last step goes to the filled plant.
#include "planthistory.h"

int main(int argc, char **argv)
{
    return runPlantHistory(argc, argv, {QStringLiteral("filled")});
}

#include "moc_planthistory.cpp"
