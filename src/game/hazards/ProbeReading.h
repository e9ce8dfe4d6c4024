#pragma once
// Reading the world's probes from the spawners: a probe rides on a given child of its spawner,
// and a spawner without that probe treats the stretch ahead as clear.
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The probe of type P on child `index` of `spawner`, or an empty reference.
template <class P>
engine::Ref<P> probeOnChild(const engine::GameObject& spawner, std::size_t index) {
  if (index >= spawner.childCount()) return {};
  return engine::Ref<P>(spawner.child(index).getComponent<P>());
}

/// The probe's answer; true (clear) when there is no probe.
template <class P>
bool reportsClear(const engine::Ref<P>& probe) {
  P* p = probe.get();
  return !p || p->check();
}
