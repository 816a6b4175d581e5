#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace vantrel2d {

/// A short message that the operating system shows.
class VLSystemMessage final : public engine::Ref {
public:
    explicit VLSystemMessage(std::string message = {}) : message(std::move(message)) {}

    const std::string& getMessage() const { return message; }
    void show() const;

private:
    std::string message;
};

/// Shows messages through the Java side.
class VLSystemMessageHelper_Android {
public:
    VLSystemMessageHelper_Android() = delete;

    static void showMessage(const VLSystemMessage* message);
};

}  // namespace vantrel2d
