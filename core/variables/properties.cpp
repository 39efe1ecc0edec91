/*
 * Reads or describes the variable that a property's option selects from its three references.
 */
#include "core/variables/properties.h"

#include "platform/base/log.h"

namespace Tessera::Variables {

Value PropertySource::ReadVariable(Ref<SceneObject> invoker) const {
    switch (optionIndex) {
        case OPTION::UseGlobalVariable: return global.Get();
        case OPTION::UseLocalVariable: return local.Get(invoker);
        case OPTION::UseListVariable: return list.Get(invoker);
        // The constant option lands here too, and gives an absent value; BaseProperty returns its
        // constant before it would call this.
        default: return {};
    }
}

std::string PropertySource::DescribeVariable() const {
    switch (optionIndex) {
        case OPTION::UseGlobalVariable: return "(Global Variable)";
        case OPTION::UseLocalVariable: return "(Local Variable)";
        case OPTION::UseListVariable: return "(List Variable)";
        default: return "unknown";
    }
}

void PropertySource::WarnOfNoInvoker() { Log::Warning("GetValue() is a legacy form; pass it the invoker"); }

}  // namespace Tessera::Variables
