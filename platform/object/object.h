#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/ref.h"

namespace Platform {

class Fields;
class Methods;
class Object;
class Value;

/// Tells whether an object is of some class or of one derived from it.
struct TypeTest {
    const std::type_info* id = nullptr;
    bool (*matches)(const Object&) = nullptr;
};

template <class T>
inline constexpr TypeTest IS_A{&typeid(T), [](const Object& object) {
                                   if constexpr (std::is_same_v<T, Object>)
                                       return true;
                                   else
                                       return dynamic_cast<const T*>(&object) != nullptr;
                               }};

/// A method that authored data may call, as its class lists it (see `Methods`).
struct Method {
    std::string name;
    std::size_t parameterCount = 0;
    /// Calls it on an object of the class that lists it.
    std::function<Value(Object&, std::span<const Value>)> call;
    /// Only turns the arguments into the parameters' kinds, and throws as a call would when one does not fit; it passes
    /// over an absent one. It needs no object.
    void (*fit)(std::span<const Value>) = nullptr;
};

/// A class that can be made.
struct TypeInfo {
    TypeInfo(TypeTest test, Object* (*construct)(), unsigned callbacks, bool isComponent,
             void (*describeMethods)(Methods&));

    std::shared_ptr<Object> Make() const;

    TypeTest test;
    /// As authored files write it: "Trigger".
    std::string name;
    /// "Tessera.Core.Trigger"
    std::string fullName;
    Object* (*construct)();
    /// The engine callbacks that the class overrides, one bit each.
    unsigned callbacks;
    /// Whether its objects are components, which live on a scene object.
    bool isComponent;
    /// What authored data may call on its objects, those of the base class first. The class lists them as it is
    /// registered, without an object of it.
    std::vector<Method> methods;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type(
        IS_A<T>, []() -> Object* { return new T(); }, T::template OverriddenCallbacks<T>(), T::IS_COMPONENT,
        &T::DescribeMethods);
    return type;
}

/// The base of scene objects, components and assets. One owner holds it; everything else holds a `Ref`.
class Object : public Tracked, public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    const TypeInfo& Type() const { return *type; }

    /// Unique within one engine, and larger for objects made later.
    int InstanceId() const { return instanceId; }

    /// A scene object's or an asset's name. A component goes by that of its object.
    virtual const std::string& Name() const { return type->name; }

    /// Where it is, for the log: "Home/Helicopter/Rotor:Spinner".
    virtual std::string Path() const;

    /// Lists the stored fields, those of the base class first. The list may not depend on the object's state.
    virtual void Describe(Fields&) {}

    /// Lists the methods that authored data may call on the objects of a class. It belongs to the class: a class that
    /// has any hides it with its own, which lists its base class's first.
    static void DescribeMethods(Methods&) {}

    /// Runs once the fields have been read or copied and every reference among them is set, before any callback.
    /// Throwing `ContentError` refuses the file.
    virtual void AfterLoad() {}

    /// Runs once when the file that it was read from has been read, with every object that the file names, for a check
    /// of what it names: never for a copy. It may tell the author with `Assets::TellAuthor`, or throw `ContentError`
    /// to refuse the file. Its fields' records are asked after it.
    virtual void AfterReading() const {}

    /// Runs after a field of a live object was written by name, as an animation curve does.
    virtual void FieldsChanged() {}

    /// What this object stands for where a class is wanted: itself if it is one, else for a scene object its first
    /// component that is, else null.
    virtual Object* StandIn(TypeTest wanted) { return wanted.matches(*this) ? this : nullptr; }

    /// Who asks while a routine of this object runs, which has marked `place` (see `Routine::Place`): by default
    /// itself.
    virtual const Object& Asking(int /*place*/) const { return *this; }

    template <class>
    static constexpr unsigned OverriddenCallbacks() {
        return 0;
    }
    static constexpr bool IS_COMPONENT = false;

protected:
    Object();

private:
    friend TypeInfo;

    const TypeInfo* type = nullptr;
    int instanceId;
};

/// A new object that the caller owns. For assets; scene objects and components have their own ways in.
template <class T>
std::shared_ptr<T> Make() {
    return std::static_pointer_cast<T>(TypeOf<T>().Make());
}

/// Logs the error being handled, with the path of `object`. Call it from a catch block.
void LogCaughtError(const Object* object);

/// Calls out to game code on behalf of `object`. An error is logged and goes no further; the result is then false.
template <class Function>
bool Guarded(const Object* object, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        LogCaughtError(object);
        return false;
    }
}

}  // namespace Platform
