// Number operands: the generic number and the prefixed indices (C, L, M, S, ".", G, Z).
#pragma once

#include "cbeoperator.h"

namespace ZDQ7 {

// A decimal number of digit leaves. Values beyond the int range read as INT_MAX.
class CBEIndex : public CBEOperator
{
public:
    // Limits from a range: maxValue is the maximum (as unsigned) capped at 99999; maxDigits
    // is 0 (no limit) when minValue >= maxValue, else the digits of the uncapped maximum.
    CBEIndex(int firstToken, int minValue, unsigned maximum);
    // At most digitCount digits: 0 to 10^digitCount - 1 (capped at 99999).
    CBEIndex(int firstToken, int digitCount);

    QString getName() const override;
    int getType() const override;
    // minValue <= value <= maxValue; an empty number reads -1.
    bool isComplete() const override;
    // A digit, unless the number is full at its end or the new value would exceed maxValue.
    bool isEnabled(int token) const override;
    // Inserts a digit after the cursor; in a full number it overwrites the next digit, and at
    // the end of a full number it is dropped.
    bool add(int token) override;

    // -1 without digits.
    int getValue() const;
    int maxDigits() const { return m_maxDigits; }
    int maxValue() const { return m_maxValue; }
    int minValue() const { return m_minValue; }

private:
    friend class CBESensorIndex;
    CBEIndex(int firstToken, int minValue, int maxValue, int maxDigits);

    int m_maxDigits = 0;  // 0 or less: no limit
    int m_maxValue = 0;
    int m_minValue = 0;
};

// The indices below take their prefix token first (CPU, loop, module, sensor and sub-address
// from their creator, group and zone in the constructor). A digit is enabled while the value
// typed so far is within range, wherever the cursor stands; removal on the prefix empties
// the index.

// "C" and digits, 1-64; above: APP_ERR_CBE_C_VAL_TOO_BIG.
class CBECPUIndex : public CBEOperator
{
public:
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    bool removeCurrent() override;
    bool add(int token) override;
    int getValue() const;
};

// "L" and digits, 1-8; above: APP_ERR_CBE_L_VAL_TOO_BIG.
class CBELoopIndex : public CBEOperator
{
public:
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    bool removeCurrent() override;
    bool add(int token) override;
    int getValue() const;
};

// "M" and digits, 1-159; above: APP_ERR_CBE_PT_IDX_TOO_BIG.
class CBEModuleIndex : public CBEOperator
{
public:
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    bool removeCurrent() override;
    bool add(int token) override;
    int getValue() const;
};

// "." and digits, 1-15; above: APP_ERR_CBE_SUB_IDX_TOO_BIG.
class CBESubIndex : public CBEOperator
{
public:
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    bool removeCurrent() override;
    bool add(int token) override;
    int getValue() const;
};

// "S" and a number (0-99999, no digit limit), 1-159; above: APP_ERR_CBE_PT_IDX_TOO_BIG.
class CBESensorIndex : public CBEOperator
{
public:
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    bool removeCurrent() override;
    bool add(int token) override;
    int getValue() const;
};

// "G" and a number, 1-1600; above: APP_ERR_CBE_G_VAL_TOO_BIG. The number's limits come from
// the open plant (1 to its group count) when the first digit is typed, else 1-1600.
class CBEGroupIndex : public CBEOperator
{
public:
    CBEGroupIndex();
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    // Direct: a direct group after the edited one; logic: a group before it.
    AppErrorCode getPlantErrorCode(bool direct, int gLimit) const override;
    bool removeCurrent() override;
    bool add(int token) override;
    int getValue() const;
};

// "Z" and a number, complete within the number's limits: 1 to the plant type's zone count
// of the open plant when the first digit is typed, else 1-2000. Above 2000:
// APP_ERR_CBE_Z_VAL_TOO_BIG. Each error count is logged.
class CBEAreaIndex : public CBEOperator
{
public:
    CBEAreaIndex();
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    AppErrorCode getErrorCode() const override;
    // Above the plant type's zone count.
    AppErrorCode getPlantErrorCode(bool direct, int gLimit) const override;
    bool removeCurrent() override;
    bool add(int token) override;
    int getValue() const;
};

} // namespace ZDQ7
