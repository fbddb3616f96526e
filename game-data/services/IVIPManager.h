#pragma once
// The VIP subscription flag. The default is no VIP.

class IVIPManager {
public:
    virtual ~IVIPManager() = default;
    /// The player holds an active VIP subscription (the VIP manager's flag `isVip`).
    virtual bool isVip() const { return false; }
};
