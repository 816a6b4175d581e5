#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// A sprite over which a slanted band of light sweeps, again and again.
class ShineSprite : public Sprite {
public:
    /// Never null: a frame that is not loaded, or the empty name, gives an empty sprite.
    static ShineSprite* createWithSpriteFrameName(const std::string& frame);

    /// The colours lie at the three positions across the band, each from 0 to 1. Does nothing while it shines.
    void startShine(float sweepSeconds, float pauseSeconds, Color first, Color second, Color third, Vec3 stops);
    /// The usual band: white, and clear at both edges.
    void startShine(float sweepSeconds = 1.5f, float pauseSeconds = 4.5f, Vec3 stops = {0.2f, 0.5f, 0.8f},
                    std::uint8_t strength = 220);
    void stopShine();
    bool isShining() const { return program != nullptr; }

    Color getColor1() const { return color1; }
    void setColor1(Color value) { color1 = value; }
    Color getColor2() const { return color2; }
    void setColor2(Color value) { color2 = value; }
    Color getColor3() const { return color3; }
    void setColor3(Color value) { color3 = value; }
    Vec3 getGradientPositions() const { return positions; }
    void setGradientPositions(Vec3 value) { positions = value; }
    Shader* getOldProgram() const { return oldProgram; }
    void setOldProgram(Shader* value) { oldProgram = value; }

    /// The renderer builds it once, and again after a lost context.
    static Shader* getShineProgram();

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    void setUniforms(const Affine& world);

    RefPtr<Shader> program;
    RefPtr<Shader> oldProgram;
    float time = 0;
    float duration = 0;
    float interval = 0;
    Color color1;
    Color color2;
    Color color3;
    Vec3 positions;
};

}  // namespace game
