#pragma once
// Base of everything that can be destroyed while others still point at it, and the weak
// reference that reads as empty once its target is gone.
#include <memory>

namespace engine {

class Object;

/// Shared between an object and the references to it; cleared when the object is removed.
struct ObjectLife {
  Object* target = nullptr;
};

class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}
  virtual ~Object() { life_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectLife>& life() const { return life_; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

/// A weak handle to an engine object. After the target is removed (destroyed at the end of the
/// frame, or its scene unloaded) it reads as empty, never as a dangling pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) {
    reset(other.get());
  }

  T* get() const { return life_ && life_->target ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }

  void reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const Object*>(target)->life() : nullptr;
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
