// One logic frame with 45 objects and 44 bodies packed into a crowded layout.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/physics.h"

using namespace platform;

namespace {

// Walks back and forth so contacts begin and end all the time.
class Shuffle : public Component {
    GRIDIRON_COMPONENT(Shuffle)
public:
    float phase = 0.0f;
    void update() override {
        phase += deltaTime();
        object().position.x += std::sin(phase * 3.0f) * 0.05f;
    }
};
void Shuffle::describe(ClassBuilder<Shuffle>& c) { c.field("phase", &Shuffle::phase); }
GRIDIRON_DEFINE_COMPONENT(Shuffle, Component)

void BM_EngineFrameCrowded(benchmark::State& state) {
    Engine engine;
    engine.registerScene("crowd", [](Scene& s) {
        s.create("GAME_SCRIPT");
        for (int i = 0; i < 44; ++i) {
            SceneObject& o = s.create("p" + std::to_string(i));
            o.position = {float(i % 11) * 0.8f - 4.0f, 0.0f, float(i / 11) * 0.8f + 30.0f};
            o.add<Body>();
            o.add<Shuffle>().phase = float(i);
        }
    });
    engine.loadSceneNow("crowd");
    for (auto _ : state) engine.stepFrame();
    state.counters["contacts"] = double(engine.scene()->physics().contactCount());
}
BENCHMARK(BM_EngineFrameCrowded);

}  // namespace
