#pragma once
// The red dot of the mail button. The default shows nothing.

class IMailRedPoint {
public:
    virtual ~IMailRedPoint() = default;
    virtual void SetRedPointState(bool active) { (void)active; }
};
