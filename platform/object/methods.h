#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "platform/object/fields.h"

namespace Platform {

using Arguments = std::span<const Value>;

/// Takes a class's list of the methods that authored data may call.
///
///     void DescribeMethods(Methods& methods) override {
///         Component::DescribeMethods(methods);
///         methods("Play", this, &Music::Play);
///         methods("Mute", [this] { SetVolume(0); });
///     }
///
/// Parameters and results are of the kinds a `Value` holds, or enumerations. One name may be listed once for each
/// number of parameters. A result of any other kind is dropped.
class Methods {
public:
    using Call = FunctionRef<Value(Arguments)>;
    /// Only turns the arguments into the parameters' kinds, and throws as a call would when one does not fit; it passes
    /// over an absent one. It needs no object.
    using Fit = void (*)(Arguments);
    using Visitor = FunctionRef<void(std::string_view name, std::size_t parameterCount, Call call, Fit fit)>;

    explicit Methods(Visitor visit) : visit(visit) {}

    template <class Function>
    void operator()(std::string_view name, Function function) {
        Add(name, function, static_cast<decltype(std::function(function))*>(nullptr));
    }

    template <class Owner, class Class, class Result, class... Parameters>
    void operator()(std::string_view name, Owner* owner, Result (Class::*method)(Parameters...)) {
        (*this)(name, [=](Parameters... arguments) { return (owner->*method)(arguments...); });
    }

    template <class Owner, class Class, class Result, class... Parameters>
    void operator()(std::string_view name, Owner* owner, Result (Class::*method)(Parameters...) const) {
        (*this)(name, [=](Parameters... arguments) { return (owner->*method)(arguments...); });
    }

private:
    template <class Parameter>
    static auto Convert(const Value& value) {
        using Plain = std::remove_cvref_t<Parameter>;
        std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> argument{};
        FieldRef::To(argument).Set(value);
        return argument;
    }

    template <class Function, class Result, class... Parameters>
    void Add(std::string_view name, Function& function, std::function<Result(Parameters...)>*) {
        const auto call = [&]<std::size_t... I>([[maybe_unused]] Arguments arguments, std::index_sequence<I...>) {
            if constexpr (std::is_constructible_v<Value, Result>) {
                return Value(function(Convert<Parameters>(arguments[I])...));
            } else if constexpr (std::is_enum_v<Result>) {
                return Value(int(function(Convert<Parameters>(arguments[I])...)));
            } else {
                function(Convert<Parameters>(arguments[I])...);
                return Value();
            }
        };
        const Fit fit = [](Arguments arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                // An absent argument is left out: it stands for one whose kind is not known yet.
                ((arguments[I].IsAbsent() ? void() : void(Convert<Parameters>(arguments[I]))), ...);
            }
            (std::index_sequence_for<Parameters...>());
        };
        visit(
            name, sizeof...(Parameters),
            [&](Arguments arguments) { return call(arguments, std::index_sequence_for<Parameters...>()); }, fit);
    }

    Visitor visit;
};

/// A method that a class lists, as it is known without an object of the class.
struct MethodSignature {
    std::string name;
    std::size_t parameterCount = 0;
    Methods::Fit fit = nullptr;
};

/// What the objects of `type` list. The first question in an engine makes one of them to ask, and keeps only the
/// answer.
std::span<const MethodSignature> MethodsOf(const TypeInfo& type);

/// Whether `object`, or any object of `type`, lists the method: with that many parameters, or with any number.
bool HasMethod(Object& object, std::string_view name, std::optional<std::size_t> parameterCount = {});
bool HasMethod(const TypeInfo& type, std::string_view name, std::optional<std::size_t> parameterCount = {});

/// Why the arguments do not fit the parameters of the method that `object`, or an object of `type`, lists under `name`
/// for that many; empty when they do, or when it lists none.
std::string WhyArgumentsDoNotFit(Object& object, std::string_view name, Arguments arguments);
std::string WhyArgumentsDoNotFit(const TypeInfo& type, std::string_view name, Arguments arguments);

/// Calls the method that `object` lists under `name` for that many arguments. Nothing when it lists none.
std::optional<Value> CallMethod(Object& object, std::string_view name, Arguments arguments = {});

}  // namespace Platform
