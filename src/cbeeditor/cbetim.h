// The time window TIM(days hh.mm hh.mm) and its date fields.
#pragma once

#include <initializer_list>

#include "cbelogic.h"

namespace ZDQ7 {

class CBETimeSlice;

// A two-digit date field of one number.
class CBEDateField : public CBEOperator
{
public:
    int getErrorCount() const override;
    // A digit while the field holds no error.
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    // The first digit creates the number.
    bool add(int token) override;
    // -1 without a number.
    int getValue() const;

protected:
    // top: largest valid value; error: the code of an invalid value.
    CBEDateField(int top, AppErrorCode error);
    // Exactly two digits.
    bool hasTwoDigits() const;

private:
    virtual std::unique_ptr<CBEOperator> createNumber(int token) const = 0;
    int m_top;
    AppErrorCode m_error;
};

// 01-12.
class Month final : public CBEDateField
{
public:
    Month();
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;

private:
    std::unique_ptr<CBEOperator> createNumber(int token) const override;
};

// 01-31.
class Day final : public CBEDateField
{
public:
    Day();
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;

private:
    std::unique_ptr<CBEOperator> createNumber(int token) const override;
};

// 01-99, the years 2001 to 2099.
class Year final : public CBEDateField
{
public:
    Year();
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;

private:
    std::unique_ptr<CBEOperator> createNumber(int token) const override;
};

// TIM(-- hh.mm hh.mm), TIM(MO WE hh.mm hh.mm) or TIM(MM-DD-YY hh.mm hh.mm); the start before
// the end, each at most 23.59. A date must exist in its month and year.
class CBETIM : public CBEListOperator
{
public:
    explicit CBETIM(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    bool canMoveRight() const override;
    // CBE_INVALID_MONTH_INDEX for a day its month does not have; CBE_STIME_GREATER_THAN_END
    // for a start not before the end, from the slice at the cursor on.
    AppErrorCode getErrorCode() const override;
    bool add(int token) override;

    bool isAnyDay() const;
    int weekdayMask() const;
    // 0 without the field, -1 for a field without a number.
    int monthValue() const;
    int dayValue() const;
    int yearValue() const;
    // The first slice from max(pos, 0) to the last child but one; pos becomes its index, or
    // the number of children when there is none.
    const CBETimeSlice *findTimeSlice(int &pos) const;
    bool monthAllowed() const;
    bool dayAllowed() const;
    bool yearAllowed() const;
    bool timeSliceAllowed() const;
    bool weekdayAllowed(int bit) const;
    bool isRangeDone() const;

private:
    bool dayPartDone() const;
    // Month, day and year do not make a date of the calendar.
    bool dateInvalid() const;
    // The slice at or after the cursor does not start before the next one.
    bool startNotBeforeEnd() const;
    bool insertNodes(std::initializer_list<int> tokens, std::unique_ptr<CBEOperator> first = nullptr);
};

} // namespace ZDQ7
