#pragma once
// PropFly: set up on a template, it drifts its object one way: slowly for luanchTime seconds, then at
// `speed` times that pace, in its own axes, until something removes it.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

enum class FlyDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

template <>
struct engine::EnumNames<FlyDirection> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Up"}, {1, "Down"}, {2, "Left"}, {3, "Right"}};
    }
};

class PropFly : public engine::Behaviour {
public:
    FlyDirection dir = FlyDirection::Up;
    engine::Vector3 dirVec;  // the unit vector of dir; zero for a value outside the four
    float speed = 5;
    float luanchTime = 0.5f;

    void Start() override;
    void Update() override;

    static void Describe(engine::Reflect<PropFly>& r);
};
