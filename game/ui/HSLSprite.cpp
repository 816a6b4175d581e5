/*
 * Shifts a sprite's colours through a shader of its own and puts the earlier shader back
 * afterwards. startHSL loads the program and zeroes its values, but it is the first setter that
 * puts it on the sprite. The highlight is a timer that drives the lightness through the same
 * calls.
 */
#include "game/ui/HSLSprite.h"

#include <cmath>

#include "engine/io/Files.h"

namespace game {
namespace {

constexpr const char* kShaderFile = "Shader/colorHSL.fsh";
constexpr const char* kHighlightTimer = "highlight";

}  // namespace

HSLSprite* HSLSprite::create(const std::string& file) {
    auto* sprite = make<HSLSprite>();
    if (!file.empty()) sprite->setPicture(file);
    return sprite;
}

void HSLSprite::startHSL() {
    if (!program) program = Shader::fromFile(kShaderFile);
    if (!program) return;
    for (const char* shift : {"u_dH", "u_dS", "u_dL"}) program->set(shift, 0.f);
    // A second start must not remember the HSL program itself as the one to go back to.
    if (getShader() != program.get()) oldProgram = getShader();
    active = true;
}

void HSLSprite::setShift(const char* uniform, float shift) {
    if (!program) return;
    program->set(uniform, shift);
    setShader(program);
}

void HSLSprite::stopHSL() {
    // Clearing the flag here makes a repeated stop harmless to a shader set since.
    if (std::exchange(active, false)) setShader(oldProgram);
}

void HSLSprite::reloadHSLProgram() {
    if (!program) return;
    if (auto source = files::read(kShaderFile)) program->setSource(std::move(*source));
}

void HSLSprite::runHighLightEffect(float duration, float pause) {
    if (isScheduled(kHighlightTimer)) return;
    highlightElapsed = 0;
    startHSL();
    setL(0);
    schedule(kHighlightTimer, [this, duration, pause](float dt) {
        highlightElapsed += dt;
        if (highlightElapsed > duration + pause) highlightElapsed -= duration + pause;
        // Rises to 1 at half the duration, falls back and stays 0 in the pause. With duration 2
        // and pause 1, it is 0.5 at 0.5, 1 at 1, and 0 from 2 to 3.
        setL(highlightElapsed >= duration ? 0 : 1 - std::abs(2 * highlightElapsed / duration - 1));
    });
}

void HSLSprite::stopHighLightEffect() {
    if (!isScheduled(kHighlightTimer)) return;
    unschedule(kHighlightTimer);
    // Must come before stopHSL, because setL puts the HSL program on the sprite again.
    setL(0);
    stopHSL();
}

}  // namespace game
