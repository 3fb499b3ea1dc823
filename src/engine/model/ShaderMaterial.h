#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stored material: the shader a full-screen pass or surface is drawn with, the keywords that
// switch that shader's variants and the numbers it is given (uniforms of the same names). One instance per name is shared, so a keyword set through one
// holder shows wherever the material is used.
class ShaderMaterial {
public:
    std::string name;
    std::string shader;

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(std::string(keyword)); }
    // Exactly these keywords, the others off.
    void SetShaderKeywords(const std::vector<std::string>& list) { keywords = {list.begin(), list.end()}; }
    const std::set<std::string>& shaderKeywords() const { return keywords; }

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    const std::map<std::string, float>& floatParameters() const { return floats; }

private:
    std::set<std::string> keywords;
    std::map<std::string, float> floats;
};

} // namespace Engine
