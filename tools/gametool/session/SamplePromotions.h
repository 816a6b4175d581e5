#pragma once

#include "engine/io/TemporaryFolder.h"

namespace gametool {

/// A list of other games to advertise, in place of the shipped one, which is empty. Make it in a started session before
/// the list is first read. Entry n, from 1, has the app id "sample.n", the scheme "sample-n" and the market id "n".
class SamplePromotions {
public:
    /// There are pictures for four. The game's own entry is added in front.
    explicit SamplePromotions(int count);

private:
    engine::TemporaryFolder folder;
};

}  // namespace gametool
