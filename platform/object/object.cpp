/*
 * Builds the per-class `TypeInfo`, makes objects from it and logs errors caught around game code.
 * A class's methods are listed once, when its `TypeInfo` is built; each object made through `Make`
 * then points back to that record.
 */
#include "platform/object/object.h"

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/object/methods.h"

namespace Platform {
namespace {

EngineLocal<int> lastInstanceId;

}  // namespace

TypeInfo::TypeInfo(TypeTest test, Object* (*construct)(), unsigned callbacks, bool isComponent,
                   void (*describeMethods)(Methods&))
    : test(test),
      name(ShortTypeName(*test.id)),
      fullName(FullTypeName(*test.id)),
      construct(construct),
      callbacks(callbacks),
      isComponent(isComponent) {
    // `list` only refers to `methods`, so whatever the class lists lands directly in this record.
    Methods list(methods);
    describeMethods(list);
}

std::shared_ptr<Object> TypeInfo::Make() const {
    std::shared_ptr<Object> object(construct());
    // Set after the constructor has run, so a constructor must not use `Type()`, or the default
    // `Name()` and `Path()`, which read through this pointer.
    object->type = this;
    return object;
}

Object::Object() : instanceId(++*lastInstanceId) {}

std::string Object::Path() const { return type->name; }

void LogCaughtError(const Object* object) {
    // When memory has run out, the line itself may not be written; the frame goes on all the same.
    try {
        const std::string where = object ? object->Path() : "";
        try {
            // Rethrows the error that the caller's catch block is handling, to sort it by type;
            // with none being handled, this would end the program.
            throw;
        } catch (const AlreadyTold&) {
        } catch (const std::bad_alloc&) {
            Log::Write(LogLevel::Exception, "There is not enough memory for this", where);
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Exception, error.what(), where);
        } catch (...) {
            Log::Write(LogLevel::Exception, "Unknown error", where);
        }
    } catch (...) {
    }
}

}  // namespace Platform
