// The tone command TONE(tone volume Z<first>:Z<last> (condition)) and its number fields.
#pragma once

#include "cbelogic.h"

namespace ZDQ7 {

// A number from 1 to a maximum, the maximum fixed when the field is made.
class CBESirenField : public CBEOperator
{
public:
    // 1 without a number, at 0 or above the maximum.
    int getErrorCount() const override;
    AppErrorCode getErrorCode() const override;
    // The first digit creates the number.
    bool add(int token) override;
    // -1 without a number.
    int getValue() const;
    int maximum() const { return m_maximum; }

protected:
    CBESirenField(int maximum, AppErrorCode error);
    const CBEOperator *number() const { return child(0); }

private:
    int m_maximum;
    AppErrorCode m_error;
};

// The tone, 1 to 33 and at most the brand's tone count; two digits.
class ToneIndex final : public CBESirenField
{
public:
    ToneIndex();
    QString getName() const override;
    int getType() const override;
    bool isEnabled(int token) const override;
};

// The volume, 1 to 4 and at most the brand's volume levels; one digit.
class VolumeIndex final : public CBESirenField
{
public:
    VolumeIndex();
    QString getName() const override;
    int getType() const override;
    bool isEnabled(int token) const override;
};

// Highest tone and volume that can be typed: the fixed limits, lowered to the brand's siren
// limits when a brand access is installed.
int maxToneIndex();
int maxVolumeIndex();

// TONE(tone volume Z<first>:Z<last> (condition)); the first zone at most the last. Always
// top-level.
class CBETONE : public CBEListOperator
{
public:
    CBETONE();
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    int getErrorCount() const override;
    bool isEnabled(int token) const override;
    bool canMoveRight() const override;
    // The children's codes, then CBE_INVALID_AREA_INTERVAL for a last zone below the first.
    AppErrorCode getErrorCode() const override;
    bool add(int token) override;

    // 0 without the field, -1 for a field without a number.
    int toneValue() const;
    int volumeValue() const;
    // Index of the first zone index, or of the last one after it; -1 when none.
    int zonePosition(bool first) const;
    // -1 when none.
    int firstZone() const;
    int secondZone() const;
    bool firstZoneAllowed() const;
    bool secondZoneAllowed() const;
    bool conditionAllowed() const;
    bool isDone() const;

private:
    bool zonesReversed() const;
};

} // namespace ZDQ7
