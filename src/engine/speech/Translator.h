#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Machine translation between language codes ("en", "es-ES": only the language part counts).
// Every request is answered exactly once, on the main thread and never inside Translate itself:
// with the translation, or with an error text (the other empty).
class Translator {
public:
    using Answer = std::function<void(const std::string& translated, const std::string& error)>;
    virtual ~Translator() = default;
    virtual std::string_view name() const = 0;
    // False when this translator cannot translate from `source` to `target` at all.
    virtual bool Supports(std::string_view source, std::string_view target) const = 0;
    virtual void Translate(const std::string& text, const std::string& source, const std::string& target,
                           Answer answer) = 0;

    // "es-ES", "es_ES" and "ES" all give "es".
    static std::string LanguageOf(std::string_view code);
};

} // namespace Engine
