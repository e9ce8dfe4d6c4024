#pragma once
// The three boost slots of a run, one entry per slot in each array. In memory only: the run HUD
// makes one when it starts.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct power {
  static constexpr int slots = 3;

  std::array<engine::Ref<engine::GameObject>, slots> obj;     ///< the HUD object showing the slot
  std::array<engine::Ref<engine::GameObject>, slots> filler;  ///< the object of the slot's countdown fill image
  std::array<float, slots> duration{};  ///< the slot's total length, seconds
  std::array<float, slots> time{};      ///< HUD clock value when the slot was started
  std::array<int, slots> no{};          ///< kept for the record's shape; the game does not use it
  std::array<bool, slots> isact{};      ///< the slot is running
  std::array<int, slots> item{};        ///< the boost index the slot holds
};
