// Delays DEL and SDEL and the time slice MM.SS that they and the time window use.
#pragma once

#include "cbelogic.h"

namespace ZDQ7 {

// Two two-digit numbers joined by "." (MM.SS in a delay, hh.mm in a time window).
class CBETimeSlice : public CBEOperator
{
public:
    // limit: largest total value (600 seconds in a delay, 1439 minutes in a time window).
    explicit CBETimeSlice(int limit);
    QString getName() const override;
    int getType() const override;
    // Three children, both numbers of two digits, total value 0 to limit.
    bool isComplete() const override;
    // 1 when the total is above limit or the second number above 60.
    int getErrorCount() const override;
    // A digit while the slice holds no error; "." after a first number of two digits.
    bool isEnabled(int token) const override;
    // CBE_TIME_SLICE_TOO_BIG, else CBE_TIME_SECONDS_TOO_BIG.
    AppErrorCode getErrorCode() const override;
    // A "." left first goes as well.
    bool removeCurrent() override;
    // "." on an empty slice gives 00.
    bool add(int token) override;

    // first * 60 + second; -1 when empty.
    int getSeconds() const;
    int limit() const { return m_limit; }

private:
    int m_limit;
};

// DEL(t1 (condition)) or DEL(t1 t2 (condition)), slices of at most 10.00.
class CBEDEL : public CBEListOperator
{
public:
    explicit CBEDEL(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
    // A first slice, a second one at most 10.00 if any, and exactly one complete condition.
    bool isComplete() const override;
    bool isEnabled(int token) const override;
    bool canMoveRight() const override;
    bool add(int token) override;

protected:
    CBEDEL(int keyword, bool topLevel);
};

// SDEL: DEL under another keyword; never top-level.
class CBESDEL : public CBEDEL
{
public:
    CBESDEL();
    explicit CBESDEL(bool topLevel);
    QString getName() const override;
    int getType() const override;
};

} // namespace ZDQ7
