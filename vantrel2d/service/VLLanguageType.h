#pragma once

namespace vantrel2d {

/// The languages that the framework can name. The values are stored in the player's settings.
enum class VLLanguageType {
    None = 0,
    English = 1,
    SimpleChinese = 2,
    TraditionalChinese = 3,
    French = 4,
    Italian = 5,
    German = 6,
    Spanish = 7,
    Dutch = 8,
    Russian = 9,
    Korean = 10,
    Japanese = 11,
    Hungarian = 12,
    Portuguese = 13,
    Arabic = 14,
    Norwegian = 15,
    Polish = 16,
    Turkish = 17,
    Ukrainian = 18,
    Romanian = 19,
    Bulgarian = 20,
    Thai = 21,
    Vietnamese = 22,
    Indonesian = 23,
    Hindi = 24,
};

}  // namespace vantrel2d
