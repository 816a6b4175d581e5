#include "vantrel2d/value/VLJsonDocument.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLData.h"
#include "vantrel2d/value/VLString.h"

namespace vantrel2d {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

/// Passes the reader's events on to a document. It bounds the nesting, and converts the numbers itself so that every
/// double reads back exactly as it was written.
class TreeBuilder : public rapidjson::BaseReaderHandler<> {
public:
    using Size = rapidjson::SizeType;

    explicit TreeBuilder(rapidjson::Document& document) : document(document) {}

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    bool String(const char* text, Size length, bool copy) { return document.String(text, length, copy); }
    bool Key(const char* text, Size length, bool copy) { return document.Key(text, length, copy); }
    bool StartObject() { return enter() && document.StartObject(); }
    bool EndObject(Size count) { return leave() && document.EndObject(count); }
    bool StartArray() { return enter() && document.StartArray(); }
    bool EndArray(Size count) { return leave() && document.EndArray(count); }

    bool RawNumber(const char* text, Size length, bool /*copy*/) {
        const auto readsAs = [&](auto& number) {
            const auto [end, error] = std::from_chars(text, text + length, number);
            return error == std::errc() && end == text + length;
        };
        if (int64_t whole = 0; readsAs(whole)) return document.Int64(whole);
        if (uint64_t large = 0; readsAs(large)) return document.Uint64(large);
        const double real = VLString::doubleValue(std::string(text, length));
        return std::isfinite(real) && document.Double(real);
    }

private:
    bool enter() { return ++depth <= VLJsonDocument::kMaxDepth; }
    bool leave() { return --depth >= 0; }

    rapidjson::Document& document;
    int depth = 0;
};

}  // namespace

VLJsonDocument::VLJsonDocument() = default;

VLJsonDocument::~VLJsonDocument() = default;

VLJsonDocument* VLJsonDocument::create(const std::string& text, bool skipBOM) {
    auto* document = make<VLJsonDocument>();
    return document->parse(text, skipBOM) ? document : nullptr;
}

bool VLJsonDocument::parse(const std::string& text, bool skipBOM) {
    rapidjson::StringStream input(text.c_str() +
                                  (skipBOM && text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    bool parsed = false;
    auto readInto = [&](rapidjson::Document& document) {
        TreeBuilder builder(document);
        parsed = !rapidjson::Reader().Parse<kParseFlags>(input, builder).IsError();
        return parsed;
    };
    tree = std::make_unique<rapidjson::Document>();
    tree->Populate(readInto);
    if (!parsed) tree.reset();
    return parsed;
}

bool VLJsonDocument::parse(const VLData* data) {
    tree.reset();
    return data && parse(data->asString(), false);
}

const rapidjson::Value* VLJsonDocument::getJsonRoot() const { return tree.get(); }

VLString* VLJsonDocument::writeJson() const {
    VLData text;
    return writeToData(text) ? make<VLString>(text.asString()) : nullptr;
}

VLData* VLJsonDocument::writeData() const {
    auto* data = make<VLData>();
    return writeToData(*data) ? data : nullptr;
}

bool VLJsonDocument::writeToData(VLData& out) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    if (!tree || !tree->Accept(writer)) return false;
    out.setString(buffer.GetString());
    return true;
}

}  // namespace vantrel2d
