#pragma once
#include <map>
#include <string>
#include <string_view>

namespace kit {

enum class ParamKind { Bool, Float, Int, Trigger };

// The named values abilities publish each frame for whatever animates the character.
// Writing a name nobody registered does nothing, so abilities need not know who listens.
class AnimatorParameters final {
public:
    void Register(std::string name, ParamKind kind);
    bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    // True once per SetTrigger.
    bool ConsumeTrigger(std::string_view name);
    void Clear() { _values.clear(); }

private:
    struct Value {
        ParamKind kind = ParamKind::Bool;
        float number = 0;
    };
    Value* Find(std::string_view name, ParamKind kind);

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace kit
