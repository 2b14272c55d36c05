/*
 * Qt Test calls these slots around the test functions, which reach their plant through m_plant.
 */
#include "planttestcase.h"

#include <QtTest>

#include "plantbuilder.h"

namespace testutil {

PlantTestCase::PlantTestCase(int model, Fill fill) : m_model(model), m_fill(std::move(fill)) {}

PlantTestCase::~PlantTestCase() = default;

void PlantTestCase::initTestCase()
{
    QVERIFY(m_english.install());
}

void PlantTestCase::init()
{
    // On failure QVERIFY returns here, before a plant is made.
    QVERIFY(usePreset(m_model));
    m_plant = std::make_unique<Plant>();
    // Calling an empty std::function would throw.
    if (m_fill)
        m_fill(*m_plant);
}

void PlantTestCase::cleanup()
{
    m_plant.reset();
}

} // namespace testutil
