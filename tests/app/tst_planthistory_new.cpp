// The plant history's rows whose last step goes to a new plant of either type.
#include "planthistory.h"

int main(int argc, char **argv)
{
    return runPlantHistory(argc, argv, {QStringLiteral("0"), QStringLiteral("1")});
}

#include "moc_planthistory.cpp"
