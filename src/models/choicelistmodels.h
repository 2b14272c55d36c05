// The lists behind the pages' combo boxes and choosers: event-filter types, zones, LIB counts,
// fast-input partner addresses, plant types and detector alarm levels. In every list but the
// partner addresses the row is the value the page stores.
#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include "plantlink.h"
#include "tablemodel.h"

class Configuration;
class ZDLoop;

// One column of choices; data is also a slot for the pages, and a role a list does not answer is
// logged as "<class>::data:Role  <role> \tNot Handled".
class ChoiceListModel : public TableModel
{
    Q_OBJECT

public:
    explicit ChoiceListModel(QObject *parent = nullptr);

public slots:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    // The log line of an unanswered role; an invalid value.
    QVariant notHandled(int role) const;
};

// The sixteen event-filter types; the row is the type code.
class ZDEventFilterModel : public ChoiceListModel
{
    Q_OBJECT

public:
    enum Roles { filterName = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit ZDEventFilterModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The labels of type codes 0 to 15 in the current language.
    void fill();

public slots:
    void onApplicationLanguageChanged();

protected:
    int rows() const override { return m_rows.size(); }
    QVariant cell(int row, int column, int role) const override;

private:
    struct Row {
        QString name;
    };
    QVector<Row> m_rows;
};

// "Unassigned to Zone", then one row per zone of the plant: the row is the zone number.
// Empty without a plant.
class ZDAreaListModel : public ChoiceListModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles { areaDescription = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    // The rows of plant, which the model keeps.
    explicit ZDAreaListModel(Plant *plant = nullptr, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    void rebuildModel();
    // "<n>: <description>", or "<n>" for an empty description.
    static QString zoneText(int number, const QString &description);

public slots:
    // Zone positions (number - 1) whose description became newVal; one dataChanged over the
    // rows replaced. Positions outside the list are skipped.
    void onAreaDescriptionChanged(QList<int> selection, QString newVal);
    void onApplicationLanguageChanged();

protected:
    int rows() const override { return m_rows.size(); }
    QVariant cell(int row, int column, int role) const override;

private:
    struct Row {
        QString text;
    };
    QVector<Row> m_rows;
};

// The LIB counts a CPU of the image's panel family may carry: row r stands for r + 1 LIBs.
// Follows the LIB counts of the plant handed in: the list is rebuilt on each change.
class ZDLibModel : public ChoiceListModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles { name = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit ZDLibModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // Appends the names of 1, 2 or 4 counts, by the family's lines per CPU and per LIB.
    void fill();
    // Empties the list and fills it again.
    void rebuildModel();

public slots:
    // Lookups in a number list that nothing fills: 0 for nlib 0, else -1; and 0.
    int getIndexFromNLib(int nlib);
    int getnLibFromIndex(int index);

protected:
    int rows() const override { return m_rows.size(); }
    QVariant cell(int row, int column, int role) const override;
    void connectPlant(Plant &plant) override;

private:
    struct Row {
        QString name;
    };
    QVector<Row> m_rows;
    QVector<int> m_libNumbers; // never filled: the pages store the row + 1
};

// "None", then the addresses of the detectors of one loop that a TORVA fast-input module may name
// (ADVANCED, hardware type 65).
class ZDPinnModel : public ChoiceListModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles { deviceAddress = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit ZDPinnModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The loop at 0-based CPU and loop positions of the plant; the rows stay as they are
    // without a plant or when a position lies outside it.
    void setLoop(int cpuIndex, int loopIndex);
    // "None" and the partner addresses of loop (only "None" for null).
    void fillFromLoop(const ZDLoop *loop);

public slots:
    // The address of a row after "None"; an invalid value for row 0 and outside the rows.
    QVariant getDeviceAddress(int index);

protected:
    int rows() const override { return m_rows.size(); }
    QVariant cell(int row, int column, int role) const override;

private:
    struct Row {
        QString address;
    };
    QVector<Row> m_rows;
};

// The two plant types: row 0 stand-alone, row 1 networked, each with its branded image.
class ZDPlantTypeModel : public ChoiceListModel
{
    Q_OBJECT

public:
    enum Roles { name = Qt::UserRole + 1, icon, tyEnabled };
    Q_ENUM(Roles)

    // Images of `config` (Configuration::instance() when null) for its first CPU type.
    explicit ZDPlantTypeModel(Configuration *config = nullptr, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

public slots:
    // The names again; images and enabled flags stay.
    void onApplicationLanguageChanged();

protected:
    int rows() const override { return kTypes; }
    QVariant cell(int row, int column, int role) const override;

private:
    static constexpr int kTypes = 2;
    void setNames();

    struct Row {
        QString name;
        QString icon; // "../Resources/" and the branded name
        bool enabled = true;
    };
    Row m_rows[kTypes];
};

// The five alarm levels of a detector, named for the detector's alarm-level model type
// (0 plain, 1 to 3 with their obscuration steps); the row is the level - 1.
class SensorAllarmLevelModel : public ChoiceListModel
{
    Q_OBJECT

public:
    enum Roles { levelName = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit SensorAllarmLevelModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int modelType() const { return m_modelType; }

signals:
    void levelsNameUpdated();

public slots:
    // "Level <row + 1>" with the model type's suffix; the prefix alone outside the levels.
    QString getLevelName(int rowIndex, int modelType) const;
    QString getLevelName(int rowIndex) const;
    // A different type resets the model.
    void setModelType(int type);
    // An empty reset (the names are made when asked), then levelsNameUpdated.
    void onApplicationLanguageChanged();

protected:
    int rows() const override { return m_levelCount; }
    QVariant cell(int row, int column, int role) const override;

private:
    int m_modelType = 0;
    int m_levelCount = 5;
};
