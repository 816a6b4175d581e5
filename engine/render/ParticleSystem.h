#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

struct Particle;
struct ParticleRecipe;

/// What particles stay with once they are emitted.
enum class ParticleSpace { World = 0, Parent = 1, Emitter = 2 };

/// An emitter and its particles, from a plist (docs/formats.md). It starts emitting as soon as it is on stage.
/// Without graphics it only keeps time.
class ParticleSystem : public PaintedNode {
public:
    ParticleSystem();
    ~ParticleSystem() override;
    /// These fail, and report it, if the definition or its picture is missing or damaged.
    bool init(const std::string& plist);
    bool init(const ValueMap& definition);

    /// Emits no more; the particles that are out live on.
    void stopEmitting();
    /// Drops all particles and starts from the beginning.
    void restart();
    bool isEmitting() const { return emitting; }
    /// It emits no more, and its last particle must have died.
    bool isFinished() const;
    void setRemoveWhenFinished(bool remove) { removesItself = remove; }

    void setSpace(ParticleSpace value) { space = value; }
    int getParticleCount() const;

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    bool load(const ValueMap& definition, const std::string& source);
    void emit(float dt);
    /// Where the emitter is, in the space that the particles stay with.
    Vec2 getOrigin() const;

    std::unique_ptr<ParticleRecipe> recipe;
    RefPtr<SpriteFrame> picture;
    std::vector<Particle> particles;
    ParticleSpace space = ParticleSpace::World;
    bool emitting = true;
    bool removesItself = false;
    /// Since the start while it emits, and since the stop afterwards.
    float elapsed = 0;
    /// Particles that are due and not yet born.
    float owed = 0;
    std::optional<Vec2> lastOrigin;
};

}  // namespace engine
