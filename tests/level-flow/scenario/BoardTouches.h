#pragma once
// Playing the board of a loaded Play scene through the real input path: where an object or a cell is on the
// screen, a drag of a piece toward its neighbour, and a swap of two plain cookies that lines up three.

#include <functional>
#include <utility>

#include "board/Board.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game-data/level/LevelLoader.h"

namespace boardtouch {

inline engine::Vector2 ScreenOfWorld(engine::Vector3 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

/// Where `object` shows on the screen: the centre of its rectangle through its canvas, or its world position
/// through the main camera.
inline engine::Vector2 ScreenOfObject(engine::GameObject* object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
    auto* canvas = object->GetComponentInParent<engine::Canvas>();
    if (rect && canvas) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return canvas->rootCanvas()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    return ScreenOfWorld(object->transform()->position());
}

/// The screen point of cell (i, j), moved by (di, dj) cells.
inline engine::Vector2 ScreenOfCell(Board& board, int i, int j, float di = 0, float dj = 0) {
    return ScreenOfWorld(board.transform()->TransformPoint(board.NodeLocalPosition(i, j) +
                                                           engine::Vector3(0.96f * dj, -0.96f * di, 0)));
}

/// A drag of the piece at (i, j) toward the neighbour (i + di, j + dj): press, three moves, release.
inline void Drag(engine::testing::Harness& h, Board& board, int i, int j, int di, int dj) {
    engine::InputDevice::MouseMove(ScreenOfCell(board, i, j));
    engine::InputDevice::MouseButton(0, true);
    h.Step();
    for (int k = 1; k <= 3; ++k) {
        engine::InputDevice::MouseMove(ScreenOfCell(board, i, j, 0.8f * di * k / 3, 0.8f * dj * k / 3));
        h.Step();
    }
    engine::InputDevice::MouseButton(0, false);
    h.Step();
}

/// Some swap of two neighbours that lines up three, as the board stands; `colourAt(i, j)` gives the colour of
/// a piece that may take part (0 for none) and is asked only of cells inside the board.
inline bool FindMatchingSwap(const std::function<int(int, int)>& colourAt, int& i0, int& j0, int& di,
                             int& dj) {
    const int rows = LevelLoader::instance()->row, columns = LevelLoader::instance()->column;
    auto at = [&](int i, int j) { return i < 0 || j < 0 || i >= rows || j >= columns ? 0 : colourAt(i, j); };
    // The colour at (i, j) once (si, sj) and (ti, tj) have swapped.
    auto colour = [&](int i, int j, int si, int sj, int ti, int tj) {
        if (i == si && j == sj) return at(ti, tj);
        if (i == ti && j == tj) return at(si, sj);
        return at(i, j);
    };
    auto lines = [&](int i, int j, int si, int sj, int ti, int tj) {
        int c = colour(i, j, si, sj, ti, tj);
        if (c == 0) return false;
        for (auto [ai, aj] : {std::pair{0, 1}, std::pair{1, 0}}) {
            int n = 1;
            for (int k = 1; colour(i + ai * k, j + aj * k, si, sj, ti, tj) == c; ++k) ++n;
            for (int k = 1; colour(i - ai * k, j - aj * k, si, sj, ti, tj) == c; ++k) ++n;
            if (n >= 3) return true;
        }
        return false;
    };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            for (auto [a, b] : {std::pair{0, 1}, std::pair{1, 0}}) {
                int ti = i + a, tj = j + b;
                if (!at(i, j) || !at(ti, tj)) continue;
                if (lines(i, j, i, j, ti, tj) || lines(ti, tj, i, j, ti, tj)) {
                    i0 = i, j0 = j, di = a, dj = b;
                    return true;
                }
            }
    return false;
}

}  // namespace boardtouch
