// Device operands: a point read by a logic expression, an output target of a direct one and
// the SUB1 element around an output target.
#pragma once

#include "cbeoperator.h"

namespace ZDQ7 {

// The shared address of a point and an output: CPU, loop, sensor or module address and,
// after a module address, a sub-address (C1L2S17, C1L2M45.3). Only the next legal index can
// be typed.
class CBEDeviceAddress : public CBEOperator
{
public:
    // More than two children, each complete.
    bool isComplete() const override;
    bool isEnabled(int token) const override;
    // A digit goes to the index under the cursor; C, L, S, M and "." start their index.
    bool add(int token) override;
    // On the "C" the address goes; on the "L" everything from the loop on.
    bool removeCurrent() override;

    // Values of the indices; absent: 0 (sub-address 1), an index without digits -1.
    int getCpu() const;
    int getLoop() const;
    int getAddress() const;
    int getSub() const;
    bool hasModule() const;
    bool hasSensor() const;

protected:
    CBEDeviceAddress() = default;
    // Whether "M" may follow the loop, and "." the module address.
    virtual bool modulesAllowed() const = 0;
    virtual bool subAddressAllowed() const = 0;
};

// A device whose state the expression reads.
class CBEPoint : public CBEDeviceAddress
{
public:
    // Holds its "C" with the cursor on it. Without modules only sensor addresses can be typed.
    explicit CBEPoint(bool modulesAllowed = true);
    QString getName() const override;
    int getType() const override;
    // CBE_INV_POINT when the device is missing, not configured or lacks the channel.
    AppErrorCode getPlantErrorCode(bool direct, int gLimit) const override;
    // 2 with a module address, 1 with a sensor address, 0 with neither.
    int getFamily() const;

protected:
    bool modulesAllowed() const override { return m_modulesAllowed; }
    bool subAddressAllowed() const override { return true; }

private:
    bool m_modulesAllowed = true;
};

// A device that a direct expression drives. A sub-address can be typed only for device
// brands 0 and 1.
class CBEActivateOutput : public CBEDeviceAddress
{
public:
    // Holds its "C" with the cursor on it.
    CBEActivateOutput();
    QString getName() const override;
    int getType() const override;
    // CBE_DIRECT_INV_OUT_MODULE for a missing or unconfigured device, CBE_DIRECT_INV_OUT_SUB
    // for a channel it cannot drive.
    AppErrorCode getPlantErrorCode(bool direct, int gLimit) const override;

protected:
    bool modulesAllowed() const override { return true; }
    bool subAddressAllowed() const override;
};

// SUB1(output): the keyword, "(", one output target and ")"; the cursor starts on the target.
class CBESub1 : public CBEOperator
{
public:
    CBESub1();
    QString getName() const override;
    int getType() const override;
    bool isComplete() const override;
    bool isEnabled(int token) const override;
    bool add(int token) override;
    // On the keyword or a parenthesis, or when the target empties, the whole element goes.
    bool removeCurrent() override;
};

} // namespace ZDQ7
