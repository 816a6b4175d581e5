#include "game/elements/ElementSpriteCreator.h"

#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"

namespace game {
namespace {

struct Maker {
    ElementType type;
    ElementSprite* (*create)(ElementData*);
};

template <class Kind>
constexpr Maker makerOf() {
    using Record = typename Kind::Data;
    return {Record::kType, [](ElementData* data) -> ElementSprite* { return make<Kind>(elementCast<Record>(data)); }};
}

// clang-format off
constexpr Maker kMakers[] = {
    makerOf<CandySprite>(),
    makerOf<EffectSprite>(),
};
// clang-format on

}  // namespace

ElementSprite* ElementSpriteCreator::createElementSprite(ElementData* data) {
    if (!data) return nullptr;
    for (const Maker& maker : kMakers) {
        if (maker.type == data->getElementType()) return maker.create(data);
    }
    return nullptr;
}

}  // namespace game
