/*
 * Stores named animation values in one map, each as a float tagged with a kind. Register creates
 * an entry at zero, the setters go through Find and change only an entry of the matching kind, and
 * the getters read the number whatever its kind.
 */
#include "kit/AnimatorParameters.h"

namespace kit {

void AnimatorParameters::Register(std::string name, ParamKind kind) {
    // A second registration keeps the first kind and the current value, so several objects may
    // register the same name without resetting it.
    auto [it, added] = _values.try_emplace(std::move(name));
    if (added) it->second.kind = kind;
}

AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name, ParamKind kind) {
    auto it = _values.find(name);
    return it != _values.end() && it->second.kind == kind ? &it->second : nullptr;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, ParamKind::Bool)) v->number = value ? 1.0f : 0.0f;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, ParamKind::Float)) v->number = value;
}

void AnimatorParameters::SetInt(std::string_view name, int value) {
    if (Value* v = Find(name, ParamKind::Int)) v->number = static_cast<float>(value);
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, ParamKind::Trigger)) v->number = 1;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    auto it = _values.find(name);
    return it != _values.end() && it->second.number != 0;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    auto it = _values.find(name);
    return it != _values.end() ? it->second.number : 0.0f;
}

int AnimatorParameters::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

bool AnimatorParameters::ConsumeTrigger(std::string_view name) {
    Value* v = Find(name, ParamKind::Trigger);
    // Clearing the number lets one reader take the trigger; two SetTrigger calls before that count
    // as one.
    if (!v || v->number == 0) return false;
    v->number = 0;
    return true;
}

}  // namespace kit
