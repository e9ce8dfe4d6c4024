/*
 * Maps each parameter type to a static lower-case word; a value outside the enum yields "?"
 * instead of failing.
 */
#include "engine/animation/AnimatorParameter.h"

namespace engine {

const char* parameterTypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace engine
