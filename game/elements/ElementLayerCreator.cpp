/*
 * Picks the layer class that matches the type stored in the layer's data and builds it with that
 * data and size.
 */
#include "game/elements/ElementLayerCreator.h"

#include "game/board/CandyLayer.h"
#include "game/elements/covers/IceSticksLayer.h"
#include "game/elements/covers/JamLayer.h"
#include "game/elements/covers/LouversLayer.h"
#include "game/elements/covers/PicnicLayer.h"
#include "game/elements/obstacles/BoardLayer.h"
#include "game/elements/obstacles/CloudLayer.h"
#include "game/elements/obstacles/ShrubLayer.h"

namespace game {

ElementLayer* ElementLayerCreator::createElementLayer(ElementsLayerData* data, Size size) {
    if (!data) return nullptr;
    switch (data->getElementsLayerType()) {
        case ElementsLayerType::Jam: return make<JamLayer>(data, size);
        case ElementsLayerType::Candy: return make<CandyLayer>(data, size);
        case ElementsLayerType::IceSticks: return make<IceSticksLayer>(data, size);
        case ElementsLayerType::Louvers: return make<LouversLayer>(data, size);
        case ElementsLayerType::Picnic: return make<PicnicLayer>(data, size);
        // Both board types share one class. The data is handed on whole, so the layer can still
        // ask it which of the two it is.
        case ElementsLayerType::BoardRight:
        case ElementsLayerType::BoardBottom: return make<BoardLayer>(data, size);
        case ElementsLayerType::Cloud: return make<CloudLayer>(data, size);
        case ElementsLayerType::Shrub: return make<ShrubLayer>(data, size);
        // A new layer type needs its own case above; until then it yields null, as null data does,
        // and the caller has to check for that.
        default: return nullptr;
    }
}

}  // namespace game
