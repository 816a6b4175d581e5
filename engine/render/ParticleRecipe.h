#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

/// Chance for what is only seen. The game's own generator must run alike with and without graphics, so it is left
/// alone.
class Scatter {
public:
    /// From -1 to 1.
    float next();

private:
    uint32_t state = 0x9E3779B9;
};

/// A value that differs from one particle to the next.
struct Spread {
    float middle = 0;
    float variance = 0;

    float pick(Scatter& scatter) const { return middle + variance * scatter.next(); }
};

/// A value that changes evenly over a particle's life.
struct Ramp {
    float start = 0;
    float finish = 0;

    float at(float progress) const { return start + (finish - start) * progress; }
};

struct Particle {
    /// Where the emitter was at its birth, and how far it has come since.
    Vec2 origin;
    Vec2 offset;
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float age = 0;
    float lifespan = 0;
    Ramp size;
    Ramp rotation;
    std::array<Ramp, 4> channels;
};

/// What a particle file says (docs/formats.md).
struct ParticleRecipe {
    std::string picture;
    int maxParticles = 0;
    int space = 0;
    bool additive = false;
    float duration = 0;
    float emissionRate = 0;
    float drag = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    Vec2 birthBox;
    Vec2 gravity;
    Spread lifespan, radius, angle, speed, radialAcceleration, tangentialAcceleration;
    Spread startSize, finishSize, startRotation, finishRotation;
    std::array<Spread, 4> startColor, finishColor;

    /// Nothing if the definition could show no particle.
    static std::optional<ParticleRecipe> read(const ValueMap& definition);

    float getLongestLife() const { return lifespan.middle + std::abs(lifespan.variance); }
    Particle spawn(Vec2 origin, Scatter& scatter) const;
    void advance(Particle& particle, float dt) const;
    Color colorOf(const Particle& particle) const;
};

}  // namespace engine
