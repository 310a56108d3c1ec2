/*
 * Counts class ids up from 1, leaving 0 for uncached components.
 */
#include "platform/engine/component_type.h"

namespace engine::component_type_detail {

ComponentTypeId NextId() {
  static ComponentTypeId last = 0;
  return ++last;
}

}  // namespace engine::component_type_detail
