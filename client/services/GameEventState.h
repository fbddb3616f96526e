#pragma once
// Hooks of the level's game events for screens that want to follow them: one empty virtual per event, in
// this slot order. Nothing in the game creates or calls them yet.

namespace UI {

class GameEventState {
public:
    virtual ~GameEventState() = default;
    virtual void restart() {}
    virtual void draw() {}
    virtual void firstStep() {}
    virtual void win() {}
    virtual void lose() {}
    virtual void over_close() {}
    virtual void hint() {}
    virtual void over_ad() {}
    virtual void undo() {}
    virtual void over_restart() {}
    virtual void over_nextLevel() {}
    virtual void leaveWhilePlaying() {}
};

/// The hooks at a level's end.
class EndGameEventState : public GameEventState {
public:
    void restart() override {}
    void draw() override {}
    void firstStep() override {}
    void win() override {}
    void lose() override {}
    void over_close() override {}
    void hint() override {}
    void over_ad() override {}
    void undo() override {}
    void over_restart() override {}
    void over_nextLevel() override {}
    void leaveWhilePlaying() override {}
};

/// The hooks of a level played on this device.
class LocalGameEventState : public GameEventState {
public:
    void restart() override {}
    void draw() override {}
    void firstStep() override {}
    void win() override {}
    void lose() override {}
    void over_close() override {}
    void hint() override {}
    void over_ad() override {}
    void undo() override {}
    void over_restart() override {}
    void over_nextLevel() override {}
    void leaveWhilePlaying() override {}
};

}  // namespace UI
