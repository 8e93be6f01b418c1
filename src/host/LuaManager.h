#pragma once

#include <memory>

#include "host/Object.h"

namespace drossmere {

class Component;

namespace LuaManager {

/// Binds a component to an object, which keeps it alive, and runs its `OnStart` before returning.
/// Nothing is bound to an object that is gone.
void AddComponent(std::shared_ptr<Component> component, Object object);

/// Binds a new row component.
template <class Row>
std::shared_ptr<Row> AddComponent(Object object) {
  auto row = std::make_shared<Row>();
  AddComponent(row, object);
  return row;
}

}  // namespace LuaManager

}  // namespace drossmere
