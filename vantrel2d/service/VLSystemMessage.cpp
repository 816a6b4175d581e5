#include "vantrel2d/service/VLSystemMessage.h"

#include "engine/bridge/Bridge.h"

namespace vantrel2d {

void VLSystemMessage::show() const { VLSystemMessageHelper_Android::showMessage(this); }

void VLSystemMessageHelper_Android::showMessage(const VLSystemMessage* message) {
    if (!message) return;
    engine::callJava("Vantrel2D/Utility/VLSystemMessageHelper", "showMessage", "(Ljava/lang/String;)V",
                     message->getMessage());
}

}  // namespace vantrel2d
