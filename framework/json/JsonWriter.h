#pragma once
// The JSON text writer: appends tokens to an in-memory text and refuses output that would not be JSON.
// Numbers always use the plain en-US form: integers in decimal; floats with up to 7 significant digits and
// doubles with up to 15 ("1E+08" past that), with ".0" added when the text has neither a point nor an
// exponent. Strings escape \b \t \n \f \r, the quote and the backslash, and write every other UTF-16 unit
// outside 32..126 as \uXXXX (upper-case digits); the slash stays as it is.
// The pretty form puts each member, element and closing bracket on its own line, indented by one tab per
// open level, with ": " after member names.
//
// Errors (JsonException): "Can't add a value here", "Can't add a property here", "Expected a property",
// "Can't close an array here", "Can't close an object here", "A complete JSON symbol has already been
// written". A lone scalar may not be the root.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Data::Json {

class JsonWriter {
public:
    explicit JsonWriter(bool prettyPrint = false) : prettyPrint_(prettyPrint) {}

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);
    void Write(bool value);
    void Write(int32_t value);
    void Write(int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void WriteNull();

    const std::string& ToString() const { return out_; }
    std::string Take() { return std::move(out_); }

    /// Appends `text` as a quoted JSON string.
    static void AppendString(std::string& out, std::string_view text);
    /// The JSON text of a number.
    static std::string FormatNumber(float value);
    static std::string FormatNumber(double value);
    /// Appends a number as Write does (not-a-number and infinities as null).
    static void AppendNumber(std::string& out, int32_t value);
    static void AppendNumber(std::string& out, int64_t value);
    static void AppendNumber(std::string& out, float value);
    static void AppendNumber(std::string& out, double value);

private:
    struct Level {
        bool inObject;
        bool expectingValue;  // an object after a member name
        int count;
    };
    void BeforeValue();
    void BeforeStart();
    void NewLine(size_t depth);
    void Close(bool object);

    bool prettyPrint_;
    bool ended_ = false;
    std::vector<Level> stack_;
    std::string out_;
};

}  // namespace Tessel::Data::Json
