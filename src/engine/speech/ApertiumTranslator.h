#pragma once

#include "engine/speech/Translator.h"

#include <filesystem>

namespace Engine {

// Translation on this machine through the `apertium` program, for the language pairs installed in
// its modes folder. Each text is one run of the program, off the main thread, bounded in time.
class ApertiumTranslator final : public Translator {
public:
    explicit ApertiumTranslator(std::filesystem::path modes = "/usr/share/apertium/modes") : modes(std::move(modes)) {}

    std::string_view name() const override { return "local translation (Apertium)"; }
    bool Supports(std::string_view source, std::string_view target) const override;
    void Translate(const std::string& text, const std::string& source, const std::string& target,
                   Answer answer) override;

    // The program's name for a pair ("eng-spa" for "en" to "es"); empty for a language it has no code for.
    static std::string PairName(std::string_view source, std::string_view target);

private:
    std::filesystem::path modes;
};

} // namespace Engine
