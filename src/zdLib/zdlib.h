// One loop interface board of a CPU: its loops, its board byte and its device slot in the image.
#pragma once

#include <QString>

#include <vector>

#include "deviceslot.h"
#include "zdloop.h"

struct CsvFrame;

class ZDLib
{
public:
    // Board `idx` (1 to 4) of CPU `cpuIndex` (1 to 64), neither 0. Board 1 starts enabled with
    // its loops read from the image; any other starts disabled and without loops.
    ZDLib(unsigned cpuIndex, unsigned idx);
    // Board board0 + 1 of CPU cpu0 + 1 rebuilt from the image: line settings from the board
    // byte, devices and names from device slot `slot`; `formulas` (optional) decodes the formulas
    // of one image read. A record that gives no valid point of its loop is left out and counted
    // in `dropped` (optional; without it the board reports its own).
    // `spare` (optional): a board whose points are made into this one's (ZDLoop::givePoints),
    // leaving its loops without points.
    ZDLib(int cpu0, int board0, int slot, ZDFormulaTexts *formulas = nullptr, ZDDroppedRecords *dropped = nullptr,
          ZDLib *spare = nullptr);
    ZDLib(const ZDLib &) = default;
    ZDLib &operator=(const ZDLib &) = default;
    ZDLib(ZDLib &&) noexcept = default;
    ZDLib &operator=(ZDLib &&) noexcept = default;
    virtual ~ZDLib() = default;

    // The board's flags and numbers without its loops, for lists that show boards, not devices.
    ZDLib withoutLoops() const;

    // Loops a board carries in the image's panel family (1 or 2).
    static int loopsPerBoard();

    bool isEnabled() const { return m_enabled; }
    int index() const { return m_idx; }
    int cpu() const { return m_cpuIndex; }
    int loopCount() const { return int(m_loops.size()); }
    // The loop at `position` (0-based on the board); null when there is none.
    ZDLoop *loop(int position);
    const ZDLoop *loop(int position) const;

    // Entry `index` of the family's list of the loop with 0-based CPU loop number loopNumber0
    // (its position on this board is loopNumber0 mod loops per board); null when there is none.
    ZDGenericPoint *point(int loopNumber0, int index, int family);
    // ZDLoop::countPoints over the loops, enabled or not; of the loop at `position` (0 without one).
    int countPoints(int protocolMask, int familyMask, int inputTypeMask) const;
    int countLoopPoints(int position, int protocolMask, int familyMask, int inputTypeMask) const;
    // ZDLoop::isEmpty of the loop at `position`; false without one.
    bool isLoopEmpty(int position) const;
    // True for a disabled board, else every loop has its zones.
    bool areAreasAssigned() const;
    // False for a disabled board, else some loop has them.
    bool hasCBEErrors() const;
    bool hasInvalidTorvaInputs() const;
    // One debug log line.
    void dump() const;

    // No change when `enable` is the present flag. Enabling a board without loops creates them
    // from the image; otherwise `reset` resets every loop.
    void setEnabled(bool enable, bool reset);
    // Disabled, every loop reset.
    void disable();
    void resetLoops();
    // Compiles the formulas of an enabled board.
    void compileCBE();
    // ZDLoop::setOpen of the loop at `position`; false without one.
    bool setLoopOpen(int position, bool open);
    // ZDLoop::changeType of the loop at `position` for a type 0, 1 or 2; false otherwise.
    bool setLoopType(int position, int type);
    // Takes a copy of a loop of this CPU and board; any other loop is ignored.
    void setLoop(const ZDLoop &loop);
    // ZDLoop::storePoint into the point's loop when it is one of this board's; else nothing.
    void setPoint(const ZDGenericPoint *point);
    // The same, taking the point's texts; point is left to be discarded.
    void setPoint(ZDGenericPoint &&point);
    // ZDLoop::replaceSensor (family 1) or replaceModule into the point's loop on this board.
    void replacePoint(const ZDGenericPoint &point);

    // Writes the board byte and, for an enabled board, takes the first free device slot, writes
    // its header and lets every loop write its devices into it. LIB_ERR_FULL (logged, no slot
    // touched) when all 64 slots are taken; a loop's error passed on; LIB_ERR_NOT_FOUND when a
    // block is not at the current record version; else LIB_OK. The image's change reactions are
    // held back meanwhile.
    int writeConf() const;
    // The CSV file of every loop of an enabled board into `folder`; false when one failed.
    bool exportCSV(const QString &folder, const CsvFrame &frame) const;

private:
    ZDLib() = default;
    void createLoops(ZDLoop::PointList *spare = nullptr);
    // The loop that holds CPU loop number `loopNumber` (1-based) when it is on this board.
    ZDLoop *loopOf(int cpu, int loopNumber);
    void readLineSettings(int cpu0, int board0);
    void loadDevices(int cpu0, int board0, int slot, ZDFormulaTexts &formulas, ZDDroppedRecords &dropped);
    int writeBoardByte() const;
    int writeSlot() const;

    bool m_enabled = false;
    int m_idx = 0;        // 1 to 4 within the CPU
    int m_cpuIndex = 0;   // 1 to 64
    std::vector<ZDLoop> m_loops;
};
