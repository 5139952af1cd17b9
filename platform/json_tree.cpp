/*
 * Turns JSON text into a JsonValue tree and looks up values in it. parse_json_tree hands the text
 * to nlohmann-json, whose events drive JsonTreeBuilder, and the builder writes each value straight
 * into its place under the caller's root. A handler that returns false stops the parse, and its
 * reason reaches the caller through the builder's error.
 */
#include "json_tree.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace abc {

double JsonValue::number() const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(integer_);
        case Type::Unsigned: return static_cast<double>(unsigned_);
        case Type::Float: return float_;
        default: return 0;
    }
}

long long JsonValue::integer() const {
    // A plain cast would turn values above the signed range negative: 18446744073709551615 would
    // become -1, but gives 9223372036854775807 here, which a later range check can still refuse.
    if (type_ == Type::Unsigned)
        return unsigned_ > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                   ? std::numeric_limits<long long>::max()
                   : static_cast<long long>(unsigned_);
    return type_ == Type::Integer ? integer_ : static_cast<long long>(float_);
}

// Searches in file order, so of two members with the same key the first wins. The pointer lies
// inside this value and must not outlive it.
const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [name, value] : members_)
        if (name == key) return &value;
    return nullptr;
}

// Receives nlohmann-json's parse events. The values still open lie on a stack; each new value
// goes into the innermost open array or object, whose list does not change again until that
// value is closed, so the pointers on the stack stay valid.
class JsonTreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonTreeBuilder(JsonValue& root, int max_depth) : root_(root), max_depth_(max_depth) {}
    std::string error;

    bool null() override { return add(JsonValue::Type::Null) != nullptr; }
    bool boolean(bool value) override {
        JsonValue* v = add(JsonValue::Type::Boolean);
        if (v) v->boolean_ = value;
        return v != nullptr;
    }
    bool number_integer(number_integer_t value) override {
        JsonValue* v = add(JsonValue::Type::Integer);
        if (v) v->integer_ = value;
        return v != nullptr;
    }
    // nlohmann-json reports whole numbers without a minus sign here and negative ones through
    // number_integer, so 5 becomes Unsigned and -5 Integer.
    bool number_unsigned(number_unsigned_t value) override {
        JsonValue* v = add(JsonValue::Type::Unsigned);
        if (v) v->unsigned_ = value;
        return v != nullptr;
    }
    bool number_float(number_float_t value, const string_t&) override {
        JsonValue* v = add(JsonValue::Type::Float);
        if (v) v->float_ = value;
        return v != nullptr;
    }
    bool string(string_t& value) override {
        JsonValue* v = add(JsonValue::Type::String);
        if (v) v->text_ = std::move(value);
        return v != nullptr;
    }
    bool binary(binary_t&) override { return add(JsonValue::Type::Null) != nullptr; }
    bool start_object(std::size_t) override { return open(JsonValue::Type::Object); }
    bool key(string_t& value) override {
        key_ = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue::Type::Array); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

private:
    // The innermost open container decides the place: the root when nothing is open, the end of an
    // array, or a new member named by the key event just before.
    JsonValue* add(JsonValue::Type type) {
        JsonValue* v = nullptr;
        if (open_.empty()) {
            v = &root_;
        } else if (open_.back()->is_array()) {
            v = &open_.back()->items_.emplace_back();
        } else {
            v = &open_.back()->members_.emplace_back(std::move(key_), JsonValue{}).second;
        }
        v->type_ = type;
        return v;
    }
    // The depth is tested before anything is added. With max_depth 1, [1] passes because the stack
    // is still empty, but the inner array of [[1]] finds one container open and stops the parse.
    bool open(JsonValue::Type type) {
        if (static_cast<int>(open_.size()) >= max_depth_) {
            error = "nested too deeply";
            return false;
        }
        JsonValue* v = add(type);
        open_.push_back(v);
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    JsonValue& root_;
    int max_depth_;
    std::vector<JsonValue*> open_;
    std::string key_;
};

bool parse_json_tree(const std::string& source, JsonValue& out, std::string& error, int max_depth) {
    out = JsonValue{};
    JsonTreeBuilder builder(out, max_depth);
    bool ok = nlohmann::json::sax_parse(source, &builder);
    // A failed parse may have filled part of the tree, so out is emptied again. On success error
    // keeps whatever it held before.
    if (!ok) {
        error = builder.error.empty() ? "not a JSON document" : builder.error;
        out = JsonValue{};
    }
    return ok;
}

}  // namespace abc
