/*
 * Looks the system up by its interface, so a fake is found too.
 */
#include "engine/input/InputQuery.h"

#include "engine/World.h"

namespace qe {

InputQuery* InputQuery::Find(World& world) { return world.GetSystem<InputQuery>(); }

}  // namespace qe
