#pragma once

#include "core/runtime/condition.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"
#include "core/variables/variable_property.h"
#include "platform/render/texture.h"

namespace Tessera::Core {

/// Compares a variable with a value. A missing variable counts as an empty text or reference, and matches nothing else.
class ConditionVariable : public ICondition {
public:
    enum class Comparison { Equal, EqualInteger, Less, LessOrEqual, Greater, GreaterOrEqual };

    /// Only numbers heed it. Everything else is tested for equality.
    Comparison comparison = Comparison::Equal;
    VariableProperty variable;

    bool Check(Ref<SceneObject> invoker) final { return Compare(invoker); }
    void Describe(Fields& fields) override;

protected:
    virtual bool Compare(Ref<SceneObject> invoker) = 0;
};

/// A comparison with one kind of field.
template <class Property>
class TypedComparison : public ConditionVariable {
public:
    Property compareTo;

    void Describe(Fields& fields) override {
        ConditionVariable::Describe(fields);
        fields("compareTo", compareTo);
    }
};

/// `Equal` allows for rounding errors, and `EqualInteger` rounds both sides first.
class ConditionVariableNumber : public TypedComparison<NumberProperty> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableBool : public TypedComparison<BoolProperty> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableString : public TypedComparison<StringProperty> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableColor : public TypedComparison<ColorProperty> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableVector2 : public TypedComparison<Vector2Property> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableVector3 : public TypedComparison<Vector3Property> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableSceneObject : public TypedComparison<TargetSceneObject> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableSprite : public TypedComparison<SpriteProperty> {
    bool Compare(Ref<SceneObject> invoker) override;
};

class ConditionVariableTexture2D : public TypedComparison<Texture2DProperty> {
    bool Compare(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
