// The CBE simulator: plays a script of timed commands against the configuration image
// (KRConf::instance()) with the runtime of cberuntime.h, simulating CPU 1 and board 1, and writes
// a report of every module output and group that changes, with millisecond time stamps.
//
// Script: lines of at most 255 characters, each "key=value", a comment ("#...") or blank.
//   time=h:m[:s]      the simulated clock's time of day (values beyond the day carried over)
//   date=m.d.yyyy     the simulated clock's date (month and day beyond the calendar carried over)
//   Either is refused when the time it gives lies before the epoch, where the clock starts, or after
//   the year 9999.
//   delay=s           seconds before the next line (at least 0.5 s, at most 86400 s)
//   comment=text      copied to the report
//   cmd=RESET         both sides initialised again; cmd=TIMESTAMP the simulated time
//   C<c>L<l>S<a>=NORM|ALARM|PRE|FAULT   a detector
//   C<c>L<l>M<a>=OFF|ON|FAULT           a module (numbers beyond the device space: not configured)
// Lines are read more than 500 ms (or the delay given) after the end of the line before; the run
// ends 2.5 s after the last line.
//
// All time is read from the runtime's clock (CBE_SetClock): on a virtual clock the run takes no
// time of its own and gives the time stamps of an ideal host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "KRData/deviceprog.h"
#include "OS/os.h"

constexpr uint32_t CBE_SIM_LINE_MAX = 255;
constexpr uint32_t CBE_SIM_COMMAND_MS = 500;
constexpr uint32_t CBE_SIM_DELAY_MAX_S = 86400;

// Where a run's report goes: its bytes in order. write() answers false once the report has failed;
// finish() writes out what is left and answers whether the whole report was written.
class CBESimReport
{
public:
    virtual ~CBESimReport() = default;
    virtual bool write(const char *text, size_t size) = 0;
    virtual bool finish() = 0;
};

// 0 after a complete run; 1 when the report cannot be created, or when any of its bytes or its
// close failed ("Errore scrittura file" in the log: the run itself goes to its end).
int CBE_Simulate(FILE *script, const char *reportPath);
// The run into a report the caller opened; the header names it `reportName`. 0 after a complete run,
// 1 when a write or the report's finish() failed.
int CBE_SimulateInto(FILE *script, CBESimReport &report, const char *reportName);

// One report line (at most 255 characters): to standard output and, during a run, to the report.
void CBE_SimPrint(const char *fmt, ...) OS_PRINTF_FMT(1, 2);
// Module outputs and group statuses of the CPU image that differ from the last ones reported.
void CBE_SimReport(CBESimReport *report);
void CBE_SimSyntaxError(CBESimReport *report, const char *line);
void CBE_SimReportPointExcl(bool exclude, const KRData::PointRef &ref, uint16_t zone);
void CBE_SimReportZoneExcl(bool exclude, uint16_t zone);
void CBE_SimReportTone(uint8_t tone, uint8_t volume, uint16_t firstZone, uint16_t lastZone);

// Milliseconds since the first call (which gives 0).
long CBE_SimMs();
// The simulated clock set to `t` seconds since the epoch; returns the simulated now.
int64_t CBE_ResetSimClock(int64_t t);
int64_t CBE_SimNow();

// The log buffer of 4 MiB.
void CBE_LogInit();
// type 0 an error, 1 a warning, others plain text.
void CBE_LogMsg(int type, const char *fmt, ...) OS_PRINTF_FMT(2, 3);
// The log buffer written to its file: the error log's once an error was logged, else the log's.
// Without a file named for it nothing is written and nothing said; a named file that cannot be
// written is told on the console with its name.
void FlushLog();
const char *CBE_LogText();
uint32_t CBE_LogErrors();

// The device index checked against the device records, into the log buffer; 64.
int CBE_DumpConfig();
