/*
 * Sweeps a band of light over a sprite by changing its shader for part of each cycle. startShine()
 * stores the settings and both shaders, update() advances the time, and draw() picks the shader
 * and passes on the uniforms. A non-null program marks the sprite as shining, so stopShine()
 * clears it and restores the earlier shader.
 */
#include "game/ui/ShineSprite.h"

namespace game {

ShineSprite* ShineSprite::createWithSpriteFrameName(const std::string& frame) {
    ShineSprite* sprite = frame.empty() ? nullptr : make<ShineSprite>(frame);
    return sprite ? sprite : make<ShineSprite>();
}

Shader* ShineSprite::getShineProgram() { return Shader::fromFile("Shader/shine.fsh"); }

void ShineSprite::startShine(float sweepSeconds, float pauseSeconds, Vec3 stops, std::uint8_t strength) {
    startShine(sweepSeconds, pauseSeconds, kTransparent, kWhite.withAlpha(strength), kTransparent, stops);
}

void ShineSprite::startShine(float sweepSeconds, float pauseSeconds, Color first, Color second, Color third,
                             Vec3 stops) {
    // Starting again in mid-sweep would otherwise save the shine shader as the old one.
    if (isShining()) return;
    program = getShineProgram();
    oldProgram = getShader();
    time = 0;
    duration = sweepSeconds;
    interval = pauseSeconds;
    color1 = first;
    color2 = second;
    color3 = third;
    positions = stops;
    scheduleUpdate();
}

void ShineSprite::stopShine() {
    if (!isShining()) return;
    program = nullptr;
    setShader(oldProgram);
    unscheduleUpdate();
}

void ShineSprite::update(float dt) {
    time += dt;
    // Subtracting keeps the excess: in a cycle of 1.5 s and 4.5 s, a time of 6.02 becomes 0.02.
    if (time > duration + interval) time -= duration + interval;
}

void ShineSprite::draw(Renderer& renderer, const Affine& world) {
    if (isShining()) {
        // Between two sweeps the sprite is an ordinary one, and shares a draw call with its neighbours.
        const bool sweeping = time < duration;
        setShader(sweeping ? program : oldProgram);
        if (sweeping) setUniforms(world);
    }
    Sprite::draw(renderer, world);
}

void ShineSprite::setUniforms(const Affine& world) {
    // The box on screen that the sprite would cover if it were not turned.
    const Size size(getWidth() * Vec2(world.a, world.b).length(), getHeight() * Vec2(world.c, world.d).length());
    const Vec2 corner = Rect::around(world.apply(getContentCenter()), size).origin;
    program->set("u_shineWidth", size.width);
    // Runs from 0 to just under 1, as draw() comes here only while time is below duration. That
    // also rules out a division by zero.
    program->set("u_shineTime", time / duration);
    // The two points lie one box height from the corner along each axis, which gives a slant of 45
    // degrees. For a box 80 high with its corner at (100, 50), they are (100, 130) and (180, 50).
    program->set("u_shineXY1", corner + Vec2(0, size.height));
    program->set("u_shineXY2", corner + Vec2(size.height, 0));
    program->set("u_shineColor1", color1);
    program->set("u_shineColor2", color2);
    program->set("u_shineColor3", color3);
    program->set("u_shinePositions", positions);
}

}  // namespace game
