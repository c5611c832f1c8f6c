/*
 * Keeps the registered scenes and switches the world from one to another. A switch asked for
 * during a frame is stored in _pending and carried out by EndOfFrame; outside a frame it happens
 * at once. An asynchronous load prepares its scene in the background, and StepLoads turns it into
 * a pending switch once it is ready and allowed to activate. Both paths end in Switch, which
 * unloads, prepares if still necessary, builds and then announces the scene.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace qe {

void SceneManager::Register(std::string name, int buildIndex, SceneRecipe recipe) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    // A known name is updated in place, so names stay unique and Find has one match at most.
    if (it != _entries.end()) {
        it->buildIndex = buildIndex;
        it->recipe = std::move(recipe);
        return;
    }
    _entries.push_back({std::move(name), buildIndex, std::move(recipe)});
}

// The pointer refers into _entries, so it holds only until the next Register.
const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
    for (const auto& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::Has(std::string_view name) const { return Find(name) != nullptr; }

std::optional<int> SceneManager::IndexOf(std::string_view name) const {
    if (const Entry* e = Find(name)) return e->buildIndex;
    return std::nullopt;
}

// If several scenes share an index, the one registered first is returned.
std::optional<std::string> SceneManager::NameAt(int buildIndex) const {
    for (const auto& e : _entries)
        if (e.buildIndex == buildIndex) return e.name;
    return std::nullopt;
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<const Entry*> sorted;
    for (const auto& e : _entries) sorted.push_back(&e);
    // Sorts pointers so that the entries keep their registration order.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->buildIndex < b->buildIndex; });
    std::vector<std::string> out;
    for (auto* e : sorted) out.push_back(e->name);
    return out;
}

bool SceneManager::Load(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry) {
        Log::Warning("Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    if (_world.InFrame())
        _pending = entry->name;
    else
        Switch(*entry);
    return true;
}

bool SceneManager::Load(int buildIndex) {
    auto name = NameAt(buildIndex);
    if (!name) {
        Log::Warning("No scene has build index " + std::to_string(buildIndex));
        return false;
    }
    return Load(*name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry) {
        Log::Warning("Scene '" + std::string(name) + "' is not in the build list");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->_name = entry->name;
    // Progress moves in steps: 0.1 when started, 0.9 when prepared and 1.0 when the scene is
    // built.
    load->_progress = 0.1f;
    // The recipe's prepare runs on another thread alongside the game, so it must not rely on the
    // calling thread.
    if (entry->recipe.prepare) load->_preparation = std::async(std::launch::async, entry->recipe.prepare).share();
    _loads.push_back(load);
    return load;
}

void SceneManager::StepLoads() {
    for (auto& load : _loads) {
        if (load->_done) continue;
        if (!load->_prepared) {
            // A future that is not valid means the scene has nothing to prepare, so it is ready at
            // once. Waiting zero seconds only polls and never holds up the frame.
            const bool ready = !load->_preparation.valid() ||
                               load->_preparation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (!ready) continue;
            load->_prepared = true;
            load->_progress = 0.9f;
        }
        // A prepared load stays at 0.9 until activation is allowed. If another switch is already
        // pending, it leaves that one alone and tries again on the next step.
        if (load->allowActivation && !_pending) _pending = load->_name;
    }
}

void SceneManager::EndOfFrame() {
    if (!_pending) return;
    // Cleared before switching, so that a request stored while the new scene is being built is
    // kept for later.
    const std::string name = *std::exchange(_pending, std::nullopt);
    if (const Entry* entry = Find(name)) Switch(*entry);
}

void SceneManager::Switch(const Entry& entry) {
    const Entry chosen = entry;  // the build may register scenes, which can move entries
    bool preparedAsync = false;
    // A load counts only after StepLoads has seen its preparation finish; otherwise prepare runs
    // below on this thread.
    for (auto& load : _loads)
        if (load->_name == chosen.name && load->_prepared && !load->_done) preparedAsync = true;
    // The old objects go before the new name is set and before anything of the new scene is built.
    _world.UnloadSceneObjects();
    _activeName = chosen.name;
    _activeIndex = chosen.buildIndex;
    if (chosen.recipe.prepare && !preparedAsync) chosen.recipe.prepare();
    if (chosen.recipe.build) chosen.recipe.build(_world);
    // One switch completes every prepared load of this scene, so two requests for it do not build
    // it twice.
    for (auto& load : _loads)
        if (load->_name == chosen.name && load->_prepared) {
            load->_done = true;
            load->_progress = 1.0f;
        }
    std::erase_if(_loads, [](const auto& l) { return l->_done; });
    // Raised last, so listeners find the new scene built and its name active.
    sceneLoaded(_activeName);
}

}  // namespace qe
