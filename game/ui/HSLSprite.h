#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// A sprite whose hue, saturation and lightness can be shifted, and which can light up again and again.
class HSLSprite : public Sprite {
public:
    /// Empty when there is no such picture.
    static HSLSprite* create(const std::string& file);
    static HSLSprite* createWithSpriteFrameName(const std::string& frame) { return create(frame); }

    /// Sets all three shifts to 0. The setters do nothing before it.
    void startHSL();
    /// In degrees.
    void setH(float shift) { setShift("u_dH", shift); }
    /// These two run from -1 to 1.
    void setS(float shift) { setShift("u_dS", shift); }
    void setL(float shift) { setShift("u_dL", shift); }
    void stopHSL();
    void reloadHSLProgram();

    /// Brightens to white and back within the duration, and again after each pause.
    void runHighLightEffect(float duration, float pause);
    void stopHighLightEffect();

    Shader* getOldProgram() const { return oldProgram; }
    void setOldProgram(Shader* program) { oldProgram = program; }

private:
    void setShift(const char* uniform, float shift);

    bool active = false;
    RefPtr<Shader> program;
    RefPtr<Shader> oldProgram;
    float highlightElapsed = 0;
};

}  // namespace game
