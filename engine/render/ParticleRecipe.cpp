/*
 * Turns a definition into a recipe and does the arithmetic of single particles. `read` limits the
 * numbers once, so that the other methods can use them unchecked. `spawn` draws a particle's
 * random values, `advance` moves it by one time step and `colorOf` derives its colour from its
 * age. These three leave the recipe unchanged: what varies lives in the Particle and the Scatter
 * passed in.
 */
#include "engine/render/ParticleRecipe.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMostParticles = 10000;
constexpr float kLargestNumber = 1e6f;
constexpr std::array kChannelNames{"Red", "Green", "Blue", "Alpha"};

/// Reads the numbers of a definition, keeping them within what the arithmetic can bear.
struct Numbers {
    const ValueMap& definition;

    // A number beyond the limit is replaced and not cut down to it: 2e6 gives `otherwise`. NaN
    // does too, since its comparison is false.
    float get(std::string_view key, float otherwise = 0) const {
        const Value& value = valueAt(definition, key);
        return !value.isNull() && std::abs(value.asDouble()) <= kLargestNumber ? value.asFloat() : otherwise;
    }
    Spread spread(const std::string& key) const { return {get(key), get(key + "Variance")}; }
    // The channel name comes last in both keys, as in startColorRed and startColorVarianceRed. A
    // missing channel counts as 1, a missing variance as 0.
    std::array<Spread, 4> color(const std::string& key) const {
        std::array<Spread, 4> channels;
        for (size_t i = 0; i < channels.size(); ++i) {
            channels[i] = {get(key + kChannelNames[i], 1), get(key + "Variance" + kChannelNames[i])};
        }
        return channels;
    }
};

}  // namespace

// A xorshift step, which never reaches zero from a state that is not zero; from zero it would stay
// there. The upper 24 bits fit a float exactly, and dividing them by 2^23 gives 0 to just under 2,
// so the result can be -1 but not 1.
float Scatter::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / (1 << 23) - 1;
}

std::optional<ParticleRecipe> ParticleRecipe::read(const ValueMap& definition) {
    const Numbers numbers{definition};
    // The casts to int cannot overflow, as `get` lets through a million at most. `space` is held
    // to 0 to 2 because ParticleSystem casts it to its enum.
    ParticleRecipe recipe{
        .picture = valueAt(definition, "textureFileName").asString(),
        .maxParticles = std::min(static_cast<int>(numbers.get("maxParticles")), kMostParticles),
        .space = std::clamp(static_cast<int>(numbers.get("positionType")), 0, 2),
        .additive = valueAt(definition, "additive").asBool(),
        .duration = numbers.get("duration"),
        .emissionRate = numbers.get("emissionRate"),
        .drag = std::max(0.f, numbers.get("drag")),
        .fadeIn = numbers.get("fadeIn"),
        .fadeOut = numbers.get("fadeOut"),
        .birthBox = {numbers.get("sourcePositionVariancex"), numbers.get("sourcePositionVariancey")},
        .gravity = {numbers.get("gravityx"), numbers.get("gravityy")},
        .lifespan = numbers.spread("particleLifespan"),
        .radius = numbers.spread("startRadius"),
        .angle = numbers.spread("angle"),
        .speed = numbers.spread("speed"),
        .radialAcceleration = {numbers.get("radialAcceleration"), numbers.get("radialAccelVariance")},
        .tangentialAcceleration = {numbers.get("tangentialAcceleration"), numbers.get("tangentialAccelVariance")},
        .startSize = numbers.spread("startParticleSize"),
        .finishSize = numbers.spread("finishParticleSize"),
        .startRotation = numbers.spread("rotationStart"),
        .finishRotation = numbers.spread("rotationEnd"),
        .startColor = numbers.color("startColor"),
        .finishColor = numbers.color("finishColor"),
    };
    if (recipe.picture.empty() || recipe.maxParticles <= 0 || recipe.lifespan.middle <= 0) return std::nullopt;
    // Without a rate, the full count is spread over one lifespan, or over the duration if that is
    // shorter. For 100 particles living 2 seconds, that is 50 a second when emission is endless
    // and 200 when it lasts 0.5.
    if (recipe.emissionRate <= 0) {
        const float life = recipe.lifespan.middle;
        recipe.emissionRate = recipe.maxParticles / (recipe.duration > 0 ? std::min(recipe.duration, life) : life);
    }
    return recipe;
}

Particle ParticleRecipe::spawn(Vec2 origin, Scatter& scatter) const {
    // Radius and speed share this heading, so with both positive a particle flies on in the
    // direction in which it was set out.
    const Vec2 heading = Vec2(1, 0).rotated(toRadians(angle.pick(scatter)));
    const Vec2 inBox{birthBox.x * scatter.next(), birthBox.y * scatter.next()};
    const float size = std::max(0.f, startSize.pick(scatter));
    // A variance larger than the middle can make the lifespan zero or negative;
    // ParticleSystem::update erases such a particle before it is drawn. A negative middle for the
    // final size means that the starting size is kept.
    Particle particle{
        .origin = origin,
        .offset = inBox + heading * radius.pick(scatter),
        .velocity = heading * speed.pick(scatter),
        .radialAcceleration = radialAcceleration.pick(scatter),
        .tangentialAcceleration = tangentialAcceleration.pick(scatter),
        .lifespan = lifespan.pick(scatter),
        .size = {size, finishSize.middle < 0 ? size : std::max(0.f, finishSize.pick(scatter))},
        .rotation = {startRotation.pick(scatter), finishRotation.pick(scatter)},
    };
    // Clamping both ends keeps the ramp between them within 0 to 1, which the cast to a byte in
    // `colorOf` relies on.
    for (size_t i = 0; i < particle.channels.size(); ++i) {
        particle.channels[i] = {std::clamp(startColor[i].pick(scatter), 0.f, 1.f),
                                std::clamp(finishColor[i].pick(scatter), 0.f, 1.f)};
    }
    return particle;
}

void ParticleRecipe::advance(Particle& particle, float dt) const {
    const Vec2 outwards = particle.offset.normalized();
    const Vec2 acceleration =
        gravity + outwards * particle.radialAcceleration + outwards.perpendicular() * particle.tangentialAcceleration;
    // Dividing by the drag slows a particle without ever turning it round, however long the step:
    // drag 2 over 0.5 seconds halves the velocity.
    particle.velocity = (particle.velocity + acceleration * dt) / (1 + drag * dt);
    particle.offset += particle.velocity * dt;
    particle.age += dt;
}

Color ParticleRecipe::colorOf(const Particle& particle) const {
    const float progress = particle.age / particle.lifespan;
    // Fades are shares of the life and touch only alpha. With fadeIn 0.2, a particle at 0.05 has a
    // quarter of its alpha; where the fades overlap, the weaker presence wins. A fade of 0 is not
    // divided by, as its condition stays false during the life.
    float presence = 1;
    if (progress < fadeIn) presence = progress / fadeIn;
    if (1 - progress < fadeOut) presence = std::min(presence, (1 - progress) / fadeOut);
    const auto channel = [&](int i, float factor = 1) {
        return static_cast<uint8_t>(particle.channels[i].at(progress) * factor * 255 + 0.5f);
    };
    return {channel(0), channel(1), channel(2), channel(3, presence)};
}

}  // namespace engine
