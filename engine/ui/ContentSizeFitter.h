#pragma once
// ContentSizeFitter: sizes its own rect to what its content asks for (its layout group, or its text),
// per axis: unconstrained, the minimum, or the preferred size.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void Describe(Reflect<ContentSizeFitter>& r) {
        r.Base<Behaviour>();
        r.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    /// Applies the fit to the rect (the layout rebuild calls it).
    void Apply();

private:
    LayoutRebuilder::Tracked tracked_;
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Unconstrained"}, {1, "MinSize"}, {2, "PreferredSize"}};
    }
};

}  // namespace engine
