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
class EndGameEventState : public GameEventState {};  // the base's empty hooks

/// The hooks of a level played on this device.
class LocalGameEventState : public GameEventState {};  // the base's empty hooks

}  // namespace UI
