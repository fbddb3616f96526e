#pragma once
// The VIP subscription flag. The default is no VIP.

class IVIPManager {
public:
    virtual ~IVIPManager() = default;
    /// The player holds an active VIP subscription.
    virtual bool isVip() const { return false; }
};
