// The plant a model reads and edits, handed in by whoever owns the model. A model that follows
// some of the plant's signals connects them in connectPlant; those connections go when another
// plant (or none) is handed in.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

class Plant;

class PlantLink
{
public:
    PlantLink();
    PlantLink(const PlantLink &) = delete;
    PlantLink &operator=(const PlantLink &) = delete;

    // The plant handed in last; null before one is handed in and once it is deleted. Not owned.
    Plant *plant() const;
    // Drops the connections to the plant held before, holds `plant` and, when it is not null,
    // lets the model connect to it. Nothing for the plant already held.
    void setPlant(Plant *plant);

protected:
    ~PlantLink();

    // The model's own connections to a new plant, each handed to keep(). Nothing by default.
    virtual void connectPlant(Plant &plant);
    // Holds a connection until the plant changes; a failed one is logged with the signal's name.
    void keep(const QMetaObject::Connection &connection, const char *signal);

private:
    QPointer<Plant> m_plant;
    QList<QMetaObject::Connection> m_connections;
};
