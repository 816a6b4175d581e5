#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "engine/core/Ref.h"

namespace vantrel2d {

class VLData;
class VLString;

/// One parsed JSON tree. The text must be strict JSON and ends at its first zero byte.
class VLJsonDocument final : public engine::Ref {
public:
    /// Deeper nesting is refused, so that a damaged file cannot exhaust the stack of whoever walks the tree.
    static constexpr int kMaxDepth = 256;

    VLJsonDocument();
    ~VLJsonDocument() override;

    /// Null when the text does not parse.
    static VLJsonDocument* create(const std::string& text, bool skipBOM);

    /// Replaces the tree; after a failure there is none.
    bool parse(const std::string& text, bool skipBOM);
    bool parse(const VLData* data);

    const rapidjson::Value* getJsonRoot() const;

    /// The tree as compact text; null or false without a tree.
    VLString* writeJson() const;
    VLData* writeData() const;
    bool writeToData(VLData& out) const;

private:
    std::unique_ptr<rapidjson::Document> tree;
};

}  // namespace vantrel2d
