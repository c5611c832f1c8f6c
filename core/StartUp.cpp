#include "core/StartUp.h"

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/UpdateVersionOld.h"
#include "engine/World.h"

void StartUp::CreateProcessObjects(qe::World& world) {
    world.CreateObject("ConnectData").AddComponent<ConnectData>();
    world.CreateObject("DataManager").AddComponent<DataManager>();
    world.CreateObject("UpdateVersionOld").AddComponent<UpdateVersionOld>();
}
