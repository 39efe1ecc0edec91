#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/object/fields.h"

namespace Platform {

using Arguments = std::span<const Value>;

/// Takes a class's list of the methods that authored data may call. The list belongs to the class, not to an object of
/// it: each method is a member function, a function that takes the object first, or a function that needs none.
///
///     static void DescribeMethods(Methods& methods) {
///         Component::DescribeMethods(methods);
///         methods("Play", &Music::Play);
///         methods("Mute", [](Music& music) { music.SetVolume(0); });
///     }
///
/// Parameters and results are of the kinds a `Value` holds, or enumerations. One name may be listed once for each
/// number of parameters. A result of any other kind is dropped.
class Methods {
public:
    using Fit = void (*)(Arguments);

    explicit Methods(std::vector<Method>& list) : list(list) {}

    template <class Class, class Result, class... Parameters>
    void operator()(std::string_view name, Result (Class::*method)(Parameters...)) {
        Add<Class, Result, Parameters...>(
            name, [method](Class& object, Parameters... arguments) { return (object.*method)(arguments...); });
    }

    template <class Class, class Result, class... Parameters>
    void operator()(std::string_view name, Result (Class::*method)(Parameters...) const) {
        Add<Class, Result, Parameters...>(
            name, [method](const Class& object, Parameters... arguments) { return (object.*method)(arguments...); });
    }

    template <class Function>
    void operator()(std::string_view name, Function function) {
        Dispatch(name, function, static_cast<decltype(std::function(function))*>(nullptr));
    }

private:
    template <class Parameter>
    static auto Convert(const Value& value) {
        using Plain = std::remove_cvref_t<Parameter>;
        std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> argument{};
        FieldRef::To(argument).Set(value);
        return argument;
    }

    template <class... Parameters>
    static void FitArguments(Arguments arguments) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            // An absent argument is left out: it stands for one whose kind is not known yet.
            ((arguments[I].IsAbsent() ? void() : void(Convert<Parameters>(arguments[I]))), ...);
        }
        (std::index_sequence_for<Parameters...>());
    }

    // A function whose first parameter is an object of the class takes the object that it is called on.
    template <class Function, class Result, class First, class... Rest>
    requires std::is_lvalue_reference_v<First> && std::is_base_of_v<Object, std::remove_cvref_t<First>>
    void Dispatch(std::string_view name, Function& function, std::function<Result(First, Rest...)>*) {
        Add<std::remove_cvref_t<First>, Result, Rest...>(name, function);
    }

    template <class Function, class Result, class... Parameters>
    void Dispatch(std::string_view name, Function& function, std::function<Result(Parameters...)>*) {
        Add<void, Result, Parameters...>(
            name, [function](Object&, Parameters... arguments) { return function(arguments...); });
    }

    // `Class` is what the object is turned into before the call; void passes it as it is.
    template <class Class, class Result, class... Parameters, class Function>
    void Add(std::string_view name, Function function) {
        const auto call = [function](Object& object, [[maybe_unused]] Arguments arguments) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                auto& self = [&]() -> auto& {
                    if constexpr (std::is_void_v<Class>) {
                        return object;
                    } else {
                        return static_cast<Class&>(object);
                    }
                }
                ();
                if constexpr (std::is_constructible_v<Value, Result>) {
                    return Value(function(self, Convert<Parameters>(arguments[I])...));
                } else if constexpr (std::is_enum_v<Result>) {
                    return Value(int(function(self, Convert<Parameters>(arguments[I])...)));
                } else {
                    function(self, Convert<Parameters>(arguments[I])...);
                    return Value();
                }
            }
            (std::index_sequence_for<Parameters...>());
        };
        list.push_back({std::string(name), sizeof...(Parameters), call, &FitArguments<Parameters...>});
    }

    std::vector<Method>& list;
};

/// Whether the objects of `type` list the method: with that many parameters, or with any number.
bool HasMethod(const TypeInfo& type, std::string_view name, std::optional<std::size_t> parameterCount = {});

/// Why the arguments do not fit the parameters of the method that the objects of `type` list under `name` for that
/// many; empty when they do, or when they list none.
std::string WhyArgumentsDoNotFit(const TypeInfo& type, std::string_view name, Arguments arguments);

/// Calls the method that `object` lists under `name` for that many arguments. Nothing when it lists none.
std::optional<Value> CallMethod(Object& object, std::string_view name, Arguments arguments = {});

}  // namespace Platform
