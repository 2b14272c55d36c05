// The plant history's rows whose last step goes to the plant of four loops and the one-CPU plant of the other panel model.
#include "planthistory.h"

int main(int argc, char **argv)
{
    return runPlantHistory(argc, argv, {QStringLiteral("four loops"), QStringLiteral("VTJ1 one CPU")});
}

#include "moc_planthistory.cpp"
