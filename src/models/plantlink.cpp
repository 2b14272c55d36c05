/*
 * Swaps the plant a model works on: setPlant() cuts the old connections before connectPlant()
 * makes new ones through keep(), so none of them outlives the change.
 */
#include "plantlink.h"

#include <QDebug>

#include "plant.h"

PlantLink::PlantLink() = default;

PlantLink::~PlantLink() = default;

Plant *PlantLink::plant() const
{
    return m_plant.data();
}

void PlantLink::setPlant(Plant *plant)
{
    if (plant == m_plant)
        return;
    // Cut by handle, so other connections to that plant stay.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_plant = plant;
    if (plant)
        connectPlant(*plant);
}

void PlantLink::connectPlant(Plant &)
{
}

void PlantLink::keep(const QMetaObject::Connection &connection, const char *signal)
{
    if (connection)
        m_connections << connection;
    else
        qCritical("Connecting SIGNAL %s: FAILED", signal);
}
