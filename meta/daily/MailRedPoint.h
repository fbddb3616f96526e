#pragma once
// The red dot of the mail button: shown exactly while mails wait. A per-scene singleton.

#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IMailRedPoint.h"

class MailRedPoint : public Singleton<MailRedPoint>, public IMailRedPoint {
public:
    /// Shows or hides the dot's own object.
    void SetRedPointState(bool active) override;
    /// Shows the dot exactly when the mail list holds a mail.
    void Check();

    void Awake() override;
    void Start() override { Check(); }
    void OnDestroy() override;
    static void Describe(engine::Reflect<MailRedPoint>& r);
};
