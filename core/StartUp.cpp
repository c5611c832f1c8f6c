#include "core/StartUp.h"

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/UpdateVersionOld.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

void StartUp::CreateProcessObjects(qe::World& world) {
    // Every table is read before anything is written to the save: a table that does not read stops the
    // start-up (a broken install), and then the save must be as it was, first-launch grants included.
    qe::SceneObject& profileHolder = world.CreateObject("ConnectData");
    qe::SceneObject& dataHolder = world.CreateObject("DataManager");
    profileHolder.SetLive(false);
    dataHolder.SetLive(false);
    ConnectData& profile = profileHolder.Add<ConnectData>();
    DataManager& data = dataHolder.Add<DataManager>();
    profile.loadSavedOnCreate = false;
    data.loadSavedOnCreate = false;
    // Each reads its tables here; a duplicate from a later visit destroys itself instead.
    profileHolder.SetLive(true);
    dataHolder.SetLive(true);
    if (ConnectData::Instance() == &profile) profile.LoadSaved();
    if (DataManager::Instance() == &data) data.LoadSaved();
    world.CreateObject("UpdateVersionOld").Add<UpdateVersionOld>();
}
