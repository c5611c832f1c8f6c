/*
 * Gives the world three named objects, each created with one component, in the order of the calls.
 */
#include "core/StartUp.h"

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/UpdateVersionOld.h"
#include "engine/World.h"

void StartUp::CreateProcessObjects(qe::World& world) {
    world.CreateObject("ConnectData").Add<ConnectData>();
    world.CreateObject("DataManager").Add<DataManager>();
    world.CreateObject("UpdateVersionOld").Add<UpdateVersionOld>();
}
