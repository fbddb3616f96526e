/*
 * Each constructor picks a kind_ and fills the one value member that goes with it, and the others
 * keep their defaults. A reader therefore has to look at kind() before choosing an accessor.
 */
#include "framework/localisation/FormatArg.h"

#include "framework/localisation/CompositeFormat.h"

namespace Tessel::Localization {

FormatArg::FormatArg(const char* text) {
    if (!text) return;
    kind_ = Kind::Text;
    text_ = text;
}

FormatArg::FormatArg(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

FormatArg::FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}

FormatArg::FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}

FormatArg::FormatArg(float value) : kind_(Kind::Float), real_(value) {}

FormatArg::FormatArg(double value) : kind_(Kind::Double), real_(value) {}

FormatArg::FormatArg(const engine::Value& value) {
    // A None value leaves the argument at Kind::None, as a null C string does.
    if (value.IsNone()) return;
    if (value.IsBool()) {
        kind_ = Kind::Bool;
        bool_ = value.AsBool();
    } else if (value.IsInt()) {
        // bits_ is not set on this path, so it stays at its default of 32.
        kind_ = Kind::Int;
        int_ = value.AsInt();
    } else if (value.IsFloat()) {
        kind_ = Kind::Float;
        real_ = value.AsFloat();
    } else if (value.IsString()) {
        kind_ = Kind::Text;
        text_ = value.AsString();
    } else if (value.IsVector()) {
        engine::Vector3 v = value.AsVector();
        kind_ = Kind::Text;
        // The vector becomes finished text here, so a placeholder sees one string and not three
        // numbers.
        text_ = "(" + CompositeFormat::FormatOne(FormatArg(v.x), "F2").text + ", " +
                CompositeFormat::FormatOne(FormatArg(v.y), "F2").text + ", " +
                CompositeFormat::FormatOne(FormatArg(v.z), "F2").text + ")";
    } else {
        kind_ = Kind::Text;
        text_ = value.IsObject() ? "Object" : "Params";
    }
}

}  // namespace Tessel::Localization
