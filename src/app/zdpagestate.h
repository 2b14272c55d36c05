// The window's page state: the page slots that write the window's workingAreaStat and keep a page
// code, the loop page's point models, the point filters, the navigation between the tree, the CPU
// table and the window, and the search. Follows the plant's loop types for the loop page.
#pragma once

#include <QObject>
#include <QPointer>

#include "plantlink.h"

class QQuickWindow;
class ZDGenericPoint;
class ZDLoop;
class ZDModelSet;
class ZDPlantModel;
class ZDPointModel;

class ZDPageState : public QObject, public PlantLink
{
    Q_OBJECT

public:
    // The models whose pages are shown; they outlive the page state.
    explicit ZDPageState(ZDModelSet &models);

    // The window whose workingAreaStat the pages write.
    void setWindow(QQuickWindow *window);
    int pageCode() const { return m_pageCode; }
    int getLastSearchTargetType() const { return m_lastSearchTargetType; }
    // Whether the loop page shows a loop without points (a device list may be dropped on it).
    bool emptyLoopShown() const;

    // The tree's page requests to the page slots.
    void connectTree(ZDPlantModel *tree);
    // The window's clicks and the CPU model's selection requests to the tree.
    void connectNavigation();

signals:
    void selectAreaIndex(int areaIndex);
    void selectGroupIndex(int groupIndex);
    void selectSensor(int cpuAddress, int lineIdx, int address);
    void selectModule(int cpuAddress, int lineIdx, int address);
    void voidAddressesFilterFlipped();
    void filterOnPointErrorFlipped();

public slots:
    // Each writes its state into the window's workingAreaStat and keeps its page code; CPU and
    // loop indexes are 0-based, a negative CPU index is ignored.
    void onPlantInfoPageSelected();
    void onGeneralParametersPageSelected();
    void onPwdMngPageSelected();
    void onGeneralAreasPageSelected();
    void onGeneralGroupsPageSelected();
    void onRepeatersPageSelected();
    void onGeneralCPUsPageSelected();
    void onCpuPageSelected(int cpuIndex);
    void onLoopPageSelected(int cpuIndex, int loopIndex);
    void onPointPageSelected(const ZDGenericPoint *pt);
    void onAnnunciatorPageSelected(int cpuIndex);
    void onLoopTypeChanged(uint cpuIndex, uint loopIndex, int newVal);
    void flipFilterOnVoidAddresses(bool emitSignal);
    void flipFilterOnPointError(bool emitSignal);
    // A new plant: the point models show every row, as the loop page's filter switches do then.
    void clearFilters();
    // Selects an area (0), group (1), detector (2) or module (3) through the tree when it exists;
    // numbers 1-based.
    bool doSearch(int targetType, int cpuAddress, int loopIndex, int address);
    // For the loop page out of sight: with lend, the plant's first loop into the point models when
    // they hold no loop, so that the page can make its table rows ahead; whether the models now
    // hold a loop. Without lend, the lent loop leaves them again unless a loop was chosen since.
    bool lendFirstLoop(bool lend);

protected:
    // The loop page follows the plant's loop types, before the tree does.
    void connectPlant(Plant &plant) override;

private:
    void setPageState(const char *state, int code);
    // A copy of loop loopIndex (0-based) of CPU cpuIndex of the plant, which must exist.
    ZDLoop loopAt(int cpuIndex, int loopIndex) const;
    // That loop into a point model, or into all three; nothing without a plant.
    void loadLoop(ZDPointModel *model, int cpuIndex, int loopIndex);
    void loadLoops(int cpuIndex, int loopIndex);

    ZDModelSet &m_models;
    QPointer<QQuickWindow> m_window;
    int m_pageCode = 0;
    // The point models hold the loop lent by lendFirstLoop.
    bool m_loopLent = false;
    int m_lastSearchTargetType = -1;
};
