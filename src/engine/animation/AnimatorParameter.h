#pragma once
// The parameters of an animator controller: named bools, floats, integers and triggers.
#include <string>

namespace engine {

enum class ParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  bool defaultBool = false;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
};

const char* parameterTypeName(ParameterType type);

}  // namespace engine
