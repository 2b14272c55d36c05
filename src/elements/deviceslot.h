// The device slot of a board in the image: the device records and names of the board's loops.
// Written loop by loop (ZDLoop::writeConf, defined in deviceslot.cpp) and read back into the loops
// of the board (readDeviceSlot); after the compile, the formulas compiled into the records are
// read back into the points' statuses (readCompiledFormulas).
#pragma once

#include <QString>

#include <functional>

class KRConf;
class ZDFormulaTexts;
class ZDGenericPoint;
class ZDLoop;

// The device records of one image read that make no point of their board: the first kListed are
// logged one by one, their count once by report().
class ZDDroppedRecords
{
public:
    static constexpr int kListed = 20;

    // Counts a record and logs it while fewer than kListed were logged.
    void add(const QString &record);
    int count() const { return m_count; }
    // One warning with the count when any record was dropped.
    void report() const;

private:
    int m_count = 0;
};

// Every used record of device slot `slot` (0 to 63) into the loop of CPU cpu0 + 1 that loopOf
// answers for the record's 1-based loop number (board board0 + 1 and the record's side), with its
// name when the slot's name block belongs to that board. A record that gives no valid point of
// its loop is left out and counted in `dropped`; `formulas` decodes the formulas of one image read.
void readDeviceSlot(int slot, int cpu0, int board0, const std::function<ZDLoop *(int loopNumber)> &loopOf,
                    ZDFormulaTexts &formulas, ZDDroppedRecords &dropped);

// The loop of 0-based CPU cpu0 and 0-based loop loop0 of the CPU; null when the plant has none.
using DeviceLoopLookup = std::function<const ZDLoop *(int cpu0, int loop0)>;
// The compiled formula of every device record into its point's (or module channel's) status,
// block by block, up to the first record without a device or without a point; perBoard is the
// loops per board of the image's panel family.
void readCompiledFormulas(KRConf &image, int perBoard, const DeviceLoopLookup &loopAt);
