#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tiled/TiledProperties.h"
#include "engine/tiled/TiledProperty.h"

// One custom property a level object class reads from its map object. Its default lives only in the Tiled
// project file, which fills it in for every object that leaves it out. A property that lands in a component
// field also carries that field's initial value, so that a test can check the two agree.
struct LevelObjectProperty {
    std::string name;
    qe::TiledPropertyKind kind = qe::TiledPropertyKind::String;
    std::string enumType;                           // the project's enum type of an enum property
    std::vector<std::string> enumValues;            // its value names, as the component knows them
    std::optional<qe::TiledProperty> fieldDefault;  // the component field's initial value, in map form

    // A property the builder reads for itself (a path, a collider option): it has no field to agree with.
    static LevelObjectProperty ReadByBuilder(std::string name, qe::TiledPropertyKind kind) {
        return {std::move(name), kind, {}, {}, std::nullopt};
    }
};

// The properties of a level object class that are copied into the fields of its component T, each declared
// once with the field it lands in:
//   using F = LevelObjectFields<Coin>;
//   const F kCoinFields{F::Int("PointsToAdd", &Coin::PointsToAdd)};
//   kCoinFields.Apply(coin, object.properties);
template <class T>
class LevelObjectFields final {
public:
    struct Field {
        LevelObjectProperty property;
        std::function<void(T&, const qe::TiledProperty&)> set;
        // The field's initial value in map form, read from a fresh component when asked (not at start-up,
        // where the tables are built before anything else is).
        std::function<qe::TiledProperty(const LevelObjectProperty&)> initial;
    };

    LevelObjectFields(std::initializer_list<Field> fields) : _fields(fields) {}

    static Field Int(std::string name, int T::*field) {
        return Make(
            std::move(name), qe::TiledPropertyKind::Int, field,
            [](const qe::TiledProperty& p) { return static_cast<int>(p.Integer()); },
            [](int v) { return static_cast<int64_t>(v); });
    }
    static Field Float(std::string name, float T::*field) {
        return Make(
            std::move(name), qe::TiledPropertyKind::Float, field,
            [](const qe::TiledProperty& p) { return static_cast<float>(p.Number()); },
            [](float v) { return static_cast<double>(v); });
    }
    // A float inside a member of T, such as one axis of a vector field.
    template <class M>
    static Field Float(std::string name, M T::*member, float M::*part) {
        return {{std::move(name), qe::TiledPropertyKind::Float, {}, {}, std::nullopt},
                [member, part](T& component, const qe::TiledProperty& p) {
                    (component.*member).*part = static_cast<float>(p.Number());
                },
                [member, part](const LevelObjectProperty& property) {
                    return DefaultOf(property, static_cast<double>((T{}.*member).*part));
                }};
    }
    static Field Bool(std::string name, bool T::*field) {
        return Make(
            std::move(name), qe::TiledPropertyKind::Bool, field, [](const qe::TiledProperty& p) { return p.Boolean(); },
            [](bool v) { return v; });
    }
    static Field String(std::string name, std::string T::*field) {
        return Make(
            std::move(name), qe::TiledPropertyKind::String, field, [](const qe::TiledProperty& p) { return p.Text(); },
            [](const std::string& v) { return v; });
    }
    // A string-stored enum of the project; `values` name every value of E in the project's order.
    template <class E, class C>
    static Field Enum(std::string name, std::string type, E C::*member,
                      std::vector<std::pair<std::string, std::type_identity_t<E>>> values) {
        static_assert(std::is_base_of_v<C, T>);
        E T::*field = member;
        auto nameOf = [values](E v) {
            for (const auto& [n, e] : values)
                if (e == v) return n;
            return std::string("?");
        };
        auto read = [values, field](T& component, const qe::TiledProperty& p) {
            for (const auto& [n, e] : values)
                if (n == p.Text()) component.*field = e;
        };
        Field f{
            {std::move(name), qe::TiledPropertyKind::String, std::move(type), {}, std::nullopt},
            read,
            [nameOf, field](const LevelObjectProperty& property) { return DefaultOf(property, nameOf(T{}.*field)); }};
        for (const auto& entry : values) f.property.enumValues.push_back(entry.first);
        return f;
    }
    // A bool of the map that picks one of two values of the field.
    template <class V>
    static Field Choice(std::string name, std::type_identity_t<V T::*> field, V whenTrue, V whenFalse) {
        return Make(
            std::move(name), qe::TiledPropertyKind::Bool, field,
            [whenTrue, whenFalse](const qe::TiledProperty& p) { return p.Boolean() ? whenTrue : whenFalse; },
            [whenTrue](V v) { return v == whenTrue; });
    }

    void Apply(T& component, const qe::TiledProperties& properties) const {
        for (const Field& f : _fields)
            if (const qe::TiledProperty* p = properties.Find(f.property.name)) f.set(component, *p);
    }
    std::vector<LevelObjectProperty> Properties() const {
        std::vector<LevelObjectProperty> all;
        for (const Field& f : _fields) {
            all.push_back(f.property);
            all.back().fieldDefault = f.initial(f.property);
        }
        return all;
    }

private:
    template <class V, class Read, class Write>
    static Field Make(std::string name, qe::TiledPropertyKind kind, V T::*field, Read read, Write write) {
        return {{std::move(name), kind, {}, {}, std::nullopt},
                [field, read](T& component, const qe::TiledProperty& p) { component.*field = read(p); },
                [field, write](const LevelObjectProperty& property) { return DefaultOf(property, write(T{}.*field)); }};
    }
    template <class Value>
    static qe::TiledProperty DefaultOf(const LevelObjectProperty& property, Value value) {
        qe::TiledProperty p;
        p.name = property.name;
        p.kind = property.kind;
        p.propertyType = property.enumType;
        p.value = std::move(value);
        return p;
    }

    std::vector<Field> _fields;
};
