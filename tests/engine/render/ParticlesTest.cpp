/*
 * Runs particle systems built from plist definitions and checks how long they live, where their
 * particles stay and what damaged definitions give. The definition helper supplies a working set
 * of values, of which a test changes a few. Time moves on through step and run, and photograph
 * then shows where the particles are.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Plist.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

class Particles : public PictureTest {
protected:
    Particles() { writePicture("dot.png", plainPixels(8, 8, kPureRed)); }

    /// Resting red squares, unless the changes say otherwise.
    static ValueMap definition(ValueMap changes = {}) {
        // Keys that are already present are left alone by insert, so the changes win over these
        // defaults.
        changes.insert({{"textureFileName", "dot.png"},
                        {"maxParticles", 60},
                        {"particleLifespan", 1.0},
                        {"duration", -1},
                        {"startParticleSize", 10},
                        {"finishParticleSize", -1}});
        return changes;
    }
};

TEST_F(Particles, RunTheSameTimeWithAndWithoutGraphicsAndLeaveTheGamesChanceAlone) {
    const auto stepsUntilGone = [](int particlesAfterHalfASecond) {
        // Held here because the burst is still read after it has left its parent.
        const RefPtr burst =
            stage(make<ParticleSystem>(definition({{"duration", 0.5}, {"particleLifespanVariance", 0.25}})));
        burst->setRemoveWhenFinished(true);
        step(30);
        EXPECT_NEAR(burst->getParticleCount(), particlesAfterHalfASecond, 2);
        int steps = 30;
        for (; burst->getParent() && steps < 1000; ++steps) step();
        EXPECT_EQ(burst->getParticleCount(), 0);
        return steps;
    };
    const uint32_t firstDraw = rng::next();
    rng::seed(1);
    const int blind = stepsUntilGone(0);
    useGraphics();
    EXPECT_EQ(stepsUntilGone(60), blind);
    // Emission for 0.5 s, a life of 1 s and up to 0.25 s more make 1.75 s, or 105 steps.
    EXPECT_NEAR(blind, 1.75 * 60, 2);
    // This matches the draw made before reseeding, which relies on the generator being seeded with
    // 1 when the test starts. Particles that drew from it would have moved it on.
    EXPECT_EQ(rng::next(), firstDraw);
}

TEST_F(Particles, StayBehindOrGoAlongAndDieOutWhenStopped) {
    useGraphics();
    for (const auto space : {ParticleSpace::World, ParticleSpace::Parent, ParticleSpace::Emitter}) {
        auto* carrier = stage(make<Node>());
        auto* trail = carrier->addChildAt(make<ParticleSystem>(definition()), {100, 100});
        trail->setSpace(space);
        run(0.2);
        trail->stopEmitting();
        trail->setPositionX(200);
        carrier->setPositionY(100);
        photograph();
        const Vec2 places[] = {{100, 100}, {100, 200}, {200, 200}};
        // The places follow the order of the enumerators. The emitter moved 100 to the right and
        // its parent 100 up, so world particles stay at (100, 100), parent ones rise to (100, 200)
        // and emitter ones follow both moves.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(shows(places[i], i == static_cast<int>(space) ? kPureRed : kBlack));
        run(1.1);
        EXPECT_TRUE(trail->isFinished());
        EXPECT_EQ(trail->getParticleCount(), 0);
    }
}

TEST_F(Particles, DamagedFilesGiveNullAndOneLogLine) {
    const std::string contents[] = {"", plist::toText(definition()).substr(0, 200),
                                    plist::toText(definition({{"maxParticles", "lots"}})),
                                    plist::toText(definition({{"particleLifespan", 1e300}})),
                                    plist::toText(definition({{"textureFileName", "bad.png"}}))};
    for (const std::string& content : contents) {
        writeAsset("bad.plist", content);
        takeMissingAssets();
        const LogCapture log;
        EXPECT_EQ(make<ParticleSystem>("bad.plist"), nullptr);
        // Matches bad.plist as well as bad.png, since the line may name either.
        EXPECT_EQ(log.count("bad."), 1);
    }
}

}  // namespace
}  // namespace engine
