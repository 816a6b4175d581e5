#pragma once

#include "engine/core/Ref.h"

namespace vantrel2d {

class VLCoder;

/// An object that can be kept in a keyed archive.
class VLCoding : public engine::Ref {
public:
    /// Writes the fields, each under a short key of the class's choice.
    virtual void encodeWithCoder(VLCoder* coder) = 0;
    /// Reads the fields back into an object that holds its defaults.
    virtual void initWithCoder(VLCoder* coder) = 0;
};

}  // namespace vantrel2d
