#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that draws something itself, and so has a way of blending and may have a shader.
class PaintedNode : public Node {
public:
    void setBlend(Blend value) { blend = value; }
    Blend getBlend() const { return blend; }
    /// Null is the standard shader. Children keep their own: `label->setShader(Shader::grey());`
    void setShader(Shader* value) { shader = value; }
    Shader* getShader() const { return shader.get(); }

protected:
    /// The texture with the node's displayed colour and opacity, its blending and its shader.
    Paint paintWith(Texture* texture) const { return {texture, getDisplayedTint(), blend, shader}; }

private:
    Blend blend = Blend::Normal;
    RefPtr<Shader> shader;
};

}  // namespace engine
