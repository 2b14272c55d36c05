// The plant history's rows whose last step goes to the two full CPUs and the sixteen CPUs.
#include "planthistory.h"

int main(int argc, char **argv)
{
    return runPlantHistory(argc, argv, {QStringLiteral("two full CPUs"), QStringLiteral("sixteen CPUs")});
}

#include "moc_planthistory.cpp"
