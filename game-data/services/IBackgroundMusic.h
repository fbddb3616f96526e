#pragma once
// The scene's background music around an advert. The default does nothing.

class IBackgroundMusic {
public:
    virtual ~IBackgroundMusic() = default;
    /// Pauses the music where it is (any number of calls are undone by one ADFinish).
    virtual void ADStart() {}
    /// Resumes paused music; nothing when it is not paused.
    virtual void ADFinish() {}
};
