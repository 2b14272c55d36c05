// The plant's secondary CPUs (every CPU but the first), edited on a copy of the plant's CPU system
// without its loops. Row r is the CPU at position r + 1, CPU number r + 2. An accepted edit goes
// out as cpuDeviceModified, made on the plant's own CPU, for the application object to write into
// the plant; a refused or idle one comes back to the page as revertData. The plant handed in gives
// the loop limits, and its description, SIB, LIB count and power-alert changes reach the rows by
// themselves.
#pragma once

#include <QPointer>
#include <QVector>

#include <functional>

#include "cpusystem.h"
#include "plantlink.h"
#include "tablemodel.h"

class Plant;

class ZDCPUModel : public TableModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles {
        itemIconName = Qt::UserRole + 1, // branded "centrale%1.png" for the CPU's board type
        itemIndex,                       // "#%1", CPU number right-aligned in 2
        itemEnableStat,                  // bool
        itemLibCount,                    // active LIB count (0 for a disabled CPU)
        itemSibStat,                     // bool, read-only
        itemUPSPresent,                  // bool
        itemDescription,                 // QString
    };
    Q_ENUM(Roles)

    // Copies the CPU system of `plant` when it is not null.
    explicit ZDCPUModel(const Plant *plant, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The validated edit of one role of a row; always false (the page reads the roles again).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // A new copy of the plant's CPU system; with null the copy stays (the reset still runs).
    void rebuildModel(const Plant *plant);
    // Takes the listed roles of dev into the CPU of the same number and signals its row
    // (the main CPU, number 1, has no row).
    void updateCPU(const CPUDevice &dev, const QVector<int> &roles);

    const CPUSystem &cpuSystem() const { return m_cpus; }
    // The itemIndex text of a CPU number.
    static QString indexText(int number);

signals:
    void cpuDeviceModified(const CPUDevice &dev, const QVector<int> &roles);
    void selectCPURqst(unsigned int cpuIndex);
    void revertData(int revertIndex);

public slots:
    // Logs the call; changes nothing and answers true.
    bool setData(int rowIndex, int columnIndex, QVariant value);
    bool isSameIndex(QString strIndex, int index);
    // selectCPURqst(rowIndex + 1) for rowIndex -1 (the main CPU) or a row; nothing below -1.
    void selectCPU(int rowIndex);

protected:
    int rows() const override;
    QVariant cell(int row, int column, int role) const override;
    void connectPlant(Plant &plant) override;

private:
    // Emits revertData for the row; false.
    bool refuse(int row);
    // Makes the edit on the plant's CPU of the row (on the copy's without a plant), takes the
    // result into the copy and emits cpuDeviceModified with it and the role, then dataChanged of
    // the index; false.
    bool accept(const QModelIndex &index, int role, const std::function<void(CPUDevice &)> &edit);
    // Turned off where the file would then leave out data of the CPU (Plant::dataLeftOutWhenDisabled),
    // only after the plant's data question answered Ok.
    bool setEnabled(const QModelIndex &index, bool on);
    bool setLibCount(const QModelIndex &index, const CPUDevice &cpu, unsigned count);
    // Whether the plant can take `extraLoops` more loops; shows the loop-limit message when
    // it cannot.
    static bool loopsFit(const Plant &plant, qint64 extraLoops);

    CPUSystem m_cpus;
    QPointer<const Plant> m_source; // the plant copied last
};
