#pragma once
// NavMeshAgent: the record of an agent walking a navigation mesh. We do no path finding: the distances are
// values that scene data or code set, for code that asks whether the agent has arrived.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    float remainingDistance = 0;
    float stoppingDistance = 0;

    static void Describe(Reflect<NavMeshAgent>& r) {
        r.Base<Behaviour>();
        r.Field("remainingDistance", &NavMeshAgent::remainingDistance)
            .Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    }
};

}  // namespace engine
