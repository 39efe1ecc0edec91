/*
 * Stores a value in one of nine typed slots, chosen by the variable's type. Read and Write switch
 * over the same types, so a new type needs a case in both and a slot in Describe.
 */
#include "core/variables/variable.h"

#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace Tessera::Variables {

Variable::Variable(std::string name, DataType type, const Value& value, bool save)
    : name(std::move(name)), save(save), type(type) {
    Update(value);
}

Value Variable::Read() const {
    switch (type) {
        // An unset text reads as absent, which is not the same as an empty one.
        case DataType::String: return varStr.value ? Value(*varStr.value) : Value();
        case DataType::Number: return varNum.value;
        case DataType::Bool: return varBol.value;
        case DataType::Color: return varCol.value;
        case DataType::Vector2: return varVc2.value;
        case DataType::Vector3: return varVc3.value;
        case DataType::Texture2D: return varTxt.value;
        case DataType::Sprite: return varSpr.value;
        case DataType::SceneObject: return varObj.value;
        default: return {};
    }
}

void Variable::Set(DataType newType, const Value& value) {
    // The write comes first because it throws on a value that does not suit the new type, and the
    // variable then keeps its old type and value.
    Write(newType, value);
    type = newType;
}

// Only the slot of the given type changes. After a text "a" is set to the number 3, varNum holds 3
// and varStr still holds "a", though Read no longer looks there.
void Variable::Write(DataType as, const Value& value) {
    switch (as) {
        case DataType::String:
            // An absent value clears the text instead of being converted.
            varStr.value = value.IsAbsent() ? std::nullopt : std::optional(value.As<std::string>());
            break;
        case DataType::Number: varNum.value = value.ToFloat(); break;
        case DataType::Bool: varBol.value = value.As<bool>(); break;
        case DataType::Color: varCol.value = value.As<Color>(); break;
        case DataType::Vector2: varVc2.value = value.As<Vector2>(); break;
        case DataType::Vector3: varVc3.value = value.As<Vector3>(); break;
        case DataType::Texture2D: varTxt.value = value.AsRef<Texture>(); break;
        case DataType::Sprite: varSpr.value = value.AsRef<Sprite>(); break;
        case DataType::SceneObject: varObj.value = value.AsRef<SceneObject>(); break;
        default: break;
    }
}

void Variable::Describe(Fields& fields) {
    fields("name", name);
    fields("save", save);
    fields("type", type);
    fields("tags", tags);
    // Every slot is described, whatever the type, so values left in the unused ones are kept as
    // well.
    fields("varStr", varStr);
    fields("varNum", varNum);
    fields("varBol", varBol);
    fields("varCol", varCol);
    fields("varVc2", varVc2);
    fields("varVc3", varVc3);
    fields("varTxt", varTxt);
    fields("varSpr", varSpr);
    fields("varObj", varObj);
}

}  // namespace Tessera::Variables
