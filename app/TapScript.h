#pragma once
// Taps given to a run from the environment, so that a check can play a real window (under a virtual display,
// say) without a mouse. TESSEL_TAPS holds entries separated by blanks, X and Y given as fractions of the
// screen from its bottom left:
//   "SECONDS@X,Y"        at SECONDS of real time after the start, a press at (X, Y), released in the next
//   frame; "SECONDS@X,Y>X2,Y2"  a drag: a press at (X, Y), a move each frame for kDragMoves frames toward
//   (X2, Y2),
//                        and a release there in the frame after the last move.
// An entry that falls due while the one before it is still pressed waits for its release. While the variable
// is set the run also logs each scene it loads ("[App] scene NAME"), each tap and each drag.
//
//   TESSEL_TAPS="2@0.5,0.5" tessel-match --frames 600     # tap the middle of the splash after 2 s

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace tessel {

class TapScript {
public:
    static constexpr const char* kVariable = "TESSEL_TAPS";

    /// Frames of moves between the press and the release of a drag.
    static constexpr int kDragMoves = 3;

    struct Tap {
        double seconds = 0;
        float x = 0, y = 0;  // fractions of the screen, 0..1 from the bottom left
        bool drag = false;
        float toX = 0, toY = 0;  // where a drag is released
    };

    /// Reads the entries; on the first one that does not read, `error` names it and the result is empty.
    static std::optional<TapScript> Parse(std::string_view text, std::string* error);
    /// The script of TESSEL_TAPS: none when the variable is unset or empty; `error` is set when it is bad.
    static std::optional<TapScript> FromEnvironment(std::string* error);

    const std::vector<Tap>& taps() const { return taps_; }

    /// Starts logging the scenes `world` loads.
    void Attach(engine::World& world);
    /// Presses or releases what is due at the present real time; call before each frame.
    void BeforeFrame();

private:
    std::vector<Tap> taps_;
    size_t next_ = 0;
    int framesHeld_ = -1;  // frames since the press of taps_[next_]; -1 while nothing is pressed
};

}  // namespace tessel
