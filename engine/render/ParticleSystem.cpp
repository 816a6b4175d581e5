/*
 * Runs an emitter from its definition to the death of its last particle. Both `init` forms end in
 * `load`, which must succeed before updating or drawing, since these use the recipe unchecked.
 * Each update moves the living, adds the newborn, removes the dead and then advances the clock.
 * The end is judged by that clock and not by the particle count, so it comes at the same time when
 * nothing is emitted.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleRecipe.h"
#include "engine/render/Renderer.h"

namespace engine {

// Defined here because the header only declares ParticleRecipe and Particle, and the members need
// them complete.
ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(const std::string& plist) {
    return load(plist::parse(files::read(plist).value_or("")).asMap(), plist);
}

bool ParticleSystem::init(const ValueMap& definition) {
    return load(definition, "of " + valueAt(definition, "textureFileName").asString());
}

bool ParticleSystem::load(const ValueMap& definition, const std::string& source) {
    auto read = ParticleRecipe::read(definition);
    if (!read) {
        reportMissingAsset("particles", source);
        return false;
    }
    recipe = std::make_unique<ParticleRecipe>(std::move(*read));
    picture = loadPicture(recipe->picture);
    if (!picture) return false;
    space = static_cast<ParticleSpace>(recipe->space);
    setBlend(recipe->additive ? Blend::Additive : Blend::Normal);
    restart();
    return true;
}

void ParticleSystem::stopEmitting() {
    // Only the first call resets the clock; a repeated one would put off the end.
    if (std::exchange(emitting, false)) elapsed = 0;
}

void ParticleSystem::restart() {
    particles.clear();
    lastOrigin.reset();
    emitting = true;
    elapsed = 0;
    // Duration 0 is a single burst: all are owed at once, and the next update emits them and
    // stops.
    owed = recipe->duration == 0 ? recipe->maxParticles : 0;
    scheduleUpdate();
}

bool ParticleSystem::isFinished() const { return !emitting && elapsed >= recipe->getLongestLife(); }

int ParticleSystem::getParticleCount() const { return static_cast<int>(particles.size()); }

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles) recipe->advance(particle, dt);
    // After the moving, so newborns start at age 0 where they were born; before the erasing, so
    // one without a positive lifespan is gone before `draw` divides by it.
    if (emitting && display().hasGraphics()) emit(dt);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    elapsed += dt;
    // A negative duration emits until stopEmitting is called.
    if (recipe->duration >= 0 && elapsed >= recipe->duration) stopEmitting();
    if (isFinished() && removesItself) removeFromParent();
}

Vec2 ParticleSystem::getOrigin() const {
    switch (space) {
        case ParticleSpace::World: return toWorld({});
        case ParticleSpace::Parent: return getTransform().apply(Vec2{});
        case ParticleSpace::Emitter: break;
    }
    return {};
}

void ParticleSystem::emit(float dt) {
    // The fraction carries over: 30 a second at 60 updates a second owes 0.5 each time, so one is
    // born every other update.
    if (recipe->duration != 0) owed = std::min<float>(owed + recipe->emissionRate * dt, recipe->maxParticles);
    const int due = static_cast<int>(owed);
    owed -= due;
    // Births for which there is no room are dropped, as they have already left `owed`.
    const int count = std::min(due, recipe->maxParticles - getParticleCount());
    // Births are spread along the way that the emitter has come, so that a fast trail has no gaps.
    const Vec2 origin = getOrigin();
    const Vec2 previous = std::exchange(lastOrigin, origin).value_or(origin);
    for (int i = 1; i <= count; ++i) {
        // Four births fall at 1/4, 1/2, 3/4 and the end of the way. After a restart there is no
        // previous origin, so all start at the current one.
        const Vec2 birthplace = previous.lerp(origin, static_cast<float>(i) / count);
        particles.push_back(recipe->spawn(birthplace, singleton<Scatter>()));
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world) {
    if (particles.empty()) return;
    // Takes stored origins to the world: those in world space are there already, and those in the
    // parent's need the node's own transform taken out.
    Affine originToWorld = world;
    if (space == ParticleSpace::World) originToWorld = {};
    if (space == ParticleSpace::Parent) originToWorld = world * getTransform().inverse().value_or(Affine{});

    const float aspect = picture->getSize().height / picture->getSize().width;
    const Rect& kept = picture->getKeptPart();
    // The whole picture would be 1 wide and centred on 0, so a particle's size is its width. A 64
    // by 32 picture spans -0.5 to 0.5 across and -0.25 to 0.25 in height.
    const Rect box(kept.minX() - 0.5f, (kept.minY() - 0.5f) * aspect, kept.size.width, kept.size.height * aspect);
    Paint paint = paintWith(picture->getTexture());
    const Color tint = paint.color;
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.lifespan;
        const float size = particle.size.at(progress);
        const Vec2 origin = originToWorld.apply(particle.origin);
        // Only the position is from birth; turning or scaling the emitter also affects particles
        // already out.
        const Affine atBirth{world.a, world.b, world.c, world.d, origin.x, origin.y};
        paint.color = recipe->colorOf(particle) * tint;
        renderer.drawQuad(paint,
                          atBirth * Affine::placement(particle.offset, particle.rotation.at(progress), size, size), box,
                          picture->getTexCoords());
    }
}

}  // namespace engine
