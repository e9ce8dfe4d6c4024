#pragma once
// A template: a name plus a builder that dresses a fresh root object. Copies are made with
// Engine::instantiate and are named "<name>(Clone)".
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return bool(builder_); }
  void build(GameObject& root) const { builder_(root); }

 private:
  std::string name_;
  Builder builder_;
};

/// Templates are shared: scenes hand them to behaviours as fields.
using TemplatePtr = std::shared_ptr<const Template>;

inline TemplatePtr makeTemplate(std::string name, Template::Builder builder) {
  return std::make_shared<const Template>(std::move(name), std::move(builder));
}

}  // namespace engine
