#pragma once
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace qe {

class World;

// How a scene is made: an optional preparation that may run on a worker thread (reading and parsing
// files) and the build that creates its objects on the game thread.
struct SceneRecipe {
    std::function<void(World&)> build;
    std::function<void()> prepare;
};

// An asynchronous load. Progress stops at 0.9 until activation is allowed, then the scene switches
// at the end of a frame and the load is done.
class SceneLoad final {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool allowActivation = true;
    const std::string& SceneName() const { return _name; }

private:
    friend class SceneManager;
    std::string _name;
    float _progress = 0;
    bool _prepared = false;
    bool _done = false;
    std::shared_future<void> _preparation;
};

// The build list: scenes registered by name with a build index.
class SceneManager final {
public:
    explicit SceneManager(World& world) : _world(world) {}

    void Register(std::string name, int buildIndex, SceneRecipe recipe);
    bool Has(std::string_view name) const;
    std::optional<int> IndexOf(std::string_view name) const;
    std::optional<std::string> NameAt(int buildIndex) const;
    std::vector<std::string> Names() const;

    // Replaces the active scene at the end of this frame (at once when no frame is running).
    // An unknown name or index logs a warning and changes nothing.
    bool Load(std::string_view name);
    bool Load(int buildIndex);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    const std::string& ActiveName() const { return _activeName; }
    int ActiveIndex() const { return _activeIndex; }

    // Raised after a scene has been built, with its name.
    Event<const std::string&> sceneLoaded;

    // Called by the world at the end of a frame.
    void EndOfFrame();
    // Called by the world every frame to move asynchronous loads on.
    void StepLoads();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneRecipe recipe;
    };
    const Entry* Find(std::string_view name) const;
    void Switch(const Entry& entry);

    World& _world;
    std::vector<Entry> _entries;
    std::string _activeName;
    int _activeIndex = -1;
    std::optional<std::string> _pending;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
};

}  // namespace qe
